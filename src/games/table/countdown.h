// A table's clock: counts whole seconds down to 0 and stays there until it is started again. A rounded clock shows the
// time left to the nearest second, so each number after the first comes half a second earlier.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace tidehall {

class Text;

class Countdown : public Component {
    COMPONENT(Countdown)

public:
    void Start(int seconds);
    // The number stays as it is.
    void Stop() { m_ticks.Stop(); }
    int SecondsLeft() const { return m_left; }

    // With each number as it is shown, the first included.
    CallbackList<int> OnTick;

private:
    void Show();

    Handle<Text> m_clockTime;
    // Shorter numbers get zeros in front.
    int m_digits = 1;
    std::string m_unit;
    bool m_rounded = false;

    int m_left = 0;
    Task m_ticks;
};

}  // namespace tidehall
