/*
 * Drives the parts of a banker table's window that do not depend on the game: plates, banker
 * queue, betting clock, flying coins and seats. Open must run first, since the player lookups go
 * through m_game; it ends in InitHall, where the concrete window takes over and calls the helpers
 * here as messages arrive. The banker, the queue and the seat chairs are kept as state between
 * messages, and later calls such as IsBankerChair, LeaveQueue and SeatOf answer from them.
 */
#include "games/banker/common/banker_view.h"

#include <cmath>

#include "app/account/user_data.h"
#include "app/room/game_room.h"
#include "engine/assets/assets.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/head_tool.h"
#include "framework/utils/money_text.h"
#include "framework/windows/window_mgr.h"
#include "games/banker/common/banker_result.h"
#include "games/banker/common/banker_widgets.h"
#include "games/table/countdown.h"
#include "games/table/smale_game_effect_control.h"
#include "games/table/ui_games_player_info.h"
#include "games/table/ui_mnni_goldlist_view.h"

namespace tidehall {
namespace {

// The clock rounds the time left, so from here on it shows 4 or less.
constexpr float kTickingFrom = 4.5f;
constexpr float kCoinPause = 0.2f;
constexpr float kBigBetSeconds = 1;
constexpr float kBankerFadeSeconds = 1.5f;

}  // namespace

Sprite GetAssetsSprite(const std::string& path) {
    return Assets::Instance().HasSprite(path) ? Assets::Instance().GetSprite(path) : Sprite();
}

DEFINE_COMPONENT(BankerView, UIBase, m_chouMa, m_chips, m_rank, m_allBet, m_remainBet, m_contintBet, m_clock, m_coins,
                 mm_Name, mm_Gold, e_Name, e_Gold, mm_Head, e_Face, e_Head, m_chairArray, m_effectPos, m_tableBtn,
                 m_playerTable, m_backBtns, m_menuClosed, m_applyFace, m_stepDownFace, m_dl, UpZhuangBtn, OnBankerHead,
                 ShowMenu, ShowPlayers, ExitGame)

void BankerView::Open(BankerGame& game, uint8_t status, ByteView scene) {
    // Set before InitHall, because My and PlayerAt dereference it.
    m_game = game;
    const tagGlobalUserData& me = UserData::Instance().GlobalUserData;
    mm_Name->SetText(me.szNickName);
    HeadTool::Show(mm_Head, me.szFaceUrl);
    ShowOwnGold(OwnGold());
    InitHall(status, scene);
}

void BankerView::SendBare(CommandId sub) {
    // The body is a single zero byte rather than empty.
    constexpr uint8_t kBody[] = {0};
    Send(SocketType_Room, MDM_GF_GAME, sub, ByteView(kBody), Hint::Yes);
}

int64_t BankerView::OwnGold() {
    return UserData::Instance().Gold();
}

void BankerView::ShowOwnGold(int64_t gold) {
    mm_Gold->SetText(GameUtils::MoneyGetStr(gold));
}

bool BankerView::IsOwnChair(uint16_t chair) const {
    return My() && My()->ChairId() == chair;
}

// Without a player this also forgets the last banker, so IsBankerChair is false for each chair and
// a tap on the head does nothing. The old face picture stays loaded under the hidden head.
void BankerView::ShowBanker(const Handle<BankerPlayer>& banker, const char* vacancy) {
    m_bankerInfo = banker;
    ShowBankerHead(static_cast<bool>(banker));
    e_Name->SetText(banker ? banker->NickName() : vacancy);
    if (banker) HeadTool::Show(e_Face, banker->HeadUrl());
}

void BankerView::ShowVacantBank() {
    ShowBankerHead(false);
    e_Name->SetText(kNoBanker);
}

void BankerView::ShowBankerGold(int64_t gold) {
    e_Gold->SetText(GameUtils::MoneyGetStr(gold));
}

void BankerView::ShowBankerHead(bool show) {
    e_Head->SetActive(show);
}

void BankerView::FadeInBankerHead() {
    e_Head->SetAlpha(0);
    Tween::Fade(e_Head, 1, kBankerFadeSeconds);
}

void BankerView::OnBankerHead() {
    if (m_bankerInfo) UIGamesPlayerInfo::ShowPlayerInfo(m_bankerInfo->userInfo);
}

void BankerView::UpZhuangBtn() {
    if (OwnGold() < hundred::kLeastBankerGold) {
        WindowMgr::ShowMessageBox("您的金币不足，不可以上庄");
    } else if (m_isQueued) {
        // Marks the wish to leave. m_isQueued stays true until SetQueued(false), which clears this
        // flag as well.
        m_isCancelBanker = true;
        ShowQueueToast("已发送下庄请求，等待游戏结束后自动下庄");
        SendBare(hundred::SUB_C_CANCEL_BANKER);
    } else {
        SendBare(hundred::SUB_C_APPLY_BANKER);
    }
}

void BankerView::SetQueued(bool queued) {
    m_isQueued = queued;
    m_applyFace->SetActive(!queued);
    m_stepDownFace->SetActive(queued);
    // Joining leaves the cancel flag and the place as they are; only leaving resets them.
    if (queued) return;
    m_isCancelBanker = false;
    m_applyPlayIndex = 0;
}

bool BankerView::IsOwnChairListed() const {
    return My() && m_applyBankerList.PlaceOf(My()->ChairId());
}

bool BankerView::LeaveQueue(uint16_t chair) {
    const std::optional<int> place = m_applyBankerList.PlaceOf(chair);
    if (!place) return false;
    // Worked out before the removal, while both chairs still have a place. If the own
    // m_applyPlayIndex is 3 and a chair ahead leaves, it becomes 2. The own chair is never ahead
    // of itself, so its leaving goes through SetQueued instead.
    const bool waitedAhead = IsOwnChairListed() && place < m_applyBankerList.PlaceOf(My()->ChairId());
    if (waitedAhead && !IsBankerChair(chair)) CountDown(m_applyPlayIndex);
    if (IsOwnChair(chair)) SetQueued(false);
    return m_applyBankerList.Remove(chair);
}

void BankerView::SetCountDown(int seconds, bool isBetting) {
    m_clock->Start(seconds);
    // Ends the ticking of the previous countdown, which would otherwise run on into a phase
    // without betting or overlap the new one.
    m_lastSeconds.Stop();
    if (isBetting) TickLastSeconds(seconds);
}

// A second after the clock comes down to 4, and every second after that while time is left.
void BankerView::TickLastSeconds(int seconds) {
    // For 15 seconds, from is 10.5 and the ticks left are ceil(4.5) - 1 = 4, heard at 11.5, 12.5,
    // 13.5 and 14.5. For 3 seconds, from is held at 0 and there are 2 ticks, at 1 and 2.
    const float from = std::max(0.f, seconds - kTickingFrom);
    m_ticksLeft = static_cast<int>(std::ceil(seconds - from)) - 1;
    // One second or less leaves no room for a tick, so no repeat is started.
    if (m_ticksLeft <= 0) return;
    m_lastSeconds = Repeat(from + 1, 1, {this, [this] {
                                             AudioMgr::Play(AudioConfig::NiuNiu_Timeout);
                                             if (--m_ticksLeft <= 0) m_lastSeconds.Stop();
                                         }});
}

void BankerView::AnnounceBetting() {
    WindowMgr::ShowSimpleMsg("开始下注");
    AudioMgr::Play("Common/StartBets");
}

void BankerView::FlyOwnBet(int area, int coins, int64_t amount) {
    for (int coin = 0; coin < coins; ++coin) {
        // Every coin takes the look of the whole amount, not of a share of it; the amount effect
        // below plays once for all of them.
        m_coins->AddGoldAnim(mm_Head->GetNode(), area, kCoinPause, UIMnniGoldlistView::LookOf(amount));
    }
    SmaleGameEffectControl::PlayEffect(*m_effectPos, amount, Vec2(0), {}, kBigBetSeconds);
}

void BankerView::FlyBet(uint16_t chair, int area, int coins, int64_t amount) {
    // SeatOf knows the chairs from the last OnUpdateOccupyset. A player without a seat has coins
    // fly from the list button, and no amount effect is played.
    const std::optional<int> seat = SeatOf(chair);
    Node& start = seat ? m_chairArray.at(*seat)->GetNode() : *m_tableBtn;
    for (int coin = 0; coin < coins; ++coin) {
        m_coins->AddGoldAnim(start, area, kCoinPause, UIMnniGoldlistView::LookOf(amount));
    }
    if (seat)
        SmaleGameEffectControl::PlayEffect(start, amount, SmaleGameEffectControl::SeatOffset(*seat), {},
                                           kBigBetSeconds);
}

std::optional<int> BankerView::SeatOf(uint16_t chair) const {
    const auto seat = std::ranges::find(m_seatChairs, chair);
    // Empty seats hold INVALID_CHAIR too, so without this test a search for it would give the
    // first empty seat.
    if (chair == INVALID_CHAIR || seat == m_seatChairs.end()) return std::nullopt;
    return static_cast<int>(seat - m_seatChairs.begin());
}

void BankerView::OnZhanWei(const hundred::CMD_S_OccupySeat_result& result) {
    ShowSeats(result.wOccupySeatChairIDArray, true);
}

void BankerView::OnUpdateOccupyset(const hundred::CMD_S_UpdateOccupySeat& update) {
    // Kept for SeatOf, since the message itself is gone when later bets arrive.
    m_seatChairs.assign(update.wOccupySeatChairIDArray.begin(), update.wOccupySeatChairIDArray.end());
    ShowSeats(update.wOccupySeatChairIDArray, false);
}

void BankerView::ShowSeats(const hundred::SeatChairs& chairs, bool clearsEmpty) {
    for (size_t seat = 0; seat < chairs.size(); ++seat) {
        // With clearsEmpty, an empty seat looks up INVALID_CHAIR, gets no player, and SetData
        // hides its head. Without it, the seat is only vacated: the head stays in view but cannot
        // be tapped.
        if (clearsEmpty || chairs[seat] != INVALID_CHAIR) {
            m_chairArray.at(seat)->SetData(PlayerAt(chairs[seat]));
        } else {
            m_chairArray.at(seat)->Vacate();
        }
    }
}

void BankerView::ShowMenu(bool open) {
    m_backBtns->SetActive(open);
    m_menuClosed->SetActive(!open);
}

void BankerView::ShowPlayers(bool show) {
    // The rows are set at each opening; hiding the table leaves the list as it was.
    if (show) m_dl->SetItems(m_game->Players());
    m_playerTable->SetActive(show);
}

void BankerView::CloseResult() {
    if (m_result) m_result->CloseThis();
}

void BankerView::ExitGame() {
    GameRoom::Instance().ExitGame();
}

}  // namespace tidehall
