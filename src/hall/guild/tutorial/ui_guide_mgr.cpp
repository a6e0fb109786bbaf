/*
 * Keeps the steps still to be shown in m_open and decides which one is on screen. Task steps come
 * from the new-task bar through OnTaskStart and OnTaskOver, room hints from the room's events
 * through StartHint, and the hall hint from OnHallShown; they meet in StartGuide, which gives a
 * step five seconds. GuideOverSave marks a step as done and saves the progress. InitData has to
 * fill m_open before any of this, and with no step left the manager destroys its own node.
 */
#include "hall/guild/tutorial/ui_guide_mgr.h"

#include <algorithm>

#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/ui/hud/ui_game.h"
#include "fish/ui/rewards/lottery_part.h"
#include "fish/ui/rewards/ui_game_vive_dole.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/tasks/ui_new_task.h"
#include "hall/guild/tutorial/guide_poses.h"

namespace tidehall {
namespace {

using enum GuideStep;

constexpr float kShownSeconds = 5;
constexpr float kSkinsHintDelay = 3;
// With more reward fish than this, the lottery's hint does not wait for another.
constexpr int kLotteryFish = 5;

FishGameMgr& Room() {
    return *FishGameMgr::Instance();
}

Handle<UIGame> Hud() {
    return Room().Hud() ? Room().Hud()->GetComponent<UIGame>() : nullptr;
}

// The button whose click ends a hint early.
Handle<Button> ButtonThatEnds(GuideStep step, UIGame& hud) {
    if (step == Lottery) return hud.LotteryInfo()->OpenLotteryUI();
    const Handle<Node> cannon = step == Skins ? GuideTarget(step) : nullptr;
    return cannon ? cannon->GetComponent<Button>() : nullptr;
}

}  // namespace

void UIGuideMgr::InitData() {
    UserData& user = UserData::Instance();
    m_open = OpenGuideSteps(ConfigManager::Rows<GuideConfig>(), user.guideList, user.IsNewTaskMode());
    // Hints armed for the old list go with their owners, and ListenForHints has to arm them again.
    m_listeners.clear();
    m_lastGuideID = None;
    if (m_open.empty()) CloseGuide();
}

const GuideDataItem* UIGuideMgr::FindOpen(GuideStep step) const {
    const auto found = std::ranges::find(m_open, step, &GuideDataItem::id_);
    return found == m_open.end() ? nullptr : &*found;
}

bool UIGuideMgr::HasOpen(GuideKind kind) const {
    return std::ranges::count(m_open, kind, &GuideDataItem::guide_Type) > 0;
}

void UIGuideMgr::OnHallShown() {
    const auto first = std::ranges::find(m_open, GuideKind::HallHint, &GuideDataItem::guide_Type);
    if (first != m_open.end()) StartGuide(first->id_);
}

void UIGuideMgr::OnRoomShown() {
    // Hints wait while task steps are open, so that they do not push those off the screen;
    // GuideOverSave arms them after the last one.
    if (!HasOpen(GuideKind::TaskStep)) ListenForHints();
}

// --- The steps that follow the new-player tasks

void UIGuideMgr::Follow(UINewTask& bar) {
    bar.OnNewHandTaskStart.Add(this, &UIGuideMgr::OnTaskStart);
    bar.OnNewHandTaskOver.Add(this, &UIGuideMgr::OnTaskOver);
}

void UIGuideMgr::OnTaskStart(int taskId) {
    if (taskId == kQID_TutorialAnyFish) StartGuideFishRoom(Fire);
    if (taskId == kQID_TutorialUseFreeze) {
        // Claim has no task of its own to end it: the bar moving on to this task does.
        GuideOverSave(Claim);
        StartGuideFishRoom(Freeze);
    }
    if (taskId == kQID_TutorialUseLock) StartGuideFishRoom(Lock);
}

void UIGuideMgr::OnTaskOver(int taskId) {
    const auto handOver = [this](GuideStep ended, GuideStep next) {
        if (m_lastGuideID == ended) GuideOverSave(ended);
        StartGuideFishRoom(next);
    };
    if (taskId == kQID_TutorialAnyFish) handOver(Fire, Claim);
    // None has no open row, so nothing new is shown, and m_lastGuideID stays at Freeze, one before
    // Lock.
    if (taskId == kQID_TutorialUseFreeze) handOver(Freeze, None);
    if (taskId == kQID_TutorialUseLock) handOver(Lock, KeepLocking);
    if (taskId == kQID_TutorialKillAwardFish) handOver(KeepLocking, RewardFish);
}

void UIGuideMgr::StartGuideFishRoom(GuideStep step) {
    if (!FindOpen(step)) return;
    // When the chain jumps, the step on screen counts as done.
    const int stride = static_cast<int>(step) - static_cast<int>(m_lastGuideID);
    // Freeze (4) to Lock (5) is next in line and saves nothing here, while Freeze to KeepLocking
    // (6) is a jump and saves Freeze. From None there is no row to save.
    if (stride != 0 && stride != 1) GuideOverSave(m_lastGuideID);
    StartGuide(step);
    m_lastGuideID = step;
}

// --- The hints

void UIGuideMgr::ListenForHints() {
    const Handle<UIGame> hud = Hud();
    if (!hud) return;
    m_listeners.clear();
    // A copy, since a hint may start at once.
    for (const GuideDataItem& row : std::vector(m_open)) {
        if (row.guide_Type == GuideKind::RoomHint) SetGuideListener(row.id_, *hud);
    }
}

void UIGuideMgr::SetGuideListener(GuideStep step, UIGame& hud) {
    const Callback<> start{&m_listeners[step], [this, step] { StartHint(step); }};
    switch (step) {
        case Lottery:
            // The count may already be past the limit before anyone listens, and then the hint
            // starts at once.
            if (Room().My() && Room().My()->GetLottery() > kLotteryFish) return start();
            return hud.OnheckLottery.Add(start);
        case RedPack: return Room().OnActionRedPack.Add(start);
        case Relief: return hud.Relief()->showAction.Add(start);
        case WealthGod: return hud.Onwealth.Add(start);
        case Snake: return hud.SnakeKing.Add(start);
        case Skins: Delay(kSkinsHintDelay, start); return;
        default: return;
    }
}

void UIGuideMgr::StartHint(GuideStep step) {
    Owner& listener = m_listeners[step];
    // Renewing the owner ends the registration that led here, so the same event does not start the
    // hint again.
    listener.RenewLife();
    const Handle<UIGame> hud = Hud();
    if (!hud) return;
    if (const Handle<Button> button = ButtonThatEnds(step, *hud)) {
        button->onClick.Add(&listener, [this, step] { GuideOverSave(step); });
    }
    StartGuide(step);
}

// --- One step

// A step that is replaced stays open.
void UIGuideMgr::StartGuide(GuideStep step) {
    const GuideDataItem* row = FindOpen(step);
    if (!row) return;
    SetGuide(*row);
    // The replaced step's timer is what would have marked it as done.
    m_timer.Stop();
    m_timer = Delay(kShownSeconds, {this, [this, step] { OnTimeUp(step); }});
}

void UIGuideMgr::SetGuide(const GuideDataItem& row) {
    if (!m_overlay || !m_overlay->IsOpen()) {
        m_overlay = WindowMgr::CreateUIByName<UIGuide>("Guide/UIGuide");
        if (!m_overlay) return;
        // When something else closes the overlay, the step stays open instead of being marked as
        // shown.
        m_overlay->OnCloseCall.Add(this, [this] { m_timer.Stop(); });
    }
    const std::optional<UIGuide::Pose> pose = GuidePose(row.id_);
    // Ends the resize handler of the step before, which would pull the overlay back to its own
    // pose.
    m_shape.RenewLife();
    if (!pose) return m_overlay->MonitorOver();
    m_overlay->CreateGuide(*pose, row.message);
    // Targets at the screen's edges move when it changes shape; the canvas has its new size by then.
    Screen::Instance().OnResize.Add({&m_shape, [this, step = row.id_] { Repose(step); }});
    if (row.id_ == QuickStart) {
        // This has to follow CreateGuide, which would drop the watch. The hall is there, since the
        // pose was found on its button.
        m_overlay->AddMonitor(*WindowMgr::GetUIByName(UIResoucePath::UIHall),
                              {this, [this] { GuideOverSave(QuickStart); }});
    }
}

void UIGuideMgr::Repose(GuideStep step) {
    if (!m_overlay || !m_overlay->IsOpen()) return;
    // Without a target the overlay keeps its last place.
    if (const std::optional<UIGuide::Pose> pose = GuidePose(step)) m_overlay->Place(*pose);
}

void UIGuideMgr::OnTimeUp(GuideStep step) {
    GuideOverSave(step);
    // The lock task need not be finished for this: when Lock runs out of time, the chain goes on
    // by itself.
    if (step == Lock) StartGuideFishRoom(KeepLocking);
    m_lastGuideID = None;
}

void UIGuideMgr::GuideOverSave(GuideStep step) {
    const GuideDataItem* row = FindOpen(step);
    // Several paths may end the same step; the later ones find no row and send nothing.
    if (!row) return;
    // Read before the erase, which takes away what row points to.
    const bool wasTaskStep = row->guide_Type == GuideKind::TaskStep;
    std::erase_if(m_open, [step](const GuideDataItem& open) { return open.id_ == step; });
    m_timer.Stop();
    m_shape.RenewLife();
    if (m_overlay) m_overlay->MonitorOver();

    UserData& user = UserData::Instance();
    // Freeze is 4 and sets character 3, the same one that OpenGuideSteps reads.
    user.guideList.at(static_cast<size_t>(step) - 1) = u'1';
    user.UpdataGuideList();

    if (m_open.empty()) return CloseGuide();
    if (wasTaskStep && !HasOpen(GuideKind::TaskStep)) ListenForHints();
}

void UIGuideMgr::CloseGuide() {
    if (m_overlay) m_overlay->Close();
    GetNode().DestroyNow();
}

}  // namespace tidehall
