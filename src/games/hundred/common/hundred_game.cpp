/*
 * Turns the server's messages into changes of m_table and lets the view redraw from it; the
 * requests themselves leave m_table alone. Players and queue entries may arrive before the window
 * exists, so a handler either tests for it or is registered through ListenAtTable. Bets of other
 * players are summed after a delay owned by m_delayedBets, which is renewed for a new round and on
 * closing so that no late bet lands in the wrong one.
 */
#include "games/hundred/common/hundred_game.h"

#include "base/checked.h"
#include "base/log.h"
#include "framework/windows/window_mgr.h"
#include "games/hundred/common/hundred_view.h"
#include "games/hundred/common/ui_mini_niuniu_chair.h"
#include "net/protocol/records/room.h"

namespace tidehall {

using namespace hundred;

// AddPlayer casts each player to this type without a check, so an override has to return it or a
// class derived from it.
std::unique_ptr<PlayerBase> HundredGame::CreatPlayer() {
    return std::make_unique<MiniNiuNiuPlayer>();
}

void HundredGame::RegisterRequest() {
    m_table = Table();
    // Has to follow the new Table: it builds the bets with the rules' number of areas.
    ClearBets();

    Listen(this, SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_STATUS, &HundredGame::OnGameStateBack);
    // The payload can be read only by the status, so OnGameStateBack has to have stored
    // m_gameState first.
    Listen(this, SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_SCENE, [this](ByteView payload) {
        if (IsAtTable()) OnStatusReturn(m_gameState, payload);
    });
    // Not through ListenAtTable, as the queue must stay right before the window is there; the
    // handler tests IsAtTable itself before it draws.
    Listen(this, SocketType_Room, MDM_GF_GAME, SUB_S_CANCEL_BANKER, &HundredGame::OnCancelBanker);
    ListenAtTable(MDM_GR_USER, SUB_GR_USER_SCORE, &HundredGame::OnChangeUserScore);
    ListenAtTable(MDM_GF_GAME, SUB_S_CHANGE_BANKER, &HundredGame::OnChangeBanker);
    ListenAtTable(MDM_GF_GAME, SUB_S_PLACE_JETTON_FAIL, &HundredGame::OnPlaceJettonFai);
    ListenAtTable(MDM_GF_GAME, SUB_S_UPDATE_OCCUPYSEAT, &HundredGame::OnUpdateOccupySeat);
    ListenAtTable(MDM_GF_GAME, SUB_S_OCCUPYSEAT, &HundredGame::OnOccupySeat_result);
}

void HundredGame::OnGameStateBack(const CMD_GF_GameStatus& status) {
    m_gameState = status.cbGameStatus;
    OnStartGameOver();
}

void HundredGame::OnInitGamePlayersOver() {
    BettingGame::OnInitGamePlayersOver();
    m_view = WindowMgr::CreateUIByArchive<HundredView>(m_rules.window);
    // Attach draws what m_table has gathered before the window opened, such as the queue.
    if (m_view) m_view->Attach(*this);
}

void HundredGame::CloseGame() {
    m_delayedBets.RenewLife();
    BettingGame::CloseGame();
}

// --- Players

void HundredGame::AddPlayer(PlayerBase& player) {
    BettingGame::AddPlayer(player);
    // Keeps each id in the list once. A handle whose player is gone does not count as known, so
    // someone who returns as a new object is added.
    if (PlayerById(player.Id())) return;
    const Handle<MiniNiuNiuPlayer> entered = static_cast<MiniNiuNiuPlayer&>(player);
    m_table.players.push_back(entered);
    if (player.IsSelf()) m_table.myPlayer = entered;
    if (!m_view) return;
    // Attach could not show or subscribe to the own player if he arrives only now.
    if (player.IsSelf()) m_view->ShowUserData();
    m_view->ShowPlayers();
}

void HundredGame::RemovePlayer(PlayerBase& player) {
    BettingGame::RemovePlayer(player);
    // Sweeps out dead handles along with the player who leaves.
    std::erase_if(m_table.players, [&](const auto& known) { return !known || known.Get() == &player; });
    if (m_view) m_view->ShowPlayers();
}

Handle<MiniNiuNiuPlayer> HundredGame::PlayerById(uint32_t userId) const {
    for (const auto& player : m_table.players) {
        if (player && player->Id() == userId) return player;
    }
    return nullptr;
}

// The latest arrival holds a chair that two have claimed.
Handle<MiniNiuNiuPlayer> HundredGame::PlayerAt(uint16_t chair) const {
    // Searches from the back: if A and then B were added with chair 7, B is returned.
    const auto& players = m_table.players;
    const auto found = std::find_if(players.rbegin(), players.rend(),
                                    [chair](const auto& player) { return player && player->ChairId() == chair; });
    // INVALID_CHAIR finds nobody, even if a listed player carries it as his chair.
    return chair == INVALID_CHAIR || found == players.rend() ? nullptr : *found;
}

void HundredGame::OnChangeUserScore(const CMD_GR_UserScore& push) {
    if (const auto player = PlayerById(push.dwUserID)) player->UpdateUserScore(push);
}

// --- The bank

bool HundredGame::TakeBanker(uint16_t chair, int rounds) {
    const auto banker = PlayerAt(chair);
    if (!banker) return false;
    m_table.banker = banker;
    m_table.bankerRounds = rounds;
    // The view is used without a test here, so a caller needs the window to be open.
    m_view->ShowBanker();
    return true;
}

void HundredGame::OnChangeBanker(const CMD_S_ChangeBanker& change) {
    const bool isVacant = change.wBankerUser == INVALID_CHAIR;
    const auto banker = isVacant ? nullptr : PlayerById(change.dwBankerUserID);
    // A banker who is named but not in the list changes nothing, and the former one stays. Only
    // INVALID_CHAIR empties the bank.
    if (!banker && !isVacant) return;

    m_table.banker = banker;
    // The count starts again with the new banker; 0 is a known count, unlike the initial -1.
    m_table.bankerRounds = 0;
    m_view->ShowBanker();
    if (m_table.IsOwnBank()) m_view->SetBankerButton(BankerButton::StepDown);
    if (banker) OnNewBanker();
}

void HundredGame::OnQiangBanker(uint32_t userId) {
    // Recorded before the test, so that an entry which comes too early to be drawn still shows up
    // in Attach.
    m_table.queue.Add(userId);
    if (!IsAtTable()) return;
    m_view->ShowQueue();
    if (userId == m_table.myPlayer->Id()) m_view->SetBankerButton(BankerButton::Cancel);
}

void HundredGame::OnCancelBanker(const CMD_S_CancelBanker& cancel) {
    // Remove stands first in the condition so that the queue is updated even when there is nothing
    // to draw on.
    if (!m_table.queue.Remove(cancel.dwCancelApplyUserID) || !IsAtTable()) return;
    m_view->ShowQueue();
    if (cancel.dwCancelApplyUserID == m_table.myPlayer->Id()) m_view->SetBankerButton(BankerButton::Apply);
}

void HundredGame::Qiangbanker() const {
    // Without the own player or enough gold no request goes out. After a request the button stays
    // as it is until OnQiangBanker hears of the own id.
    if (!m_table.myPlayer || m_table.myPlayer->LScore() < kLeastBankerGold) {
        WindowMgr::ShowMessageBox("上庄限制100000金币！", {.key = "上庄"});
        return;
    }
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_APPLY_BANKER, {}, Hint::Yes);
}

