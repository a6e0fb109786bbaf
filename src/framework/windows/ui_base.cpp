/*
 * Hands a window's request to close to WindowMgr by id, while it is open.
 */
#include "framework/windows/ui_base.h"

#include "engine/scene/component_type.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UIBase, Component, Close)

void UIBase::Close() {
    if (m_isOpen) WindowMgr::Close(m_guid);
}

}  // namespace tidehall
