/*
 * Checks the rules of a fish room that can be worked out without a scene: where seats appear and
 * how shots are aimed, whether a shot may be fired, how bullets bounce, what a room's
 * configuration answers, and how typed commands become bytes. Most tests walk a table of inputs
 * and expected answers and print the failing input, so a new edge case is one more row. ConfigOf
 * turns a bare list of multipliers into a RoomConfig for the test of cannon levels.
 */
#include <gtest/gtest.h>

#include <set>

#include "fish/session/input/game_cmd.h"
#include "fish/session/players/fire_gate.h"
#include "fish/session/players/seat_rotation.h"
#include "fish/session/room/prop_handlers.h"
#include "fish/session/world/bullet.h"
#include "fish/session/world/outcomes.h"

namespace tidehall {
namespace {

// The positions are indexed by chair. With SelfBottom and own chair 2, chair 0 lands at position 3
// and chair 2 at position 1, while chairs 0 and 1 see the seats unchanged.
TEST(SeatRotation, PutsTheOwnSeatAtTheBottom) {
    const struct {
        SeatOrder order;
        int own;
        std::array<int, 4> positions;
    } cases[] = {
        {SeatOrder::SelfBottom, 0, {0, 1, 2, 3}}, {SeatOrder::SelfBottom, 1, {0, 1, 2, 3}},
        {SeatOrder::SelfBottom, 2, {3, 2, 1, 0}}, {SeatOrder::SelfBottom, 3, {3, 2, 1, 0}},
        {SeatOrder::SelfFirst, 1, {1, 0, 3, 2}},  {SeatOrder::SelfFirst, 2, {2, 3, 0, 1}},
        {SeatOrder::SelfFirst, 3, {3, 2, 1, 0}},  {SeatOrder::Normal, 2, {0, 1, 2, 3}},
    };
    for (const auto& c : cases) {
        for (int chair = 0; chair < 4; ++chair) {
            EXPECT_EQ(PositionOfChair(chair, MirrorFor(c.own, c.order)), c.positions[chair]) << c.own << " " << chair;
        }
    }
    // The mirror of a top chair keeps x and turns y over: 100 becomes 540, the two adding up to
    // 640.
    EXPECT_EQ(MirrorFor(2).Point({100, 100, 0}), Vec3(100, 540, 0));
    // Chairs outside 0 to 3 get -1, so a caller has to test for it before using the result as an
    // index.
    EXPECT_EQ(PositionOfChair(4, {}), -1);
    EXPECT_EQ(PositionOfChair(-1, {}), -1);
}

// A player on a top chair sees the sea upside down. The angle sent must mean the mirrored shot to everyone else.
TEST(Aim, AnAngleMeansTheSameShotOnEveryScreen) {
    for (int chair = 0; chair < 4; ++chair) {
        for (const Vec2& way : {Vec2(3, 4), Vec2(-5, 1), Vec2(0, 2), Vec2(4, -0.5)}) {
            const SeatMirror own = MirrorFor(chair);
            // The sender aims from the position on its own screen, while the receiver below
            // rebuilds the shot from the chair number without that mirror. Both must end in the
            // same direction.
            const Aim sent = AimAlong(PositionOfChair(chair, own), way);
            EXPECT_GE(sent.angle, 0);
            const Vec3 seen = AimAtAngle(chair, sent.angle).dir;
            EXPECT_LT(glm::distance(seen, own.Direction(Vec3(glm::normalize(way), 0))), 1e-5) << chair;
        }
    }
    // Neither a zero vector nor a NaN angle has a direction to normalise, so both fall back to
    // straight up.
    EXPECT_EQ(AimAlong(0, {0, 0}).dir, Vec3(0, 1, 0));
    EXPECT_EQ(AimAtAngle(0, NAN).dir, Vec3(0, 1, 0));
}

TEST(FireGate, TestsAngleThenBulletsThenMoney) {
    using enum FireVerdict;
    // The order shows in rows that break several rules: 259 degrees with 25 of 25 bullets and no
    // money is BadAngle, and the same at 0 degrees is TooManyBullets. Angles wrap, so 270 passes
    // as -90, while 259 is -101 and lies outside the 100 allowed to either side. The last row
    // needs 64-bit money: cut to 32 unsigned bits, the price of 5'000'000'000 would be 705'032'704
    // and the shot would pass.
    const std::pair<ShotAttempt, FireVerdict> cases[] = {
        {{100, 0, 25, 10, 10}, Fire},
        {{-100, 0, 25, 10, 10}, Fire},
        {{270, 0, 25, 10, 10}, Fire},
        {{100.5f, 0, 25, 10, 10}, BadAngle},
        {{259, 25, 25, 0, 10}, BadAngle},
        {{0, 24, 25, 10, 10}, Fire},
        {{0, 25, 25, 0, 10}, TooManyBullets},
        {{0, 0, 25, 9, 10}, NoMoney},
        {{0, 0, 25, 4'000'000'000, 5'000'000'000}, NoMoney},
    };
    for (const auto& [shot, verdict] : cases) EXPECT_EQ(JudgeShot(shot), verdict) << shot.angle << " " << shot.money;
}

// A direction turns only if it leads outwards. The bullet at x = -5 that already flies right keeps
// its way, or it would flip again on every step and stick to the edge. In a corner one call turns
// one axis: (-1, -1) becomes (1, -1), and the next call makes it (1, 1).
TEST(Bounce, TurnsAtOneEdgeAndOnlyOnTheWayOut) {
    const Rect range{{0, 0}, {100, 50}};
    const struct {
        Vec2 point, dir, after;
    } cases[] = {
        {{50, 25}, {1, 1}, {1, 1}},    {{0, 25}, {-1, 2}, {1, 2}},  {{101, 25}, {1, 2}, {-1, 2}},
        {{50, 0}, {0, -1}, {0, 1}},    {{50, 50}, {2, 1}, {2, -1}}, {{-5, 25}, {1, 0}, {1, 0}},
        {{-1, -1}, {-1, -1}, {1, -1}}, {{-1, -1}, {1, -1}, {1, 1}},
    };
    for (const auto& c : cases) EXPECT_EQ(Bounce(c.point, c.dir, range), c.after) << c.point.x << " " << c.point.y;
}

// A level is the multiplier's place in the list, counted from 0, because the size is read before
// the row is added. The lowest and highest arguments are levels too, not multipliers.
RoomConfig ConfigOf(std::initializer_list<int> multipliers, int lowest, int highest) {
    CMD_S_GameConfig record{.iMaxLel = highest, .iMinLel = lowest};
    for (const int mul : multipliers)
        record.vACP.push_back({.iLevel = static_cast<int>(record.vACP.size()), .iMul = mul});
    return RoomConfig(record);
}

TEST(RoomConfig, FitsTheCannonToTheMoney) {
    const RoomConfig config = ConfigOf({1, 10, 20, 50, 100, 200, 500}, 1, 5);
    // The best level is the one with the largest multiplier within the limit, held between levels
    // 1 and 5. So 99 gives level 3 (50), 5 is raised to level 1 although that costs 10, and 9999
    // stops at level 5 although level 6 exists.
    for (const auto& [limit, level] : {std::pair(120, 4), {100, 4}, {99, 3}, {5, 1}, {-3, 1}, {9999, 5}}) {
        EXPECT_EQ(config.AutoSuit(limit), level) << limit;
    }
    // An unknown multiplier answers level 0 and an unknown level answers multiplier 1. If a
    // multiplier occurs twice, the later level wins.
    EXPECT_EQ(config.GetCannonLv(30), 0);
    EXPECT_EQ(config.GetCannonMulriple(7), 1);
    EXPECT_EQ(config.GetCannonMulriple(-1), 1);
    EXPECT_EQ(ConfigOf({1, 10, 10}, 0, 2).GetCannonLv(10), 2);
}

TEST(RoomConfig, TrustsNoIndexOrCount) {
    CMD_S_GameConfig record;
    record.vALotteryParamTrans.resize(1);
    // The negative count adds no fish, and the huge one is cut to MaxFishCount instead of being
    // used as a size.
    record.vASP.emplace_back().mSceneFishPramAry = {{.FishType = 1, .Count = -4}, {.FishType = 2, .Count = INT32_MAX}};
    const RoomConfig config(record);
    EXPECT_NE(config.GetLotteryPrize(0, 9), nullptr);
    EXPECT_EQ(config.GetLotteryPrize(0, 10), nullptr);
    EXPECT_EQ(config.GetLotteryPrize(1, 0), nullptr);
    EXPECT_EQ(config.GetPropCost(FishPropType::PropCnt), 0);
    EXPECT_EQ(config.TideKinds(SceneKind(0)), std::vector(MaxFishCount, FishType(2)));
    EXPECT_TRUE(config.TideKinds(SceneKind(-1)).empty());
}

TEST(FishRules, VipLevelsBeginAtTheirThresholds) {
    // A threshold belongs to the level it opens: 599 is still level 0 and 600 is level 1.
    for (const auto& [experience, level] : {std::pair(-1, 0), {599, 0}, {600, 1}, {9'999'999, 8}, {10'000'000, 9}}) {
        EXPECT_EQ(VipLevelOfExperience(experience), level) << experience;
    }
}

TEST(FishRules, RicherFishDropMoreCoins) {
    for (const auto& [multiple, fewest, most] :
         {std::tuple(5, 2, 5), {6, 4, 6}, {25, 5, 8}, {100, 8, 10}, {101, 10, 15}}) {
        // The draws are random, so the test collects 200 of them and compares the ends of the
        // range. The widest row has six values, so missing an end would be very unlikely if they
        // are drawn evenly.
        std::set<int> drawn;
        for (int i = 0; i < 200; ++i) drawn.insert(GetDropGlod(multiple));
        EXPECT_EQ(*drawn.begin(), fewest) << multiple;
        EXPECT_EQ(*drawn.rbegin(), most) << multiple;
    }
    DestroySingletions();
}

TEST(FishRules, AButtonShowsItsFirstRepeatWhoeverUsesTheProp) {
    using enum FishPropType;
    EXPECT_EQ(EffectOfProp(PropForzen, true, {}), ButtonEffect::Freeze);
    EXPECT_EQ(EffectOfProp(PropCrazy, false, {}), std::nullopt);
    // AutoUse alone shows AutoLock even with false as the second argument, but AutoUse with isAuto
    // already set shows nothing.
    EXPECT_EQ(EffectOfProp(PropLock, false, {.AutoUse = true}), ButtonEffect::AutoLock);
    EXPECT_EQ(EffectOfProp(PropCrazy, true, {.AutoUse = true, .isAuto = true}), std::nullopt);
    EXPECT_EQ(EffectOfProp(PropCall, true, {}), std::nullopt);
}

TEST(GameCMD, KnowsTwoCommands) {
    // A command is two 32-bit numbers with the low byte first: the command's code, then the typed
    // number.
    EXPECT_EQ(ByteArray(*ParseTestCommand("yuchao 3")), (Bytes{1, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(ByteArray(*ParseTestCommand("yu 17")), (Bytes{2, 0, 0, 0, 17, 0, 0, 0}));
    for (const char* line : {"", "yu", "yu x", "fish 3"}) EXPECT_FALSE(ParseTestCommand(line)) << line;
}

}  // namespace
}  // namespace tidehall
