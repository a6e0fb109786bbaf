#include "practice/games/pai_gow_table.h"

#include <algorithm>

#include "base/checked.h"
#include "practice/room/rooms.h"

namespace tidehall::practice {

using namespace hlzz;

namespace {

constexpr int kEndSeconds = 25;
constexpr int kDieFaces = 6;

// All 32 tiles as their sixteen pairs, the best first.
constexpr Hand kPairs[] = {{0x33, 0x31}, {0x1C, 0x1C}, {0x12, 0x12}, {0x18, 0x18}, {0x14, 0x14}, {0x2A, 0x2A},
                           {0x26, 0x26}, {0x24, 0x24}, {0x1B, 0x1B}, {0x1A, 0x1A}, {0x17, 0x17}, {0x16, 0x16},
                           {0x09, 0x29}, {0x08, 0x48}, {0x07, 0x47}, {0x05, 0x25}};
// The values of the three hands between the pairs and the points, the best first.
constexpr std::pair<int, int> kMixedHands[] = {{9, 12}, {8, 12}, {2, 8}};
// The table positions that each area backs. An area of two is paid only when both agree.
constexpr std::array<std::pair<int, int>, 6> kAreaDoors = {{{1, 1}, {1, 2}, {1, 3}, {2, 2}, {3, 3}, {2, 3}}};

// The supreme pair's tiles are the lowest on their own.
int TileRank(uint8_t tile) {
    const auto pair =
        std::ranges::find_if(kPairs, [=](const Hand& each) { return each[0] == tile || each[1] == tile; });
    return pair == std::begin(kPairs) ? 0 : static_cast<int>(std::end(kPairs) - pair);
}

// The hand's class, and then its best tile.
std::pair<int, int> Strength(const Hand& hand) {
    const std::pair<int, int> values = std::minmax({hand[0] & LOGIC_MASK_VALUE, hand[1] & LOGIC_MASK_VALUE});
    const int bestTile = std::max(TileRank(hand[0]), TileRank(hand[1]));
    int rank = 100;
    for (const Hand& pair : kPairs) {
        if (--rank; std::ranges::is_permutation(pair, hand)) return {rank, bestTile};
    }
    for (const auto& mixed : kMixedHands) {
        if (--rank; mixed == values) return {rank, bestTile};
    }
    return {(values.first + values.second) % 10, bestTile};
}

}  // namespace

void PaiGowTable::AddRoom(Server& server) {
    server.Get<Rooms>().Add<PaiGowTable>(
        {.kind = ERoomStateIng::HLZZ, .name = "欢乐至尊", .chairs = MAX_CHAIR, .robots = 14, .robotGold = 300'000'000});
}

PaiGowTable::PaiGowTable(const TableSetup& setup)
    : BankerTable(setup, {.areas = kAreaDoors.size(),
                          .chips = {100, 1000, 10'000, 100'000, 1'000'000, 5'000'000, 10'000'000}}) {
    On(this, MDM_GF_GAME, hundred::SUB_C_PLACE_JETTON,
       [this](Player& player, const CMD_C_PlaceJetton& bet) { PlaceBet(player, bet.cbJettonArea, bet.lJettonScore); });
    On(this, MDM_GF_GAME, SUB_C_CONTINUEBET, &PaiGowTable::RepeatBets);
    On(this, MDM_GF_GAME, hundred::SUB_C_APPLY_BANKER, &PaiGowTable::Apply);
    On(this, MDM_GF_GAME, hundred::SUB_C_CANCEL_BANKER, &PaiGowTable::Cancel);
}

Hands PaiGowTable::Deal() {
    if (nextDeal) return *std::exchange(nextDeal, std::nullopt);
    std::vector<uint8_t> tiles;
    for (const Hand& pair : kPairs) tiles.insert(tiles.end(), pair.begin(), pair.end());
    Rng().Shuffle(tiles);
    Hands hands;
    for (int hand = 0; hand < kHandCount; ++hand) hands[hand] = {tiles[2 * hand], tiles[2 * hand + 1]};
    return hands;
}

void PaiGowTable::CloseBetting() {
    const Hands byPosition = Deal();
    // A tie goes to the banker.
    const auto wins = [&](int position) { return Strength(byPosition[position]) > Strength(byPosition[0]); };
    Settle([&](const Player&, const Stakes& stakes) {
        int64_t result = 0;
        for (size_t area = 0; area < kAreaDoors.size(); ++area) {
            result += stakes[area] * (wins(kAreaDoors[area].first) + wins(kAreaDoors[area].second) - 1);
        }
        return result;
    });
    m_lastRound = tagServerGameRecord{{}, wins(1), wins(2), wins(3)};
    EnterPhase(hundred::GAME_SCENE_GAME_END, kEndSeconds, {this, &PaiGowTable::BeginFree});

    const int first = Rng().Range(1, kDieFaces + 1), second = Rng().Range(1, kDieFaces + 1);
    CMD_S_GameEnd end{.cbTimeLeave = kEndSeconds,
                      .bcFirstCard = static_cast<uint16_t>(second << 8 | first),
                      .wCurrentBanker = BankerChair(),
                      .lBankerScore = BankerResult(),
                      .nBankerTime = BankerRounds()};
    for (int hand = 0; hand < kHandCount; ++hand)
        end.cbTableCardArray[hand] = byPosition[(first + second + hand) % kHandCount];
    // A client adds the result to another banker's gold, but takes its own as it stands.
    if (Banker() && !Banker()->IsRobot()) PushScore(*Banker());
    for (Player* watcher : Watchers()) {
        end.lUserScore = ResultOf(*watcher);
        watcher->Send(MDM_GF_GAME, hundred::SUB_S_GAME_END, end);
    }
}

template <class Scene>
Scene PaiGowTable::SceneFor(const Player& player) const {
    Scene scene;
    scene.cbTimeLeave = TimeLeft();
    scene.lUserScore = player.account.Gold();
    scene.wBankerUser = BankerChair();
    scene.cbBankerTime = BankerRounds();
    scene.lBankerScore = BankerGold();
    return scene;
}

void PaiGowTable::TellScene(Player& to) {
    if (Status() == kFree) return to.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, SceneFor<CMD_S_StatusFree>(to));
    auto scene = SceneFor<CMD_S_StatusPlay>(to);
    std::ranges::copy(Totals(), scene.lAllJettonScore.begin());
    std::ranges::copy(StakesOf(to), scene.lUserJettonScore.begin());
    to.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, scene);
}

