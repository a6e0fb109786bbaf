/*
 * Limits a group's drawing to its node's box, stretched by m_roomOnRight, or to a sprite's shape,
 * for which the extra room does not count.
 */
#include "engine/ui/mask.h"

#include "engine/render/draw_list.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(Mask, Drawable, m_shape)

void Mask::Enclose(DrawList& list) {
    if (m_shape) {
        list.MaskWith(m_shape, GetNode().LocalRect());
    } else {
        Rect box = GetNode().LocalRect();
        box.max.x += m_roomOnRight;
        list.ClipTo(box);
    }
}

}  // namespace tidehall
