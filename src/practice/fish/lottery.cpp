/*
 * Keeps each player's lottery progress in the account's FishRecord. FillPool adds to it during a
 * catch's payment, before the record is pushed; OnDraw has Judge compare it with the chosen grade,
 * then empties it and credits a prize. The constructor builds the grades into the table's config,
 * so players are shown the same list that OnDraw draws from.
 */
#include "practice/fish/lottery.h"

#include "base/checked.h"
#include "practice/account/accounts.h"
#include "practice/fish/daily.h"

namespace tidehall::practice {
namespace {

using Member = CMD_S_UpdateUserFishInfo;

// kNone has to stay 0, since OnDraw tests the result as a condition. The other values go to the
// client as they are.
enum Refusal : uint8_t { kNone, kNoDrawsLeft, kFishMissing, kPointsMissing, kUnknownLevel };

constexpr int kFishForADraw = 5;
constexpr uint8_t kDrawsADay = 20;
// A reward fish adds a point to the pool for so much of the gold that it pays.
constexpr int kGoldForAPoint = 10;

struct Level {
    int32_t points;
    // The smallest prize of each kind.
    int32_t gold, diamonds, phoneCredit;
};

constexpr Level kLevels[] = {{0, 200, 1, 1},           {5'000, 2'500, 5, 2},        {20'000, 10'000, 15, 5},
                             {80'000, 40'000, 50, 10}, {320'000, 160'000, 150, 30}, {1'200'000, 600'000, 500, 100}};

// The order matters, as a draw is announced by its index alone. The second level gives 2 phone
// credit, 10 or 5 diamonds, or 12,500, 5,000 or 2,500 gold.
LotteryParamTrans GradeOf(const Level& level) {
    const ScoreParm prizes[] = {
        {.eType = ScoreType::TelFare, .iScore = level.phoneCredit},
        {.eType = ScoreType::Diamond, .iScore = 2 * level.diamonds},
        {.eType = ScoreType::Diamond, .iScore = level.diamonds},
        {.eType = ScoreType::Gold, .iScore = 5 * level.gold},
        {.eType = ScoreType::Gold, .iScore = 2 * level.gold},
        {.eType = ScoreType::Gold, .iScore = level.gold},
    };
    LotteryParamTrans grade{.Size = std::size(prizes), .NeedFishCnt = kFishForADraw, .NeedFishPoint = level.points};
    std::ranges::copy(prizes, grade.ScoreParms.begin());
    return grade;
}

Asset AssetOf(ScoreType type) {
    return type == ScoreType::Gold ? Asset::Gold : type == ScoreType::Diamond ? Asset::Diamonds : Asset::PhoneCredit;
}

// The missing grade is ruled out first, because the later checks read it. When several conditions
// fail, the player hears of the first.
Refusal Judge(const tagUserLottery& progress, const LotteryParamTrans* grade) {
    if (!grade) return kUnknownLevel;
    if (progress.byCurCnt >= progress.byMaxCnt) return kNoDrawsLeft;
    if (progress.byFishCnt < grade->NeedFishCnt) return kFishMissing;
    return progress.FishPoint < grade->NeedFishPoint ? kPointsMissing : kNone;
}

void FillPool(Catch& caught) {
    if (!caught.isKill || !IsRewardFish(caught.kind) || caught.player.IsRobot()) return;
    tagUserLottery& progress = caught.player.account.State<FishRecord>().lottery;
    ++progress.byFishCnt;
    // A catch of 1,250 gold adds 125 points; one of 9 adds none, though the fish still counts. The
    // award is not included.
    progress.FishPoint = Saturate<int32_t>(progress.FishPoint + caught.gold / kGoldForAPoint);
    // Pay pushes the record for this bit, so nothing is sent here.
    caught.recordMask |= Member::kLottery;
}

}  // namespace

Lottery::Lottery(FishTable& table) : m_table(table) {
    for (const Level& level : kLevels) table.config.vALotteryParamTrans.push_back(GradeOf(level));
    table.On(this, MDM_GF_GAME, SUB_C_LOTTERY, &Lottery::OnDraw);
    table.OnCatch.Add(this, &FillPool);
    table.OnSeated.Add(this, [](Player& player) {
        tagUserLottery& progress = player.account.State<FishRecord>().lottery;
        // A new day clears only the draws used: fish and points carry over.
        if (IsNewDayFor<Lottery>(player.account)) progress.byCurCnt = 0;
        progress.byMaxCnt = kDrawsADay;
    });
}

void Lottery::OnDraw(Player& player, const CMD_C_Lottery& draw) {
    tagUserLottery& progress = player.account.State<FishRecord>().lottery;
    const LotteryParamTrans* grade = At(m_table.config.vALotteryParamTrans, draw.Level);
    if (const Refusal refusal = Judge(progress, grade)) {
        return player.Send(MDM_GF_GAME, SUB_S_LOTTERY_ERROR, CMD_S_LotteryError{.byErr = refusal});
    }

    // The upper bound is exclusive, so the index runs from 0 to 5.
    const auto index = static_cast<uint8_t>(m_table.Rng().Range(0, grade->Size));
    const ScoreParm& prize = grade->ScoreParms[index];
    progress.byFishCnt = 0;
    // The whole pool goes, whatever the level asks: 30,000 points spent on the 5,000 level leave
    // none.
    progress.FishPoint = 0;
    ++progress.byCurCnt;
    player.account.Credit(AssetOf(prize.eType), prize.iScore);
    // A gold prize has no bit here; the level and index in the broadcast identify it.
    m_table.PushRecord(player, Member::kLottery | Member::kDoScore | Member::kTelFare);
    m_table.Broadcast(MDM_GF_GAME, SUB_S_LOTTERY,
                      CMD_S_Lottery{.wChair = player.chair, .Level = draw.Level, .Index = index});
    m_table.GetServer().Get<Accounts>().Report(player.account, Deed::DrawLottery);
}

}  // namespace tidehall::practice
