/*
 * Answers a press by message: one kind floats a fading prompt, another grabs the envelope and
 * tells OnGrab, and other values do nothing.
 */
#include "fish/ui/rewards/click_red.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "fish/session/room/fish_game_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(ClickRed, Component, m_showPrompt, m_animationCurve, OnClick)

void ClickRed::OnEnable() {
    constexpr Vec2 kPromptSize{437, 37};
    m_showPrompt->SetActive(false);
    m_showPrompt->GetNode().SetSize(kPromptSize);
}

void ClickRed::OnClick() {
    if (message == Message::Prompt) {
        // Ends a float still running, so a repeated press starts anew instead of two loops driving
        // the same prompt.
        StopAllRoutines();
        StartRoutine(FloatPrompt());
    } else if (message == Message::Grab) {
        FishGameMgr::Instance()->GrabRedEnvelope();
        OnGrab();
    }
}

Routine ClickRed::FloatPrompt() {
    constexpr float kFadeSeconds = 1;
    constexpr float kRiseScale = 100;
    m_showPrompt->SetActive(true);
    // At 0.25 seconds alpha is 0.75 and the height is the curve's value there times 100.
    for (float time = 0; time < kFadeSeconds; time += Time::Delta()) {
        m_showPrompt->SetAlpha(1 - time / kFadeSeconds);
        m_showPrompt->GetNode().SetAnchoredPosition({0, m_animationCurve.Evaluate(time) * kRiseScale});
        co_await NextFrame();
    }
    m_showPrompt->SetActive(false);
}

}  // namespace tidehall
