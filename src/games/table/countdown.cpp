/*
 * Counts down to zero, showing each number and reporting it through OnTick.
 */
#include "games/table/countdown.h"

#include <fmt/core.h>

#include "engine/scene/component_type.h"
#include "engine/ui/text.h"

namespace tidehall {

DEFINE_COMPONENT(Countdown, Component, m_clockTime, m_digits, m_unit, m_rounded)

void Countdown::Start(int seconds) {
    Stop();
    m_left = std::max(seconds, 0);
    m_ticks = Repeat(m_rounded ? 0.5f : 1, 1, {this, [this] {
                                                   --m_left;
                                                   Show();
                                               }});
    // Comes after m_ticks is set, so that a start at zero can stop it again.
    Show();
}

void Countdown::Show() {
    if (m_left == 0) Stop();
    // Pads with zeros: 5 at two digits becomes 05, followed by the unit.
    m_clockTime->SetText(fmt::format("{:0{}}{}", m_left, m_digits, m_unit));
    OnTick(m_left);
}

}  // namespace tidehall
