/*
 * Fades the advice panel in and out, then closes itself and opens the login window. OnStart sets
 * off the update query alongside, and Play does not wait for its answer.
 */
#include "app/boot/ui_game_advice.h"

#include "app/boot/game_mgr.h"
#include "app/update/hot_sever_info_update.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/fade_group.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr float kFadeSeconds = 1;
constexpr float kHoldSeconds = 0.5f;

}  // namespace

DEFINE_COMPONENT(UIGameAdvice, UIBase, MainPanel)

void UIGameAdvice::OnStart() {
    HotSeverInfoUpdate::Instance().StartUpdate(GameMgr::Instance().Config().updateUrl);
    StartRoutine(Play());
}

Routine UIGameAdvice::Play() {
    MainPanel->SetAlpha(0);
    co_await Tween::Fade(MainPanel, 1, kFadeSeconds);
    co_await EndOfFrame();
    // The delay holds the panel at full strength, so the tweens take 1 + 0.5 + 1 = 2.5 s.
    co_await Tween::Fade(MainPanel, 0, kFadeSeconds).SetDelay(kHoldSeconds);
    Close();
    WindowMgr::CreateUIByName("UILogin");
}

}  // namespace tidehall
