/*
 * Registers what can be put on a path's points and adds an animation to the path's row.
 */
#include "fish/session/authoring/path_action.h"

#include "engine/scene/component_type.h"

namespace tidehall {

ENUM_NAMES(AAType, "Fixed", "Random")

DEFINE_COMPONENT(ActionAnimation, Component, anim, type, dur)
DEFINE_COMPONENT(ActionIdle, Component, frame)
DEFINE_COMPONENT(PathChildPoint, Component)
DEFINE_COMPONENT(PathOffsetPoint, Component, offset)

void ActionAnimation::AddTo(SinglePath& path, int index) const {
    // A dur of 0 or less is stored as kNoRepeat.
    path.pathAnimations.push_back({index, type, anim, dur > 0 ? dur : PathAnimation::kNoRepeat});
}

}  // namespace tidehall
