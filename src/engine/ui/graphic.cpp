/*
 * Draws a backdrop by filling the current clip in screen space; at zero alpha it draws nothing yet
 * still blocks touches.
 */
#include "engine/ui/graphic.h"

#include "engine/render/draw_list.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(Graphic, Drawable, m_color, m_grey, m_blocking)
DEFINE_COMPONENT(Backdrop, Graphic)

void Backdrop::Draw(DrawList& list) {
    if (Alpha() <= 0) return;
    list.UseScreenSpace();
    list.AddRect({}, list.GetScope().clip, Vec4(0), GetColor());
}

}  // namespace tidehall
