/*
 * Defines the Drawable component type, with its sorting order as its one listed field.
 */
#include "engine/render/drawable.h"

#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(Drawable, Component, m_sortingOrder)

}  // namespace tidehall
