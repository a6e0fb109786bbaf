/*
 * Passes the room's messages about side features on to the manager, the seats, the user data and
 * the windows. The constructor makes the subscriptions, and from then on each message goes
 * straight to its handler; the handlers keep no state of their own. Gold is added to whichever
 * seat a message names, while level-ups, red pack wins and lottery results are shown for the own
 * seat only.
 */
#include "fish/session/room/extra_handlers.h"

#include "app/hall/ui_notice.h"
#include "app/room/game_room.h"
#include "base/log.h"
#include "base/text.h"
#include "fish/session/views/fish_hud.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

ExtraHandlers::ExtraHandlers(FishGameMgr& room) : RoomListener(room) {
    OnInWorld(MDM_GR_CUSTOM, SUB_S_RdyRedPack, &ExtraHandlers::OnRedPack);
    OnInWorld(MDM_GR_CUSTOM, SUB_S_StartRedPack, &ExtraHandlers::OnStartRedPack);
    OnInWorld(MDM_GR_CUSTOM, SUB_S_SendRedPack, &ExtraHandlers::OnSendRedPack);
    OnInWorld(MDM_GR_CUSTOM, SUB_S_EndRedPack, &ExtraHandlers::OnEndRedPack);
    OnInWorld(MDM_GR_CUSTOM, SUB_S_RedPackError, &ExtraHandlers::OnRedPackError);
    On(MDM_GF_GAME, SUB_S_LOTTERY, &ExtraHandlers::OnLotteryBack);
    On(MDM_GF_GAME, SUB_S_LOTTERY_ERROR, &ExtraHandlers::OnLotteryLose);
    On(MDM_GR_CUSTOM, SUB_S_QUEST_Update, &ExtraHandlers::OnQuestData);
    On(MDM_GR_CUSTOM, SUB_S_QUEST_PlayedTime, &ExtraHandlers::OnPlayedTime);
    OnInWorld(MDM_GF_GAME, SUB_S_UPDATE_TIME_LIMIT_TASKS, &ExtraHandlers::OnTimeLimitTasks);
    On(MDM_GF_GAME, SUB_S_ACTIVITY_STATE, &ExtraHandlers::OnActivityState);
    On(MDM_GF_GAME, SUB_S_ALL_ACTIVITY_STATE, &ExtraHandlers::OnAllActivityState);
    // These three name the chair field of their message, and their handlers receive the player who
    // sits there instead of a number.
    OnForSeat(SUB_S_USR_LEL_UP, &CMD_S_UsrLelUp::wChair, &ExtraHandlers::OnLevelUp);
    OnForSeat(SUB_S_USR_SCORE_CHANGE, &CMD_S_UsrScoreChange::wChair, &ExtraHandlers::OnPlayerAddGold);
    OnForSeat(SUB_S_SET_EXSCORE, &CMD_S_SetExTime::wChair, &ExtraHandlers::OnSetExScore);
    On(MDM_GR_CUSTOM, SUB_S_SVipInfo, &ExtraHandlers::OnSVipInfo);
    // The same kind of notice can come under two commands, and both end in one handler.
    On(MDM_GF_FRAME, SUB_GF_SYSTEM_MESSAGE, &ExtraHandlers::OnNoticeInfo);
    On(MDM_CM_SYSTEM, SUB_CM_SYSTEM_MESSAGE, &ExtraHandlers::OnNoticeInfo);
}

// --- Red packs

void ExtraHandlers::OnRedPack(const CMD_S_RdyRedPack& announcement) {
    Log::Info("接收到准备抢红包");
    m_room.OnRedPackReady(announcement);
    m_room.OnActionRedPack();
}

void ExtraHandlers::OnStartRedPack() {
    Log::Info("接收到了开始抢红包的消息");
    m_room.OnRedPackStart();
}

void ExtraHandlers::OnSendRedPack(const CMD_S_SendRedPack& win) {
    Log::Info("玩家椅子{}", win.nChair);
    // Wins of the other seats go no further than the log.
    if (!m_room.IsSelfByChairId(win.nChair)) return;
    Log::Info("接收到发送红包的消息");
    m_room.OnRedPackWin(win);
}

void ExtraHandlers::OnEndRedPack() {
    Log::Info("抢红包结束");
    m_room.OnRedPackEnd();
}

void ExtraHandlers::OnRedPackError(const CMD_S_RedPackError& refusal) {
    Log::Info("接收到错误信息");
    m_room.OnRedPackError(refusal);
}

// --- The lottery