void HundredGame::CancelBanker() const {
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_CANCEL_BANKER, {}, Hint::Yes);
}

// --- Seats

void HundredGame::OnUpdateOccupySeat(const CMD_S_UpdateOccupySeat& update) {
    for (int seat = 0; seat < MAX_OCCUPY_SEAT_COUNT; ++seat) {
        const uint16_t chair = update.wOccupySeatChairIDArray[seat];
        // Each update rewrites all seats. INVALID_CHAIR passes null to the seat as a matter of
        // course; an unknown chair passes null too, but is logged.
        const auto player = PlayerAt(chair);
        if (!player && chair != INVALID_CHAIR) Log::Warning("不包含椅子ID{}", chair);
        m_view->Seat(seat).SetPlayer(player);
    }
}

void HundredGame::OnOccupySeat_result(const CMD_S_OccupySeat_result& result) {
    if (result.bReturnType != OccupySeat_Succeed) {
        WindowMgr::ShowMessageBox("上座失败！", {.key = "上座失败"});
    } else if (result.cbOccupySeatIndex < MAX_OCCUPY_SEAT_COUNT) {
        // The answer names a seat but no player: it belongs to the own player, whom ListenAtTable
        // guarantees.
        m_view->Seat(result.cbOccupySeatIndex).SetPlayer(m_table.myPlayer);
    } else {
        Log::Warning("There is no seat {}", result.cbOccupySeatIndex);
    }
}

