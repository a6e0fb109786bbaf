// The five card slots of one ten-and-a-half hand, with its points picture.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "net/protocol/games/ten_half.h"

namespace tidehall {

class Image;

class CardRow : public Component {
    COMPONENT(CardRow)

public:
    // Hides everything; cards on their way never arrive.
    void Clear();
    // Into the next slot, where it shows when its flight is over. A sixth card is not shown.
    void Deal(uint8_t card);
    // The first `count` slots, at once.
    void ShowDealt(int count);
    void ShowCards(const sdb::Cards& cards, int count);
    void ShowPoints(const std::string& picture);
    void HidePoints();

private:
    Routine DelayShow(size_t slot);

    std::vector<Handle<Image>> m_slots;
    Handle<Image> m_points;

    size_t m_dealt = 0;
};

}  // namespace tidehall
