/*
 * Puts one pose and message on screen at a time. CreateGuide ends the step before, moves the
 * window to the pose's layer, fills in the parts while they are hidden and lets PopIn show them.
 * The pending PopIn and the watch on a window both belong to m_step, so MonitorOver drops them by
 * renewing it.
 */
#include "hall/guild/tutorial/ui_guide.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UIGuide, UIBase, m_guideUIRoot, m_hand, m_handPicture, m_tooltip, m_tooltipText)

Vec2 UIGuide::GetGuidePos(const Node& target) {
    const Rect box = target.LocalRect();
    return WindowMgr::CanvasTrans()->WorldToLocal(target.LocalToWorld(Vec3((box.min + box.max) / 2.f, 0)));
}

void UIGuide::CreateGuide(const Pose& pose, std::string_view message) {
    MonitorOver();
    WindowMgr::SetUIParent(GetNode(), *WindowMgr::GetUIParent(pose.layer), true);
    Place(pose);
    m_tooltipText->SetText(message);

    tidehall::StartRoutine(&m_step, PopIn());
}

void UIGuide::Place(const Pose& pose) {
    const bool pointsDown = pose.hand == Hand::Down;
    m_hand->SetActive(pose.hand != Hand::None);
    m_hand->SetAnchoredPosition(pose.handPos);
    m_handPicture->SetAngle(pointsDown ? 180 : 0);
    // Turning by 180 degrees flips both ways, and the mirroring undoes the sideways half, so the
    // hand ends up just upside down.
    m_handPicture->SetLocalScale({pointsDown ? -1 : 1, 1, 1});

    // The text is mirrored back, so that it reads either way.
    const Vec3 mirror{pose.side == Side::Right ? -1 : 1, 1, 1};
    m_tooltip->SetAnchoredPosition(pose.tooltipPos);
    m_tooltip->SetLocalScale(mirror);
    m_tooltipText->GetNode().SetLocalScale(mirror);
}

Routine UIGuide::PopIn() {
    constexpr float kPause = 0.2f, kFirstScale = 0.75f, kSeconds = 0.5f;
    co_await Seconds(kPause);
    // The last step's scaling may still be running, and would fight over the scale.
    Tween::StopAll(m_guideUIRoot.Get());
    m_guideUIRoot->SetLocalScale(kFirstScale);
    m_guideUIRoot->SetActive(true);
    Tween::Scale(m_guideUIRoot, 1, kSeconds).SetEase(Ease::OutBack);
}

// A window may be destroyed at once, with the step waiting to pop in; what the step owns goes with it.
void UIGuide::OnDestroy() {
    m_step.RenewLife();
}

void UIGuide::AddMonitor(UIBase& window, Callback<> onClose) {
    window.OnCloseCall.Add(&m_step, [this, onClose = std::move(onClose)] {
        // It goes first, since MonitorOver ends the life of m_step under which this callback is
        // registered.
        onClose();
        MonitorOver();
    });
}

void UIGuide::MonitorOver() {
    m_step.RenewLife();
    m_guideUIRoot->SetActive(false);
}

}  // namespace tidehall
