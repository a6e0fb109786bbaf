/*
 * Hooks the task panels and the tutorial onto events of the room, the account and the hall. The
 * room's HUD start opens the new-player bar, its start, restart and task messages drive the
 * limiter panel, and the guide list and the hall's appearance drive the tutorial.
 */
#include "hall/guild/tasks/tasks.h"

#include "app/feature_hooks.h"
#include "fish/session/room/fish_game_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/tasks/ui_new_task.h"
#include "hall/guild/tasks/ui_task_limiter.h"
#include "hall/guild/tutorial/ui_guide_mgr.h"

namespace tidehall {
namespace {

// The tutorial follows the bar from its very first task.
void OnHudStart() {
    const Handle<UIGuideMgr> guide = UIGuideMgr::Existing();
    if (guide) guide->OnRoomShown();
    if (!UserData::Instance().IsNewTaskMode()) return;
    const auto bar = WindowMgr::CreateUIByName<UINewTask>(UINewTask::kName);
    if (!bar) return;
    // UpdataNextTask reports the first task's start, so a guide that joined after it would miss
    // that step.
    if (guide) guide->Follow(*bar);
    bar->UpdataNextTask();
}

void JoinTutorial() {
    UserData& user = UserData::Instance();
    user.OnGuideList.Add(&user, [] {
        if (const auto guide = UIGuideMgr::Instance()) guide->InitData();
    });
    FeatureHooks::Instance().OnHallShown.Add(&user, [] {
        if (const auto guide = UIGuideMgr::Existing()) guide->OnHallShown();
    });
}

void JoinTaskLimiter(FishGameMgr& room) {
    // An update that came earlier is held in the panel, and its next OnUpdate draws it.
    room.OnRoomStarted.Add(&room, [] { UITaskLimiter::Instace()->OpenTask = true; });
    room.OnRoomRestart.Add(&room, [] {
        UITaskLimiter& panel = *UITaskLimiter::Instace();
        panel.CloseTask();
        panel.OpenTask = false;
    });
    room.OnTimeLimitTasks.Add(
        &room, [](const CMD_S_UpdateTimeLimitTasks& update) { UITaskLimiter::Instace()->SetData(update); });
}

}  // namespace

void RegisterTasks() {
    FishGameMgr& room = *FishGameMgr::Instance();
    room.OnHudStart.Add(&room, &OnHudStart);
    JoinTaskLimiter(room);
    JoinTutorial();
}

}  // namespace tidehall
