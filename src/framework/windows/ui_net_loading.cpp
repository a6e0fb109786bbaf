/*
 * Shows and hides one waiting overlay. StartLoading opens it and may set a timer; EndLoading or
 * the timer hides it. Hiding leaves the window in place but inactive, so IsLoading must check both
 * that it exists and that it is active.
 */
#include "framework/windows/ui_net_loading.h"

#include "engine/scene/component_type.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

// Most answers come sooner, and then nothing is seen to flash.
constexpr float kShowPicDelay = 1;

Handle<UINetLoading> Overlay() {
    return WindowMgr::GetUIByName<UINetLoading>(UIResoucePath::UINetLoading);
}

}  // namespace

DEFINE_COMPONENT(UINetLoading, UIBase, m_loadingAnim)

void UINetLoading::StartLoading(float timeout, Callback<> onTimeOut) {
    const auto overlay = WindowMgr::CreateUIByName<UINetLoading>(UIResoucePath::UINetLoading);
    if (!overlay) return;
    // Before the check of the new timeout, or an earlier wait's timer could hide an overlay that
    // should now stay without limit.
    overlay->m_timeOut.Stop();
    if (timeout <= 0) return;
    const auto giveUp = [overlay, onTimeOut] {
        // Hidden first, so that a wait started by onTimeOut is not hidden again.
        overlay->Hide();
        onTimeOut();
    };
    overlay->m_timeOut = Delay(timeout, {overlay.Get(), giveUp});
}

void UINetLoading::EndLoading() {
    if (const auto overlay = Overlay()) overlay->Hide();
}

bool UINetLoading::IsLoading() {
    const auto overlay = Overlay();
    return overlay && overlay->IsActive();
}

void UINetLoading::OnQuestDaly(Handle<UIBase> closeUI) {
    const auto backToHall = [closeUI] {
        // The window may be gone by the time the player confirms.
        if (closeUI) closeUI->Close();
        WindowMgr::CreateUIByName(UIResoucePath::UIHall);
    };
    WindowMgr::ShowMessageBox("断开连接,返回主界面！！！", {.confirm = {&WindowMgr::Instance(), backToHall}});
}

void UINetLoading::OnEnable() {
    StartRoutine(ShowAnimationLater());
}

Routine UINetLoading::ShowAnimationLater() {
    m_loadingAnim->SetActive(false);
    co_await Seconds(kShowPicDelay);
    m_loadingAnim->SetActive(true);
}

void UINetLoading::Hide() {
    m_timeOut.Stop();
    SetActive(false);
}

}  // namespace tidehall
