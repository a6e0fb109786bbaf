// A count-down in game time. It is ticked from its construction until it is disposed or destroyed.
#pragma once

#include "base/callback.h"

namespace tidehall {

class Timer : public Owner {
public:
    Timer();

    // Arms it, from now, also when it is running or over.
    void SetTime(float seconds);
    // For good: arming it again does not bring it back.
    void Dispose() { EndLife(); }

    // Ticks every timer, oldest first. The frame loop calls it once a frame.
    static void Update();
    static void ClearAll();

    // The whole seconds left, rounded up, whenever they change.
    CallbackList<int> OnSecond;
    CallbackList<> OnOver;

private:
    void Tick();

    double m_targetTime = 0;
    bool m_isOver = true;
    int m_curSecond = -1;
};

}  // namespace tidehall
