#include "practice/games/ten_half_table.h"

#include "practice/room/rooms.h"

namespace tidehall::practice {

using namespace sdb;

namespace {

constexpr int kBankerSeconds = 7;
constexpr int kPlayerSeconds = 9;
constexpr int kEndSeconds = 7;
constexpr double kRobotThinking = 1.2;
// Robots draw while they have fewer half points.
constexpr int kRobotsStandAt = 13;
constexpr int kFiveCardMultiple = 3;
constexpr int kTenAndAHalfMultiple = 2;

// A court card counts a half.
int HalfPointsOf(uint8_t card) {
    const int rank = card & 0x0F;
    return rank > 10 ? 1 : 2 * rank;
}

// A bust is lowest, and five cards beat any points.
int Strength(const auto& hand) {
    if (hand.halfPoints > kTenAndAHalf) return 0;
    return hand.halfPoints + (hand.count == kMostCards ? kTenAndAHalf : 0);
}

// A tie goes to the banker, and so does a bust of both.
int MultipleWon(const auto& hand, const auto& bankers) {
    if (Strength(hand) <= Strength(bankers)) return -1;
    if (hand.count == kMostCards) return kFiveCardMultiple;
    return hand.halfPoints == kTenAndAHalf ? kTenAndAHalfMultiple : 1;
}

}  // namespace

void TenHalfTable::AddRoom(Server& server) {
    server.Get<Rooms>().Add<TenHalfTable>({.kind = ERoomStateIng::TenThirty,
                                           .name = "十点半",
                                           .chairs = MAX_CHAIR,
                                           .robots = 12,
                                           .robotGold = 600'000'000});
}

TenHalfTable::TenHalfTable(const TableSetup& setup)
    : BankerTable(setup, {.chips = {100, 1000, 10'000, 100'000, 1'000'000, 5'000'000, 10'000'000},
                          .bankerCover = kFiveCardMultiple,
                          .bettingSeconds = 10}) {
    On(this, MDM_GF_GAME, hundred::SUB_C_PLACE_JETTON, [this](Player& player, const hundred::CMD_C_PlaceJetton& bet) {
        if (bet.isContinuePlaceJetton) return RepeatBets(player);
        PlaceBet(player, bet.cbJettonArea, bet.lJettonScore);
    });
    On(this, MDM_GF_GAME, hundred::SUB_C_APPLY_BANKER, &TenHalfTable::Apply);
    On(this, MDM_GF_GAME, hundred::SUB_C_CANCEL_BANKER, &TenHalfTable::Cancel);
    On(this, MDM_GF_GAME, SUB_C_CONTINUE_CARD, &TenHalfTable::OnDraw);
    On(this, MDM_GF_GAME, SUB_C_STOP_CARD, &TenHalfTable::OnStop);
}

// Cards come from an endless shoe: a hundred hands would empty any deck.
uint8_t TenHalfTable::Draw(const Player& player, Hand& hand) {
    const int suit = Rng().Range(0, 4);
    auto card = static_cast<uint8_t>(suit << 4 | Rng().Range(1, 14));
    std::deque<uint8_t>& fixed = &player == Banker() ? nextBankerCards : nextPlayerCards;
    if (!fixed.empty() && (&player == Banker() || !player.IsRobot())) {
        card = fixed.front();
        fixed.pop_front();
    }
    hand.cards.at(hand.count++) = card;
    hand.halfPoints += HalfPointsOf(card);
    return card;
}

// Null unless it is that player's turn and the hand is still open.
TenHalfTable::Hand* TenHalfTable::HandInPlay(const Player& player) {
    if (&player == Banker()) return Status() == GAME_SCENE_BANKER_SELECT && !m_bankers.closed ? &m_bankers : nullptr;
    const auto hand = m_hands.find(player.account.userId);
    const bool isOpen = Status() == GAME_SCENE_CUSTOM_SELECT && hand != m_hands.end() && !hand->second.closed;
    return isOpen ? &hand->second : nullptr;
}

void TenHalfTable::OnDraw(Player& player) {
    Hand* hand = HandInPlay(player);
    if (!hand) return;
    const uint8_t card = Draw(player, *hand);
    for (Player* watcher : Watchers()) {
        watcher->Send(MDM_GF_GAME, SUB_S_CONTINUE_CARD,
                      CMD_S_GetCard{{}, watcher == &player ? card : uint8_t{0}, player.chair});
    }
    if (hand->count == kMostCards || hand->halfPoints >= kTenAndAHalf) OnStop(player);
}

void TenHalfTable::OnStop(Player& player) {
    Hand* hand = HandInPlay(player);
    if (!hand) return;
    hand->closed = true;
    player.Send(MDM_GF_GAME, SUB_S_STOP_CARD, CMD_S_StopCard{{}, hand->count, hand->halfPoints, player.chair});
}

void TenHalfTable::CloseBetting() {
    m_hands.clear();
    m_bankers = {};
    EnterPhase(GAME_SCENE_BANKER_SELECT, kBankerSeconds, {this, &TenHalfTable::BeginPlayersTurn});
    for (Player* player : Players()) {
        uint8_t first = 0;
        if (player == Banker()) {
            first = Draw(*player, m_bankers);
        } else if (SumMoney(StakesOf(*player)) > 0) {
            first = Draw(*player, m_hands[player->account.userId]);
        }
        if (player->watching)
            player->Send(MDM_GF_GAME, SUB_S_BANKER_SELECT, CMD_S_BackCard{{}, first, player->chair, TimeLeft()});
    }
    GetServer().After(this, kRobotThinking, &TenHalfTable::PlayRobotBanker);
}

void TenHalfTable::PlayRobotBanker() {
    if (!Banker() || !Banker()->IsRobot() || !HandInPlay(*Banker()) || m_bankers.halfPoints >= kRobotsStandAt) return;
    OnDraw(*Banker());
    GetServer().After(this, kRobotThinking, &TenHalfTable::PlayRobotBanker);
}

void TenHalfTable::BeginPlayersTurn() {
    if (Banker()) OnStop(*Banker());
    EnterPhase(GAME_SCENE_CUSTOM_SELECT, kPlayerSeconds, {this, &TenHalfTable::EndRound});
    Broadcast(MDM_GF_GAME, SUB_S_CUSTOM_SELECT, CMD_S_SenceCustom{.cbTimeLeave = TimeLeft()});
    for (Player* robot : Robots()) {
        while (HandInPlay(*robot) && HandInPlay(*robot)->halfPoints < kRobotsStandAt) OnDraw(*robot);
    }
}

void TenHalfTable::EndRound() {
    Settle([&](const Player& player, const Stakes& stakes) {
        return SumMoney(stakes) * MultipleWon(m_hands[player.account.userId], m_bankers);
    });
    EnterPhase(GAME_SCENE_GAME_END, kEndSeconds, {this, &TenHalfTable::BeginFree});
    for (Player* watcher : Watchers()) {
        const Hand& own = watcher == Banker() ? m_bankers : m_hands[watcher->account.userId];
        watcher->Send(MDM_GF_GAME, hundred::SUB_S_GAME_END,
                      CMD_S_GameEnd{.cbTimeLeave = kEndSeconds,
                                    .cbTableCardArray = m_bankers.cards,
                                    .cbBankerCardCount = m_bankers.count,
                                    .cbBankerCardPoint = m_bankers.halfPoints,
                                    .cbUserCardArray = own.cards,
                                    .cbUserCardCount = own.count,
                                    .cbUserCardPoint = own.halfPoints,
                                    .lBankerScore = BankerResult(),
                                    .nBankerTime = BankerRounds(),
                                    .lUserScore = ResultOf(*watcher),
                                    .lAllJettonScore = SumMoney(Totals())});
    }
}

template <class Scene>
Scene TenHalfTable::CommonScene() const {
    Scene scene;
    scene.cbTimeLeave = TimeLeft();
    scene.wBankerUser = BankerChair();
    scene.lBankerScore = BankerGold();
    return scene;
}

void TenHalfTable::TellScene(Player& to) {
    if (Status() == kFree) return to.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, CommonScene<CMD_S_StatusFree>());
    auto scene = CommonScene<CMD_S_StatusPlay>();
    scene.lAllJettonScore = SumMoney(Totals());
    scene.lUserJettonScore = SumMoney(StakesOf(to));
    scene.cbBankerCardCount = m_bankers.count;
    to.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, scene);
}

