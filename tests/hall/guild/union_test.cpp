/*
 * Checks the guild rules and the two objects that remember guild state between replies. Creation,
 * gifts, costs and records are functions that return a text, a refusal or an empty result.
 * UnionItems is replaced whole by every reply, whereas UnionRoster merges replies and keeps what
 * it knows until a guild is left.
 */
#include <gtest/gtest.h>

#include "base/checked.h"
#include "hall/guild/union/union_items.h"
#include "hall/guild/union/union_roster.h"

namespace tidehall {
namespace {

// The moment handed to whatever works out expiry, so the results do not depend on the real clock.
constexpr int64_t kNow = 1'798'250'400;

TEST(UnionRules, CreationGivesTheFirstUnmetCondition) {
    // Checks run in the order VIP level, diamonds, name, so the first case fails all three but
    // reports the level. Names are counted in characters, not bytes: eight Chinese ones pass and
    // nine do not. The last balance would be 0 if cut to 32 bits.
    const struct {
        int vip;
        int64_t diamonds;
        const char* name;
        const char* refusal;
    } cases[] = {{2, 0, "", "Vip等级不足！"},           {3, 1999, "", "钻石数量不足！"},
                 {3, 2000, "  ", "公会名称不能为空！"}, {3, 2000, "一二三四五六七八九", "名称最多8个字！"},
                 {3, 2000, "海 风", "包含特殊字符！"},  {3, 2000, "a_b", "包含特殊字符！"},
                 {3, 2000, "一二三四五六七八", ""},     {3, int64_t{1} << 32, "Sea7", ""}};
    for (const auto& c : cases) EXPECT_EQ(CreationRefusal(c.vip, c.diamonds, c.name).value_or(""), c.refusal) << c.name;
}

TEST(UnionRules, AGiftIsCheckedForSenderThenStockThenReceiver) {
    // The request is receiver and count, followed by the sender's own id and the stock. Each of
    // the first two cases breaks two rules and shows which one is reported.
    EXPECT_EQ(GiftRefusal({7, 5}, 7, 0), "不能邮寄给自己！");
    EXPECT_EQ(GiftRefusal({0, 5}, 7, 4), "请先购买足够的鱼雷！");
    EXPECT_EQ(GiftRefusal({0, 5}, 7, 5), "没有邮寄目标！");
    EXPECT_FALSE(GiftRefusal({8, 5}, 7, 5));
}

TEST(UnionRules, OnlyALeaderSeesTheTorpedoAndNobodyASwitchedOffGift) {
    CMD_GP_QueryGuildGift_return reply;
    for (uint8_t type = 0; type < reply.tGiftList.size(); ++type) {
        // Marks types 0, 2 and 4. Type 0 is nevertheless listed for a leader, while 2 and 4 are
        // listed for nobody.
        reply.tGiftList[type] = {.bNullity = type % 2 == 0, .bType = type};
    }
    const auto types = [&](bool forLeader) {
        std::vector<int> listed;
        for (const tagGuildGift& gift : ShopRows(reply, forLeader)) listed.push_back(gift.bType);
        return listed;
    };
    EXPECT_EQ(types(true), (std::vector{0, 1, 3, 5}));
    EXPECT_EQ(types(false), (std::vector{1, 3, 5}));
    EXPECT_EQ(SwitchesOf(reply), (GiftSwitches{true, false, true, false, true, false}));
}

TEST(UnionRules, CountsCostsAndTimesLeft) {
    // The range is 1 to 9999, and text that is not a number gives 1.
    const std::pair<const char*, int> counts[] = {{"12000", 9999}, {"0", 1}, {"-4", 1},
                                                  {"1 2", 1},      {"", 1},  {"15", 15}};
    for (const auto& [text, count] : counts) EXPECT_EQ(GiftCountOf(text), count) << text;

    EXPECT_EQ(CostLine({.llGoodsScore = 500}, 3), "消耗公会贡献值：<color=#3EFF00FF>1500</color>");
    // Twice the largest amount stays at the 64-bit maximum instead of overflowing into a negative
    // cost.
    EXPECT_EQ(CostLine({.bType = 1, .llGoodsScore = kMostMoney}, 2),
              "消耗金币数量：<color=#3EFF00FF>9223372036854775807</color>");

    // Days start at 24 hours and hours at two, both rounded down: 77 hours is 3 days, while 90
    // minutes stays in minutes. A time already past reads as 0.
    const std::pair<int, const char*> minutesLeft[] = {{77 * 60, "3天"}, {24 * 60 - 1, "23小时"}, {120, "2小时"},
                                                       {90, "90分钟"},   {40, "40分钟"},          {-600, "0分钟"}};
    for (const auto& [minutes, text] : minutesLeft) {
        EXPECT_EQ(HoldingText({.bID = 2, .dwCount = static_cast<uint32_t>(kNow + minutes * 60)}, kNow), text);
    }
}

TEST(UnionRules, RecordsAreTrimmedAndPagedWithinBounds) {
    // Slashes are trimmed from the ends and kept inside; lines with nothing left are dropped.
    const CMD_GP_RecordsQuery_return page{.szRecordsDetail = {"//a/b/", "///", " ", "", "c"}};
    EXPECT_EQ(RecordLines(page), (std::vector<std::string>{"a/b", "c"}));

    // Going back from page 1 yields page 1 again, but going forward from the last page yields
    // nothing.
    EXPECT_EQ(TurnedPage(1, false, 3), 1u);
    EXPECT_EQ(TurnedPage(3, false, 3), 2u);
    EXPECT_EQ(TurnedPage(2, true, 3), 3u);
    EXPECT_FALSE(TurnedPage(3, true, 3));
    EXPECT_FALSE(TurnedPage(1, true, 0));
}

TEST(UnionItems, FollowTheLastReplyAndNeverGoBelowNothing) {
    // For bID 0 dwCount is a quantity, for the others an expiry time. An item expiring exactly now
    // is already gone, so just the first and third remain.
    const tagPlayerGift reported[] = {
        {.bID = 0, .dwCount = 3}, {.bID = 1, .dwCount = kNow}, {.bID = 2, .dwCount = kNow + 1}, {.bID = 3}};
    UnionItems items;
    items.Replace(reported, kNow);
    ASSERT_EQ(items.Items().size(), 2u);
    EXPECT_EQ(items.Items()[1].bID, 2);
    items.SpendTorpedoes(1);
    EXPECT_EQ(items.FishTorpedoCount(), 2u);
    // The count is unsigned, so spending more than is held has to stop at 0 or it would wrap to a
    // huge number.
    items.SpendTorpedoes(5);
    EXPECT_EQ(items.FishTorpedoCount(), 0u);

    items.Replace(reported, kNow);
    // A reply holding zero torpedoes must overwrite the earlier three, not be added to them.
    items.Replace(std::array<tagPlayerGift, 1>{}, kNow);
    EXPECT_EQ(items.FishTorpedoCount(), 0u);
}

TEST(UnionRoster, ListsLedGuildsFirstAndForgetsOnlyOnLeaving) {
    constexpr uint32_t kMe = 77;
    UnionRoster roster(kMe);
    const auto listed = [&] {
        std::vector<uint32_t> numbers;
        // Listed gives an empty result past the end, which ends the loop.
        for (int i = 0; roster.Listed(i); ++i) numbers.push_back(roster.Listed(i)->Number());
        return numbers;
    };
    const tagGuildList rows[] = {
        {.dwGuildNumber = 1, .dwGuildLeaderID = 5}, {.dwGuildNumber = 2}, {.dwGuildNumber = 3, .dwGuildLeaderID = kMe}};
    roster.Merge(rows);
    // Guild 3 moves ahead because this player leads it, and guild 2 is left out for having no
    // leader.
    EXPECT_EQ(listed(), (std::vector{3u, 1u}));

    const CMD_GP_QueryGuild_return joined{.dwGuildLeaderID = 6, .dwGuildNumber = 4};
    EXPECT_TRUE(roster.Join(joined));
    EXPECT_FALSE(roster.Join(joined));
    // A joined guild is remembered at once but enters the list with the next Merge, even an empty
    // one.
    EXPECT_EQ(roster.ListedCount(), 2);
    roster.Merge({});
    EXPECT_EQ(listed(), (std::vector{3u, 1u, 4u}));

    // The same guild reported twice is listed once, and as one led by this player it goes to the
    // front.
    for (int reply = 0; reply < 2; ++reply) roster.Found({.dwGuildLeaderID = kMe, .dwGuildNumber = 9});
    roster.Leave(1);
    EXPECT_EQ(listed(), (std::vector{9u, 3u, 4u}));
}

}  // namespace
}  // namespace tidehall
