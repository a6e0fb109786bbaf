/*
 * Checks the two halves of the lucky draw: the strip of cards that runs past and stops on the
 * drawn prize, and the conversion of the server's table into prizes. The strip is driven frame by
 * frame with Start, then SetDrawn, then Step until it reports a landing.
 */
#include <gtest/gtest.h>

#include "hall/commerce/lucky_draw/lucky_prize.h"
#include "hall/commerce/lucky_draw/prize_strip.h"

namespace tidehall {
namespace {

// Whether it lands within that many frames.
bool Lands(PrizeStrip& strip, float frameSeconds, int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        if (strip.Step(frameSeconds).landed) return true;
    }
    return false;
}

TEST(PrizeStrip, LandsOnTheDrawnPrizeAtAnyFrameRate) {
    // At 3 frames a second one step covers far more ground than at 144, so a stop found by
    // overshooting would miss the centre.
    for (const float frameSeconds : {1.f / 144, 1.f / 40, 1.f / 7, 1.f / 3}) {
        PrizeStrip strip(6);
        strip.SetPrizeCount(4);
        // One strip serves all three draws, so Start has to clear what the previous landing left
        // behind.
        for (const size_t drawn : {2, 0, 3}) {
            strip.Start();
            strip.SetDrawn(drawn);
            ASSERT_TRUE(Lands(strip, frameSeconds, 1000)) << frameSeconds;
            for (const PrizeStrip::Card& card : strip.Cards()) {
                // Works both ways: the drawn prize stands at exactly 0, and no other card shows
                // it, although six cards share four prizes.
                EXPECT_EQ(card.prize == drawn, card.x == 0) << frameSeconds << " at " << card.x;
            }
        }
    }
}

TEST(PrizeStrip, RunsOnUntilThePrizeIsKnown) {
    PrizeStrip strip(6);
    strip.SetPrizeCount(1);
    strip.Start();
    // That is 25 seconds without a result; once it is known, 2.5 seconds are enough to land.
    EXPECT_FALSE(Lands(strip, 0.025f, 1000));
    strip.SetDrawn(0);
    EXPECT_TRUE(Lands(strip, 0.025f, 100));
}

TEST(LuckyPrizes, PicturesTextsAndCountsAreChecked) {
    // The count of 500 exceeds the arrays and is cut to their size. Unknown values become no goods
    // and no tag.
    CMD_GP_LotteryData_return table{.nType = {1, 3, 77}, .nNum = {10, 9}, .nGoodType = {5, 5, -3}, .nTotalCount = 500};
    table.szLotteryDetail[0] = "召唤道具十个";
    const std::vector<LuckyPrize> prizes = PrizesOf(table);
    ASSERT_EQ(prizes.size(), table.nType.size());
    EXPECT_EQ(prizes[0].goods, (GoodsData{GoodsType::Summon, 0, "召唤道具"}));
    EXPECT_TRUE(prizes[0].picture.ends_with("prize_0"));
    EXPECT_TRUE(prizes[1].picture.ends_with("prize_5"));
    EXPECT_EQ(prizes[1].rank, PrizeRank::Best);
    EXPECT_EQ(prizes[2].goods.type, GoodsType::None);
    EXPECT_EQ(prizes[2].TagPicture(), "");
}

}  // namespace
}  // namespace tidehall
