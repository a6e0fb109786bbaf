/*
 * Runs a recurring gold giveaway at one table. AnnounceAfter keeps the cycle going on its own
 * timer, while Announce, Open and End lead each event from Idle through Announced and Open back to
 * Idle. OnGrab pays only while the phase is Open, once for each player and event, and within a
 * daily limit kept in the account's FishRecord.
 */
#include "practice/fish/red_packs.h"

#include "net/protocol/records/fish_events.h"
#include "practice/account/accounts.h"
#include "practice/fish/daily.h"
#include "practice/fish/fish_rooms.h"

namespace tidehall::practice {
namespace {

// Seconds.
constexpr double kFirstEvent = 75;
// Counted from one announcement to the next, not from the end of an event: the first three are due
// at 75, 315 and 555 seconds.
constexpr double kBetweenEvents = 240;

constexpr uint8_t kGrabsADay = 3;
constexpr uint8_t kGrabsWithMonthCard = 6;
constexpr int kLeastGold = 888;
constexpr int kMostGold = 8888;

}  // namespace

RedPacks::RedPacks(FishTable& table) : m_table(table) {
    table.On(this, MDM_GR_CUSTOM, SUB_C_StarRedPack, &RedPacks::OnGrab);
    table.OnSeated.Add(this, [](Player& player) {
        tagUserRedPack& grabs = player.account.State<FishRecord>().redPack;
        if (IsNewDayFor<RedPacks>(player.account)) grabs = {};
        // Set after the reset, which clears it too, and on every arrival, so that a month card
        // counts from the next time the player sits down.
        grabs.byMaxCnt = player.account.HasMonthCard() ? kGrabsWithMonthCard : kGrabsADay;
    });
    // Whoever comes from another table may still be shown its pack.
    table.OnBriefed.Add(this, [](Player& player) { player.Send(MDM_GR_CUSTOM, SUB_S_EndRedPack); });
    AnnounceAfter(kFirstEvent);
}

void RedPacks::AnnounceAfter(double seconds) {
    m_table.GetServer().After(this, seconds, [this] {
        // Calm is looked up at each turn and skips only that event; the next turn is scheduled
        // either way.
        if (!m_table.GetServer().Get<FishRooms>().isCalm) Announce();
        AnnounceAfter(kBetweenEvents);
    });
}

void RedPacks::Announce() {
    // Starting over during an event would forget its winners and let them grab twice.
    if (m_phase != Phase::Idle) return;
    m_phase = Phase::Announced;
    // Cleared here and not in End, so a winner's late clicks stay unanswered after the event
    // closes.
    m_winners.clear();
    m_table.Broadcast(MDM_GR_CUSTOM, SUB_S_RdyRedPack, CMD_S_RdyRedPack{.dwLeftTime = kCountDownSeconds});
    m_table.GetServer().After(this, kCountDownSeconds, &RedPacks::Open);
}

void RedPacks::Open() {
    m_phase = Phase::Open;
    m_table.Broadcast(MDM_GR_CUSTOM, SUB_S_StartRedPack, CMD_S_StartRedPack{.dwAliveTime = kOpenSeconds});
    m_table.GetServer().After(this, kOpenSeconds, &RedPacks::End);
}

void RedPacks::End() {
    m_phase = Phase::Idle;
    m_table.Broadcast(MDM_GR_CUSTOM, SUB_S_EndRedPack);
}

void RedPacks::OnGrab(Player& player) {
    // Every click sends a grab: those after the winning one get no answer.
    if (m_winners.contains(player.account.userId)) return;
    const auto refuse = [&](uint8_t reason) {
        player.Send(MDM_GR_CUSTOM, SUB_S_RedPackError, CMD_S_RedPackError{.byErr = reason});
    };
    tagUserRedPack& grabs = player.account.State<FishRecord>().redPack;
    // A grab during the countdown gets this answer as well.
    if (m_phase != Phase::Open) return refuse(CMD_S_RedPackError::TimeOut);
    if (grabs.byCurCnt >= grabs.byMaxCnt) return refuse(CMD_S_RedPackError::MaxCnt);

    // The upper bound is exclusive, so the 1 added makes 8,888 possible.
    const int64_t gold = m_table.Rng().Range(kLeastGold, kMostGold + 1);
    // Kept by user and not by chair, so changing seats brings no second pack.
    m_winners.insert(player.account.userId);
    ++grabs.byCurCnt;
    player.account.Credit(Asset::Gold, gold);
    m_table.PushRecord(player, CMD_S_UpdateUserFishInfo::kRedPack);
    const CMD_S_SendRedPack win{
        .byMaxCnt = grabs.byMaxCnt, .byCurCnt = grabs.byCurCnt, .nChair = player.chair, .llScore = gold};
    player.Send(MDM_GR_CUSTOM, SUB_S_SendRedPack, win);
    // A client counts only its own player's pack.
    m_table.BroadcastExcept(&player, MDM_GF_GAME, SUB_S_USR_SCORE_CHANGE,
                            CMD_S_UsrScoreChange{.wChair = player.chair, .nScore = static_cast<int32_t>(gold)});
    m_table.GetServer().Get<Accounts>().Report(player.account, Deed::GrabRedPack);
}

}  // namespace tidehall::practice
