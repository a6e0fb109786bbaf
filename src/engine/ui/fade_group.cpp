/*
 * Passes the group's alpha to the drawing of its subtree; On reuses a group the node already has
 * instead of adding a second.
 */
#include "engine/ui/fade_group.h"

#include "engine/render/draw_list.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(FadeGroup, Drawable, m_alpha, m_touchable)

Handle<FadeGroup> FadeGroup::On(Node& node) {
    FadeGroup* group = node.FindComponent<FadeGroup>();
    return group ? *group : node.AddComponent<FadeGroup>();
}

void FadeGroup::Enclose(DrawList& list) {
    list.Fade(m_alpha);
}

}  // namespace tidehall
