/*
 * Writes the two amounts into the bubble and runs its showing as a pair of timers, one to reveal
 * it and one to hide it.
 */
#include "fish/ui/rewards/hua_fen_part.h"

#include "engine/scene/component_type.h"
#include "engine/ui/text.h"

namespace tidehall {

DEFINE_COMPONENT(HuaFenPart, Component, m_t_all, m_t_cur, m_main)

void HuaFenPart::SetData(int64_t all, int64_t cur) {
    m_t_all->SetNumber(all);
    m_t_cur->SetNumber(cur);
}

void HuaFenPart::DalyShow(float time) {
    constexpr float kShowSeconds = 3;
    if (m_show.IsRunning()) return;
    m_main->SetActive(false);
    // Once the bubble is up, a new call gets this far with the old hide still pending, which would
    // cut the new showing short.
    m_hide.Stop();
    m_show = Delay(time, {this, [this] { m_main->SetActive(true); }});
    m_hide = Delay(time + kShowSeconds, {this, [this] { m_main->SetActive(false); }});
}

}  // namespace tidehall
