// The fruit slot's win banners.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "games/hundred/slot/slot_rules.h"

namespace tidehall {

class SpriteText;

class UIMinEndView : public Component {
    COMPONENT(UIMinEndView)

public:
    // Shows the banner in a moment, in place of any other, and takes it away again.
    void SetWinType(slot::WinType type, int64_t score) { StartRoutine(ShowView(type, score)); }
    void Close();

private:
    Routine ShowView(slot::WinType type, int64_t score);
    void ShowOnly(const Node* banner);

    Handle<Node> m_mask;
    Handle<SpriteText> m_uinum;
    // By WinType.
    std::vector<Handle<Node>> m_winList;
};

}  // namespace tidehall
