// Shows one prize of the lucky draw: a card of the strip, or a row of the prize list.
#pragma once

#include "engine/ui/list_view.h"
#include "hall/commerce/lucky_draw/lucky_prize.h"

namespace tidehall {

class Image;
class Text;

class PrizeCard : public ListItem<LuckyPrize> {
    COMPONENT(PrizeCard)

public:
    void Show(const LuckyPrize& prize);

private:
    void OnRenderer() override { Show(Item()); }

    Handle<Image> m_picture;
    Handle<Text> m_caption;
    Handle<Image> m_tag;
    // The ground of each rank.
    std::vector<Handle<Node>> m_ground;
};

}  // namespace tidehall
