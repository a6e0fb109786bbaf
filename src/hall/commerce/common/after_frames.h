// A call that is put off by a number of frames.
#pragma once

#include "engine/scene/routine.h"

namespace tidehall {

inline Routine AfterFrames(int frames, Callback<> call) {
    co_await Frames(frames);
    call();
}

}  // namespace tidehall