// --- Bets

bool HundredGame::CanAfford(int64_t chip) const {
    // The round's bets are taken off the score first. With 1000 gold, 200 of it bet and a
    // chipCover of 5, a chip of 100 passes (800 >= 500) and one of 500 does not (800 < 2500).
    return m_table.myPlayer &&
           SubtractMoney(m_table.myPlayer->LScore(), m_table.bets.OwnTotal()) >= chip * m_rules.chipCover;
}

void HundredGame::PlaceJetton(int area, int64_t chip) const {
    // OnPlaceJetton undoes this shift: with a firstArea of 1, area 2 goes out as 3 and comes back
    // as 2.
    SendJetton({.cbJettonArea = static_cast<uint8_t>(area + m_rules.firstArea), .lJettonScore = chip});
}

void HundredGame::RepeatJetton() const {
    SendJetton({.isContinuePlaceJetton = 1});
}

void HundredGame::SendJetton(const CMD_C_PlaceJetton& bet) const {
    if (m_rules.logsBets) Log::Info("{}/{}", bet.cbJettonArea, bet.lJettonScore);
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_PLACE_JETTON, bet, Hint::Yes);
}

void HundredGame::OnPlaceJettonFai(const CMD_S_PlaceJettonFail& failure) {
    ShowRefusal(m_rules.refusals, failure.bFailType);
}

void HundredGame::OnPlaceJetton(const Bet& bet) {
    // Computed as int, so a wire number below firstArea becomes negative instead of wrapping round
    // to a large index.
    const int area = bet.wireArea - m_rules.firstArea;
    if (!HasIndex(m_table.bets.areas, area) || bet.amount <= 0) {
        return Log::Warning("A bet of {} on area {} is not shown", bet.amount, bet.wireArea);
    }
    const float delay = bet.delayMs / 1000.f;
    const auto bettor = PlayerAt(bet.chair);
    const bool isOwn = bettor == m_table.myPlayer;

    // The own bet counts at once, so the chip buttons follow it without delay. Another player's
    // sum waits as long as his chips do.
    if (isOwn) {
        SumBet(area, bet.amount, true);
        FlyChips(kOwnPlace, area, bet.amount, 0);
    } else if (bettor) {
        Delay(delay, {&m_delayedBets, [this, area, amount = bet.amount] { SumBet(area, amount, false); }});
    }

    // The banker is tried before the seats, and the crowd gets only what has neither place. An own
    // bet from a seat flies from the own head and from the seat, while its sum is added once.
    if (bettor && bettor == m_table.banker) {
        FlyChips(kBankerPlace, area, bet.amount, 0);
    } else if (const std::optional<int> seat = m_view->SeatOf(bettor)) {
        FlyChips(*seat, area, bet.amount, delay);
    } else if (!isOwn) {
        FlyChips(kCrowdPlace, area, bet.amount, delay);
    }
}

void HundredGame::SumBet(int area, int64_t amount, bool isOwn) {
    m_table.bets.Add(area, amount, isOwn);
    // A delayed bet can get here after the window has gone.
    if (m_view) m_view->SetCenterData();
}

void HundredGame::FlyChips(int place, int area, int64_t amount, float delay) {
    // Counted now even if the chips set out later, because Settle pays by these counts.
    m_table.bets.areas[area].chips[place] += ChipCount(amount);
    m_view->ShowBet(place, area, amount, delay);
}

void HundredGame::ClearBets() {
    m_delayedBets.RenewLife();
    m_table.bets = RoundBets(m_rules.areaCount);
}

// Both spans need at least areaCount entries. The sums are replaced, not added to; the chip counts
// stay, and drawing is left to the caller.
void HundredGame::TakeSums(std::span<const int64_t> all, std::span<const int64_t> own) {
    for (int area = 0; area < m_rules.areaCount; ++area) {
        m_table.bets.areas[area].all = all[area];
        m_table.bets.areas[area].own = own[area];
    }
}

}  // namespace tidehall