void PaiGowTable::TellFree(Player& to) {
    if (m_lastRound) to.Send(MDM_GF_GAME, SUB_S_SEND_RECORD, *m_lastRound);
    to.Send(MDM_GF_GAME, hundred::SUB_S_GAME_FREE, CMD_S_GameFree{{}, TimeLeft(), BankerChair(), BankerRounds()});
}

void PaiGowTable::TellBetting(Player& to) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_GAME_START,
            CMD_S_GameStart{{}, BankerChair(), BankerGold(), to.account.Gold(), TimeLeft()});
}

void PaiGowTable::TellBet(Player& to, const Player& bettor, int area, int64_t amount) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_PLACE_JETTON,
            CMD_S_PlaceJetton{{}, bettor.chair, static_cast<uint8_t>(area), amount, bettor.IsRobot()});
}

void PaiGowTable::TellRefusal(Player& to, hundred::ccFailType, int area, int64_t amount) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_PLACE_JETTON_FAIL,
            CMD_S_PlaceJettonFail{{}, to.chair, static_cast<uint8_t>(area), amount});
}

uint8_t PaiGowTable::WaitingCount() const {
    return Saturate<uint8_t>(
        std::ranges::count_if(Queue(), [this](const Player* player) { return player != Banker(); }));
}

void PaiGowTable::TellApplied(Player& to, const Player& applicant) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_APPLY_BANKER, CMD_S_ApplyBanker{{}, applicant.chair, WaitingCount()});
}

void PaiGowTable::TellCancelled(Player& to, const Player& applicant) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_CANCEL_BANKER, CMD_S_CancelBanker{{}, applicant.chair, WaitingCount()});
}

void PaiGowTable::TellBanker(Player& to) {
    to.Send(MDM_GF_GAME, hundred::SUB_S_CHANGE_BANKER,
            CMD_S_ChangeBanker{{}, BankerChair(), BankerGold(), WaitingCount()});
}

// Only the first of the two clears an empty seat, and only the second tells where coins fly from.
void PaiGowTable::TellSeats(Player& to) {
    to.Send(MDM_GF_GAME, SUB_S_OCCUPYSEAT, hundred::CMD_S_OccupySeat_result{.wOccupySeatChairIDArray = Seats()});
    to.Send(MDM_GF_GAME, SUB_S_UPDATE_OCCUPYSEAT, hundred::CMD_S_UpdateOccupySeat{.wOccupySeatChairIDArray = Seats()});
}

}  // namespace tidehall::practice