void TenHalfTable::TellFree(Player& to) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_GAME_FREE, CMD_S_GameFree{.cbTimeLeave = TimeLeft()});
}

void TenHalfTable::TellBetting(Player& to) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_GAME_START, CommonScene<CMD_S_GameStart>());
}

void TenHalfTable::TellBet(Player& to, const Player& bettor, int, int64_t amount) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_PLACE_JETTON,
            CMD_S_PlaceJetton{.wChairID = bettor.chair, .lJettonScore = amount});
}

void TenHalfTable::TellRefusal(Player& to, hundred::ccFailType reason, int, int64_t amount) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_PLACE_JETTON_FAIL,
            hundred::CMD_S_PlaceJettonFail{{}, reason, to.chair, 0, amount});
}

void TenHalfTable::TellApplied(Player& to, const Player& applicant) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_APPLY_BANKER, CMD_S_ApplyBanker{{}, applicant.chair, applicant.account.userId});
}

void TenHalfTable::TellCancelled(Player& to, const Player& applicant) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_CANCEL_BANKER,
            hundred::CMD_S_CancelBanker{{}, applicant.chair, applicant.account.userId});
}

void TenHalfTable::TellBanker(Player& to) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_CHANGE_BANKER, hundred::CMD_S_ChangeBanker{{}, BankerChair(), BankerGold()});
}

void TenHalfTable::TellSeats(Player& to) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_OCCUPYSEAT,
            hundred::CMD_S_OccupySeat_result{.wOccupySeatChairIDArray = Seats()});
    to.Send(MDM_GF_GAME, hundred::SUB_S_UPDATE_OCCUPYSEAT,
            hundred::CMD_S_UpdateOccupySeat{.wOccupySeatChairIDArray = Seats()});
}

}  // namespace tidehall::practice
