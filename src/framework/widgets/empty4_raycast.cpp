#include "framework/widgets/empty4_raycast.h"

#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(Empty4Raycast, Graphic)

}  // namespace tidehall
