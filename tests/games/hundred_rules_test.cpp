/*
 * Checks rules of the hundred-player games that need no scene: money arithmetic at its limits,
 * places in the banker queue, fallbacks for odd values, and the planned run of lights. The run is
 * random, so its test checks bounds and step order over many plans from one fixed seed.
 */
#include <gtest/gtest.h>

#include "base/checked.h"
#include "games/hundred/car/light_chase.h"
#include "games/hundred/common/round_bets.h"
#include "games/hundred/niuniu/niuniu_rules.h"
#include "games/table/banker_queue.h"
#include "net/protocol/games/car_race.h"

namespace tidehall {
namespace {

TEST(RoundBets, AnAmountFliesAsItsFirstDigitForEachDigitBeyondTheSecond) {
    // 5'000'000 has seven digits, so it gives 5 x (7 - 2) = 25 chips, while 10'000'000 gives only
    // 1 x 6. The largest amount gives 9 x 17 = 153.
    const std::pair<int64_t, int> cases[] = {{-500, 0},   {99, 0},         {100, 1},        {1'000, 2},
                                             {5'000, 10}, {5'000'000, 25}, {10'000'000, 6}, {kMostMoney, 153}};
    for (const auto& [amount, chips] : cases) EXPECT_EQ(ChipCount(amount), chips) << amount;
}

TEST(RoundBets, SumsNeitherWrapNorOverdrawTheBanker) {
    RoundBets bets(2);
    bets.capacity = 12'345'678;
    // The bet is one more than the capacity, which must stop at 0 and not reach -1.
    bets.Add(0, 12'345'679, true);
    EXPECT_EQ(bets.capacity, 0);
    bets.Add(1, kMostMoney, false);
    EXPECT_EQ(bets.OwnTotal(), 12'345'679);
    EXPECT_EQ(bets.total, kMostMoney);
}

TEST(BankerQueue, PlacesMoveUpOnlyWhenSomeoneAheadLeaves) {
    BankerQueue queue;
    // The second 8 is ignored, so it keeps place 1, counted from 0.
    for (const uint32_t who : {7, 8, 9, 8}) queue.Add(who);
    EXPECT_EQ(queue.Size(), 3);
    EXPECT_FALSE(queue.Remove(5));
    EXPECT_TRUE(queue.Remove(9));
    EXPECT_EQ(queue.PlaceOf(8), 1);
    EXPECT_TRUE(queue.Remove(7));
    EXPECT_EQ(queue.PlaceOf(8), 0);
    EXPECT_EQ(queue.PlaceOf(7), std::nullopt);
}

TEST(NiuniuRules, BytesThatAreNoCardShowTheBack) {
    for (const int card : {0x01, 0x1D, 0x3D, 0x4E, 0x4F}) {
        EXPECT_EQ(niuniu::CardPicture(card), "Table/card_" + std::to_string(card));
    }
    for (const int card : {0x00, 0x0E, 0x10, 0x41, 0xFF}) EXPECT_EQ(niuniu::CardPicture(card), "Table/card_0");
}

TEST(NiuniuRules, FiguresAreCutToFit) {
    // Only a 1 counts as a win: the last area has 2, 0 and 1, which makes one in three, or 33.
    const niuniu::tagServerGameRecord rounds[] = {
        {.bWin = {1, 0, 1, 2}}, {.bWin = {1, 0, 1, 0}}, {.bWin = {0, 0, 1, 1}}};
    const int expected[] = {66, 0, 100, 33};
    for (int area = 0; area < niuniu::AREA_COUNT; ++area) EXPECT_EQ(niuniu::WinPercent(rounds, area), expected[area]);
    EXPECT_EQ(niuniu::WinPercent({}, 0), 0);

    EXPECT_EQ(niuniu::ShownTotal(-5), 0);
    EXPECT_EQ(niuniu::ShownTotal(9'999'999'999'999), 9'999'999'999'999);
    EXPECT_EQ(niuniu::ShownTotal(10'000'000'000'000), 0);
}

TEST(LightChase, GoesOneWayFromSlotToSlotAndSlowsToTheWinner) {
    Random random(1);
    int clockwiseRuns = 0;
    for (int run = 0; run < 1600; ++run) {
        const int winner = run % car::kSlotCount;
        const std::vector<car::ChaseStep> steps = car::PlanChase(winner, random);
        ASSERT_GE(steps.size(), 18u);
        ASSERT_LE(steps.size(), 96u);
        ASSERT_EQ(steps.back().slot, winner);
        ASSERT_GE(steps.back().frames, 11);

        // Adding the slot count keeps the remainder from going negative, so a step backwards reads
        // as kSlotCount - 1.
        const int stride = (steps[1].slot - steps[0].slot + car::kSlotCount) % car::kSlotCount;
        ASSERT_TRUE(stride == 1 || stride == car::kSlotCount - 1);
        clockwiseRuns += stride == 1;
        for (size_t i = 1; i < steps.size(); ++i) {
            ASSERT_EQ(steps[i].slot, (steps[i - 1].slot + stride) % car::kSlotCount);
            ASSERT_TRUE(steps[i].frames >= 4 && steps[i].frames <= 12);
        }
    }
    // For a fair choice over 1600 runs the standard deviation is 20, so 100 leaves five of them.
    EXPECT_NEAR(clockwiseRuns, 800, 100);
}

}  // namespace
}  // namespace tidehall
