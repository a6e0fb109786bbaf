// Asking a model whether it can play a clip.
#pragma once

#include "engine/animation/animator.h"

namespace tidehall::GameUtils {

inline bool IsHasAnimatorClips(const Handle<Animator>& animator, std::string_view name) {
    return animator && animator->HasClip(name);
}

}  // namespace tidehall::GameUtils
