// The bubble over the own cannon that shows the phone credit just won, with the player's total.
#pragma once

#include <cstdint>

#include "engine/scene/component.h"

namespace tidehall {

class Text;

class HuaFenPart : public Component {
    COMPONENT(HuaFenPart)

public:
    void SetData(int64_t all, int64_t cur);
    // Shows the bubble after that many seconds, for a while. Ignored while an earlier call is still waiting.
    void DalyShow(float time);

private:
    Handle<Text> m_t_all, m_t_cur;
    Handle<Node> m_main;

    Task m_show, m_hide;
};

}  // namespace tidehall
