/*
 * Checks the slot game's betting, banner and wire rules by calling pure functions with fixed
 * values and comparing the results, so no scene or server is involved. A bet is written as lines,
 * multiple and stake per line, the stake being the multiple times a base amount.
 */
#include "games/hundred/slot/slot_rules.h"

#include <gtest/gtest.h>

#include "net/protocol/games/fruit_slot.h"

namespace tidehall::slot {
namespace {

// The structs are read straight from message bytes, so a field added, removed or resized stops the
// build here instead of shifting every later field at run time.
static_assert(kWireSize<CMD_C_StartGame> == 10);
static_assert(kWireSize<CMD_S_StatusPlay> == 24);
static_assert(kWireSize<CMD_S_StartGame_End> == 109);

TEST(SlotRules, TheBetButtonsStayWithinTheGold) {
    // For HighestBet, 40,000 gold at base 1000 gives nine lines at multiple 4, since 9 x 4000 is
    // 36,000 while multiple 5 would need 45,000. With 8999 gold not even multiple 1 fits, and the
    // multiple is 0. A base of 0 also gives 0, and the last HighestBet row needs a stake wider
    // than 32 bits.
    const std::pair<Bet, Bet> cases[] = {
        {WithNextLine({4, 1, 1000}, 5000), {5, 1, 1000}},
        {WithNextLine({5, 1, 1000}, 5000), {5, 1, 1000}},
        {WithNextLine({1, 3, 3000}, 6000), {2, 3, 3000}},
        {WithNextLine({9, 1, 1000}, 0), {1, 1, 1000}},
        {HighestBet(40'000, 1000), {9, 4, 4000}},
        {HighestBet(8999, 1000), {9, 0, 0}},
        {HighestBet(1'000'000, 0), {9, 0, 0}},
        {HighestBet(INT64_MAX, 3'000'000'000), {9, 9, 27'000'000'000}},
        {WithNextMultiple({2, 3, 3000}, 6000, 1000), {2, 4, 4000}},
        {WithNextMultiple({2, 4, 4000}, 6000, 1000), {2, 1, 1000}},
        {WithNextMultiple({1, 9, 9000}, 99'000, 1000), {1, 1, 1000}},
    };
    for (size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(cases[i].first, cases[i].second) << "case " << i;
}

TEST(SlotRules, TheMultiplesChooseTheBanner) {
    // Both limits are inclusive: 25 is still small and 100 still mega. Mega ranks below Big here,
    // and a multiple of 0 has no banner.
    EXPECT_EQ(WinTypeOf(0), std::nullopt);
    EXPECT_EQ(WinTypeOf(25), WinType::Win_Small);
    EXPECT_EQ(WinTypeOf(26), WinType::Win_Mega);
    EXPECT_EQ(WinTypeOf(100), WinType::Win_Mega);
    EXPECT_EQ(WinTypeOf(101), WinType::Win_Big);
}

TEST(SlotRules, TheGridIsSentReelByReel) {
    Bytes bytes(109);
    // Each grid byte holds its own position, so a cell's value tells where it was read from. Reel
    // r, row k comes from byte 3r + k, which puts 3, 4, 5 in reel 1.
    for (uint8_t i = 0; i < 15; ++i) bytes[i] = i;
    const ReelGrid grid = Deserialize<CMD_S_StartGame_End>(bytes).cbTableCardArray;
    EXPECT_EQ(grid[1], (Column{3, 4, 5}));
    EXPECT_EQ(grid[4], (Column{12, 13, 14}));
}

}  // namespace
}  // namespace tidehall::slot