void ExtraHandlers::OnLotteryBack(const CMD_S_Lottery& draw) {
    // The wait ends before the checks, so that an unknown chair or prize does not leave the
    // loading screen up.
    UINetLoading::EndLoading();
    FishPlayer* player = m_room.GetPlayerByChairId(draw.wChair);
    const ScoreParm* prize = m_room.Config().GetLotteryPrize(draw.Level, draw.Index);
    if (!player || !prize) return;
    // Other kinds of prize change no money here. The gold goes to any seat that drew, the result
    // to the own one.
    if (prize->eType == ScoreType::Gold) player->AddScore(prize->iScore);
    if (player->IsSelf()) m_room.OnLotteryBack(draw);
}

void ExtraHandlers::OnLotteryLose(const CMD_S_LotteryError& refusal) {
    UINetLoading::EndLoading();
    WindowMgr::ShowMessageBox(refusal.GetErrStr(), {.key = "lotteryError"});
}

// --- Quests and activities

void ExtraHandlers::OnQuestData(const CMD_Base_QuestUpdate& quests) {
    UserData::Instance().OnQuestDataUpdate(quests);
}

void ExtraHandlers::OnPlayedTime(const CMD_Base_QuestPlayedTime& time) {
    m_room.SetPlayedTime(time.played_time_);
}

void ExtraHandlers::OnTimeLimitTasks(const CMD_S_UpdateTimeLimitTasks& tasks) {
    m_room.OnTimeLimitTasks(tasks);
}

void ExtraHandlers::OnActivityState(const CMD_S_ActivityState& activity) {
    m_room.SetActivityState(activity.nType, activity.bTimeState == 1);
}

void ExtraHandlers::OnAllActivityState(const CMD_S_AllActivityState& activities) {
    // The index in the list is the activity's id. SetActivityState passes on real changes only, so
    // a repeated list raises nothing.
    for (int id = 0; id < MaxActivity; ++id) m_room.SetActivityState(id, activities.bTimeState[id] == 1);
}

// --- Seats

void ExtraHandlers::OnLevelUp(FishPlayer& player, const CMD_S_UsrLelUp& levelUp) {
    if (!player.IsSelf()) return;
    m_room.UseData = levelUp;
    // Stored before the manager is told, so that whoever reacts to the change already reads the
    // new level.
    UserData::Instance().CustomUserData.nUserLevel = levelUp.byLel;
    m_room.OnVipChange(GradeType::Character, levelUp.byLel);
}

void ExtraHandlers::OnPlayerAddGold(FishPlayer& player, const CMD_S_UsrScoreChange& change) {
    // The message carries a difference, not a new total, so applying it twice would count it
    // twice.
    player.AddScore(change.nScore);
}

void ExtraHandlers::OnSetExScore(FishPlayer& player, const CMD_S_SetExTime& period) {
    // A period of 0 seconds is how the room ends the wealth god's time; any other value starts it.
    if (period.dwTime == 0) return m_room.OnWealthGodOver(player);
    m_room.OnWealthGodStart(player, {.seconds = static_cast<float>(period.dwTime)});
    if (player.IsSelf() && m_room.Hud()) m_room.Hud()->Onwealth();
}

// --- Notices

void ExtraHandlers::OnSVipInfo(const CMD_S_SVipInfo& vip) {
    m_room.OnSVipInfo(vip.VipLevel, vip.NickName.ToString());
}

void ExtraHandlers::OnNoticeInfo(const CMD_CM_SystemMessage& message) {
    if (!m_room.Notice()) return;
    std::string text = message.szString.ToString();
    // The type is a set of flags, so one notice may both roll across the marquee and open a box.
    if (message.type & SMT_TABLE_ROLL) {
        // A text that follows an "@" is the less urgent.
        const std::vector<std::string_view> pieces = Split(text, '@');
        const bool isMinor = pieces.size() > 1;
        // The pieces are views into the text, so the new string is built before the old one is
        // overwritten. "a@b" leaves "b" with urgency 0, a text without "@" keeps 1, and a box
        // opened below shows the shortened text too.
        if (isMinor) text = std::string(pieces[1]);
        m_room.Notice()->AddContent(UInotice::SplitStr(text), isMinor ? 0 : 1);
    }
    if (!(message.type & SMT_EJECT)) return;
    if (message.type & SMT_CLOSE_ROOM) {
        // The room is left when the user confirms the box, not when the message arrives.
        WindowMgr::ShowMessageBox(text, {.confirm = {&GameRoom::Instance(), &GameRoom::ExitGame}, .key = "netclose"});
    } else {
        WindowMgr::ShowMessageBox(text);
    }
}

}  // namespace tidehall
