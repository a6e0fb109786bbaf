/*
 * Plays niuniu with one hand for the banker and one for each area. CloseBetting deals, ranks the
 * hands into the end record and settles from the types stored there, so the ranking must be
 * complete before Settle. The results can go into the record only after it. The Tell methods
 * report the table's state in the game's own records.
 */
#include "practice/games/niuniu_table.h"

#include <algorithm>

#include "practice/games/niuniu_hands.h"
#include "practice/room/rooms.h"

namespace tidehall::practice {

using namespace hundred;
using namespace niuniu;

namespace {

constexpr int kEndSeconds = 15;
constexpr int kSuits = 4;
constexpr int kRanks = 13;

// A winning stake is paid by its own hand's multiple, a losing one costs the banker's. With 100 on
// an area that wins on 8 points and 100 on one that loses to a niuniu, the result is 200 - 300 =
// -100.
int64_t ResultOfStakes(const Stakes& stakes, const HandTypes& types) {
    int64_t result = 0;
    for (int area = 0; area < AREA_COUNT; ++area) {
        result +=
            stakes[area] * (AreaWins(types, area) ? MultipleOf(types[area + 1]) : -MultipleOf(types[BANKER_INDEX]));
    }
    return result;
}

}  // namespace

void NiuniuTable::AddRoom(Server& server) {
    server.Get<Rooms>().Add<NiuniuTable>({.kind = ERoomStateIng::OneHUndredNiuniu,
                                          .name = "百人牛牛",
                                          .chairs = MAX_CHAIR,
                                          .robots = 18,
                                          .robotGold = 800'000'000});
}

// A stake can win or lose up to 5 times itself, so both covers are set: bettor and banker must
// hold kCover gold for each unit staked.
NiuniuTable::NiuniuTable(const TableSetup& setup)
    : HundredTable(
          setup,
          {.areas = AREA_COUNT, .chips = {kChips.begin(), kChips.end()}, .bettorCover = kCover, .bankerCover = kCover},
          ID_TIAN_MEN) {}

Hands NiuniuTable::Deal() {
    if (nextDeal) return *std::exchange(nextDeal, std::nullopt);
    std::vector<uint8_t> deck;
    // The suit goes into the high four bits and the rank, 1 to 13, into the low four: card 27 has
    // suit 2 and rank 2, which makes 0x22.
    for (int card = 0; card < kSuits * kRanks; ++card) deck.push_back((card / kRanks) << 4 | (card % kRanks + 1));
    Rng().Shuffle(deck);
    Hands hands;
    // Hands are cut one after another from the shuffled deck, so no card is dealt twice in a
    // round.
    for (int hand = 0; hand < kHandCount; ++hand) std::copy_n(&deck[hand * kHandSize], kHandSize, hands[hand].begin());
    return hands;
}

void NiuniuTable::CloseBetting() {
    CMD_S_GameEnd end{.cbTimeLeave = kEndSeconds};
    const Hands hands = Deal();
    for (int hand = 0; hand < kHandCount; ++hand) {
        const RankedHand ranked = RankHand(hands[hand]);
        // Both arrays get the ranked order, with the niu's three cards in front if there is one.
        end.cbTableCardArray[hand] = end.cbTableCardSort[hand] = ranked.cards;
        end.cbTableCardType[hand] = ranked.type;
    }
    for (int area = 0; area < AREA_COUNT; ++area) end.tagGameRecord.bWin[area] = AreaWins(end.cbTableCardType, area);

    Settle([&](const Player&, const Stakes& stakes) { return ResultOfStakes(stakes, end.cbTableCardType); });
    EnterPhase(GAME_SCENE_GAME_END, kEndSeconds, {this, &NiuniuTable::BeginFree});
    end.lBankerScore = BankerResult();
    end.nBankerTime = BankerRounds();
    for (Player* watcher : Watchers()) {
        end.lUserScore = ResultOf(*watcher);
        watcher->Send(MDM_GF_GAME, SUB_S_GAME_END, end);
    }
}

void NiuniuTable::TellScene(Player& to) {
    if (Status() == kFree) return to.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, CommonScene<CMD_S_StatusFree>(to));
    auto scene = CommonScene<CMD_S_StatusPlay>(to);
    scene.cbGameStatus = Status();
    std::ranges::copy(Totals(), scene.lAllJettonScore.begin());
    std::ranges::copy(StakesOf(to), scene.lUserJettonScore.begin());
    scene.lAllJettonScore.back() = scene.lUserJettonScore.back() = SumMoney(Totals());
    to.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, scene);
}

void NiuniuTable::TellFree(Player& to) {
    // The count includes the banker, who stays in the queue during the term.
    to.Send(MDM_GF_GAME, SUB_S_GAME_FREE,
            CMD_S_GameFree{.cbTimeLeave = TimeLeft(), .nListUserCount = static_cast<int32_t>(Queue().size())});
}

void NiuniuTable::TellBetting(Player& to) {
    to.Send(MDM_GF_GAME, SUB_S_GAME_START, CommonStart<CMD_S_GameStart>(to));
}

// Adds the same first area that the constructor passes on, which undoes the shift made in
// OnPlaceJetton.
void NiuniuTable::TellBet(Player& to, const Player& bettor, int area, int64_t amount) {
    to.Send(MDM_GF_GAME, SUB_S_PLACE_JETTON,
            CMD_S_PlaceJetton{.wChairID = bettor.chair,
                              .cbJettonArea = static_cast<uint8_t>(area + ID_TIAN_MEN),
                              .lJettonScore = amount,
                              .bIsAndroid = bettor.IsRobot()});
}

void NiuniuTable::TellApplied(Player& to, const Player& applicant) {
    to.Send(MDM_GF_GAME, SUB_S_APPLY_BANKER,
            CMD_S_ApplyBanker{.wApplyUser = applicant.chair, .dwApplyUserUserID = applicant.account.userId});
}

}  // namespace tidehall::practice
