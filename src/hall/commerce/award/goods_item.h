// The icon of one rewarded item with its amount, taken from a pool that all windows share.
#pragma once

#include <string>
#include <vector>

#include "app/account/goods.h"
#include "engine/scene/component.h"

namespace tidehall {

class Image;
class Text;

class GoodsItem : public Component {
    COMPONENT(GoodsItem)

public:
    // As the parent's last child. Nothing for a type that has no icon. With `popIn` it pops up whenever it is shown.
    static Handle<GoodsItem> Creat(const GoodsData& data, Node& parent, bool popIn = false);
    // Back to the pool. An icon that is never released is simply destroyed with its parent.
    static void Release(const Handle<GoodsItem>& item);
    static void ReleaseAll(std::vector<Handle<GoodsItem>>& items);

    // The goods' own text, or else the amount if there is any.
    static std::string Caption(const GoodsData& data);

    const GoodsData& Goods() const { return m_goods; }
    void SetGrey(bool grey);
    // The part that animations scale.
    Node& Body() const { return *m_childs; }

private:
    void OnEnable() override;

    Handle<Image> m_sprite;
    Handle<Text> m_num;
    Handle<Node> m_childs;
    GoodsData m_goods;
    bool m_popIn = false;
};

// Shrinks a row of icons that holds more than `room` of them, so that it stays as wide as `room` would be.
void FitGoodsRow(Node& row, int room);

}  // namespace tidehall
