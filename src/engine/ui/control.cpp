/*
 * Asks for grey drawing of the control's subtree, which IsGroup confines to non-interactable
 * controls.
 */
#include "engine/ui/control.h"

#include "engine/render/draw_list.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(Control, Drawable, m_interactable, m_greyWhenDisabled)

void Control::Enclose(DrawList& list) {
    list.MakeGrey();
}

}  // namespace tidehall
