/*
 * Checks the rules behind the commerce windows: shop, VIP, month card, redeem codes, mail, sign-in
 * and exchange. Nearly all are functions that turn a server message into texts, rows or goods, so
 * a test fills just the fields that matter and leaves the rest at their defaults. Many amounts lie
 * beyond 32 bits on purpose, to catch a sum or conversion done too narrowly. Only the exchange
 * tests need a fixture, for a controlled clock and for singletons that must not outlive a test.
 */
#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/singletion.h"
#include "hall/commerce/common/yuan.h"
#include "hall/commerce/exchange/exchange_rules.h"
#include "hall/commerce/mail/mail_list.h"
#include "hall/commerce/month_card/month_card_rules.h"
#include "hall/commerce/redeem/redeem_rules.h"
#include "hall/commerce/shop/shop_rules.h"
#include "hall/commerce/sign_in/sign_in_rules.h"
#include "hall/commerce/vip/vip_strip.h"

namespace tidehall {
namespace {

using enum GoodsType;
using Goods = std::vector<GoodsData>;

TEST(ShopRules, YuanIsExactWithoutTrailingZeros) {
    // Amounts are in hundredths of a yuan: 650 is 6.5 and 5 is 0.05. The sign must survive even
    // when the whole part is zero, as in -0.5.
    const std::pair<int64_t, const char*> cases[] = {{0, "0"},     {5, "0.05"},  {600, "6"},
                                                     {650, "6.5"}, {1000, "10"}, {-50, "-0.5"}};
    for (const auto& [fen, text] : cases) EXPECT_EQ(YuanText(fen), text);
}

TEST(ShopRules, GoldAndDiamondsReadTheirFlagsOppositeWays) {
    CMD_GP_ShopProperty shop;
    CMD_GP_Shop_GamerMessage flags;
    // Slots 0 to 5 hold gold and 6 and 7 diamonds, while the flag is 0 on even slots and 1 on odd
    // ones. Row 0 of either type therefore has flag 0 and row 1 has flag 1.
    for (int slot = 0; slot < 8; ++slot) {
        const int type = slot < 6 ? 1 : 2;
        shop.arrvShopItem.push_back({.llExchangeNumber = 100, .llFirstAwardNumber = 10, .nShopItemType = type});
        flags.arrvShopItemTypeFlag[slot] = type;
        flags.arrvShopItemIsFirstAward[slot] = slot % 2;
    }
    const auto look = [&](PackType type, int row) {
        const GoldDiamondData pack = PackRows(shop, flags, type).at(row);
        return std::pair<int, bool>(pack.Amount(), pack.showsBadge);
    };
    // The first award of 10 is added for gold when the flag is 1 and for diamonds when it is 0.
    // The badge goes with flag 0 for both.
    EXPECT_EQ(look(PackType::Gold, 0), std::pair(100, true));
    EXPECT_EQ(look(PackType::Gold, 1), std::pair(110, false));
    EXPECT_EQ(look(PackType::Diamonds, 0), std::pair(110, true));
    EXPECT_EQ(look(PackType::Diamonds, 1), std::pair(100, false));

    // The last of these have their flags beyond the arrays.
    shop.arrvShopItem.assign(MaxCount_ItemShop, {.nShopItemType = 2});
    // Packs without a flag still get a row; none is dropped and nothing is read past the arrays.
    EXPECT_EQ(PackRows(shop, flags, PackType::Diamonds).size(), shop.arrvShopItem.size());
}

TEST(ShopRules, QuantityStaysWithinItsLimits) {
    // The range is 1 to 999. Text that is not a number counts as 1, as do zero and negative
    // numbers.
    const std::pair<const char*, int> cases[] = {{"", 1}, {"x", 1}, {"-4", 1}, {"0", 1}, {"37", 37}, {"1000", 999}};
    for (const auto& [text, quantity] : cases) EXPECT_EQ(PropQuantity(text), quantity) << text;
}

TEST(VipRules, ProgressOnTheWayAndAtTheTop) {
    // 200,000 less 123,456 leaves 76,544 hundredths, shown as 765 whole yuan. The level of 77 is
    // cut to 9.
    const auto way =
        VipProgress::Of({.nGame_CommingVIP = 77, .llGame_CommingVIPMoney = 200'000, .llGame_GetSelfMoney = 123'456});
    EXPECT_EQ(std::tie(way.yuanToGo, way.caption, way.nextLevel), std::tuple(765, "1234.56/2000", 9));
    // Equal amounts mean the top is reached: nothing to go, a full bar and a fixed caption.
    const auto top = VipProgress::Of({.llGame_CommingVIPMoney = 500, .llGame_GetSelfMoney = 500});
    EXPECT_EQ(std::tie(top.yuanToGo, top.caption, top.fraction), std::tuple(0, "已经达到最大vip等级", 1));
}

TEST(MonthCardRules, TimeLeftIsInUnixSeconds) {
    constexpr int64_t kNow = 1'800'000'000;
    // The two largest units are shown and the rest dropped, so 29 hours and 59 seconds read as 1
    // day 5 hours. Less than a minute counts as no card, and so does an expiry already past.
    const std::pair<int64_t, const char*> cases[] = {{29 * 3600 + 59, "贵族倒计时：1天5小时"},
                                                     {5 * 3600 + 7 * 60, "贵族倒计时：5小时7分钟"},
                                                     {60, "贵族倒计时：1分钟"},
                                                     {30, "无月卡"},
                                                     {-90'000, "无月卡"}};
    for (const auto& [left, text] : cases) EXPECT_EQ(CountDownText({.n_TimeDataline = kNow + left}, kNow), text);
}

TEST(RedeemRules, LengthCountsChineseTwiceAndSkinsShowTheirTime) {
    // The limit is 15 units, with a Chinese character counting as two: seven make 14 and pass,
    // eight make 16 and fail.
    EXPECT_EQ(RedeemCodeFault("ABCDEFGHIJKLMNO"), "");
    EXPECT_EQ(RedeemCodeFault("一二三四五六七"), "");
    EXPECT_EQ(RedeemCodeFault("ABCDEFGHIJKLMNOP"), "兑换码长度过长");
    EXPECT_EQ(RedeemCodeFault("一二三四五六七八"), "兑换码长度过长");

    // Skin times are in seconds: 7300 gives 2 full hours, -1 means permanent, and -2 yields no
    // goods at all.
    EXPECT_EQ(RedeemedGoods({.llGoldCnt = 5'000'000'000, .nOneCanonTime = 7300, .nTwoCanonTime = -1}),
              (Goods{{Gold, 0, "5000000000"}, {pao, 0, "2小时"}, {pao2, 0, "永久"}}));
    EXPECT_EQ(RedeemedGoods({.nOneCanonTime = -2}), Goods{});
}

TEST(MailRules, OrderIsUnreadThenUntakenThenOlder) {
    // Mail 1 is read and taken, mail 2 is read but not taken, and 3 and 4 are unread, 4 being the
    // older.
    MailList mails({{.wState = 1, .Lookflag = 1, .Recordid = 1, .CollectDate = 1},
                    {.Lookflag = 1, .Recordid = 2, .CollectDate = 2},
                    {.Recordid = 3, .CollectDate = 9},
                    {.Recordid = 4, .CollectDate = 5}});
    const auto order = [&] {
        std::string ids;
        for (const MailRow& mail : mails.Rows()) ids += std::to_string(mail.Recordid);
        return ids;
    };
    EXPECT_EQ(order(), "4321");
    mails.MarkRead(4);
    // Once read, mail 4 joins mail 2 among the untaken and goes behind it, because its date of 5
    // is later than 2.
    EXPECT_EQ(order(), "3241");
    // Marking fails for a mail already taken and for an unknown id.
    EXPECT_FALSE(mails.MarkTaken(1) || mails.MarkTaken(77));
}

TEST(MailRules, TakeAllSumsOnlyWhatItHasTaken) {
    const MailList before({{.wState = 1, .Recordid = 1, .SwapGold = 7}, {.Recordid = 2, .SwapGold = 4'000'000'000}});
    // Mail 1 was taken before and mail 4 is still untaken, so neither counts. Mail 3 counts
    // although the earlier list did not have it, making 4 + 1 billion gold.
    EXPECT_EQ(before.TakenBy({{.wState = 1, .Recordid = 1, .SwapGold = 7},
                              {.wState = 1, .Recordid = 2, .SwapGold = 4'000'000'000},
                              {.wState = 1, .Recordid = 3, .SwapGold = 1'000'000'000, .SwapDiamond = 2},
                              {.Recordid = 4, .SwapYuLei = 1}}),
              (Goods{{Gold, 5'000'000'000}, {Diamond, 2}}));
}

TEST(MailRules, AttachmentsWhoseSumWrapsAreStillThere) {
    // Added in 32 bits these two amounts give 0, which would look like a mail without attachments
    // and let it be deleted. Each amount has to be tested on its own.
    const MailRow mail{.Lookflag = 1, .Recordid = 1, .SwapGold = 0xFFFF'FFFF, .SwapDiamond = 1};
    const MailList mails({mail});
    EXPECT_TRUE(mails.Allows(MailOperation::TakeAll));
    EXPECT_FALSE(mails.Allows(MailOperation::DeleteAll));
    EXPECT_EQ(Attachments(mail), (Goods{{Gold, 0xFFFF'FFFF}, {Diamond, 1}}));
}

TEST(SignInRules, StreakIsTheLongestRunUpToToday) {
    // Bit 0 is day 1. The first case has days 1 to 3 and 5 to 6 signed, so the longest run is 3,
    // not the current 2. Days after today do not count, and a today outside 1 to 7 gives 0.
    const std::tuple<uint32_t, uint8_t, int> cases[] = {
        {0b0110111, 6, 3}, {0b1111111, 7, 7}, {0b1111111, 1, 1}, {0b1111111, 8, 0}, {0b1, 0, 0}};
    for (const auto& [days, today, streak] : cases) {
        // The plus sign turns the byte into an int, which would otherwise be printed as a
        // character.
        EXPECT_EQ(GetContinsMaxDat({.dwAllSignInfo = days, .cbToday = today}), streak) << days << " on " << +today;
    }
}

TEST(SignInRules, OpenedBoxReadsBackAsItself) {
    using enum BoxState;
    CMD_GP_S_AllSignInfo state{.dwAllSignInfo = 0b11111, .cbToday = 6};
    const auto boxes = [&] { return std::array{StateOfBox(state, 0), StateOfBox(state, 1), StateOfBox(state, 2)}; };
    // Writes into the same message that StateOfBox reads, so the window can show the box as opened
    // without a new reply.
    MarkBoxOpened(state, 1);
    EXPECT_EQ(boxes(), (std::array{Ready, Opened, NotReached}));
    // An opened mark outweighs the day count: box 2 goes from NotReached to Opened with no further
    // day signed.
    state.cAwardNum = {u'3', u'0'};
    EXPECT_EQ(boxes(), (std::array{Ready, Opened, Opened}));
}

TEST(SignInRules, VipMultipleAppliesFromTheRowsLevel) {
    // The multiples are indexed by VIP level and the row asks for level 2. Level 1 gets the plain
    // amount, level 3 gets four times it, and level 99, with no entry, falls back to the plain
    // amount.
    SignConfigDataInfo table{.AllVipMultipleData = {1, 2, 3, 4}};
    table.AllSignConfigItem[0] = {.RewardType = eSignRewardType::Gold, .RewardCnt = 1'000'000'000, .VipLeve = 2};
    EXPECT_EQ(RewardOfDay(table, 0, 1), (GoodsData{Gold, 1'000'000'000}));
    EXPECT_EQ(RewardOfDay(table, 0, 3), (GoodsData{Gold, 4'000'000'000}));
    EXPECT_EQ(RewardOfDay(table, 0, 99), (GoodsData{Gold, 1'000'000'000}));
    EXPECT_EQ(RewardOfDay(table, -1, 3), GoodsData{});
}

class ExchangeRules : public testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so the singletons go while the clock still
    // exists.
    void TearDown() override { DestroySingletions(); }

    VirtualClock clock;
};

TEST_F(ExchangeRules, RowIsConfirmedWithItsOwnPriceAndName) {
    // Prices and types are parallel arrays, and unusable slots are left out. The first row kept
    // comes from slot 1, so it must carry price 11 and not the 0 of the dropped slot before it.
    const auto rows = PrizeRows({.dw_Exchange_Gold = {0, 11, 22, 33, 44}, .n_Exchange_Type = {0, 6, 1, 999, 2}});
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(ExchangeQuestion(rows[0]),
              "确定是否要兑换：     <color=#FF0000FF>5枚鱼雷</color>\n消耗：     <color=#FF0000FF>11海洋之心</color>");
}

TEST_F(ExchangeRules, RecordsAreInLocalTimeAndSkipUnknownPrizes) {
    const auto halfPastMidnight = static_cast<uint32_t>(clock.UnixSeconds() + 14 * 3600 + 1800);
    CMD_GP_Exchange_RecordList list;
    list.record[0] = {.w_Exchange_Item = 99, .dw_Exchange_Time = 1, .c_Exchange_Code = "UNKNOWN"};
    list.record[1] = {.w_Exchange_Item = 4, .dw_Exchange_Time = halfPastMidnight};
    const auto rows = RecordRows(list);
    ASSERT_EQ(rows.size(), 1u);
    // Half past midnight reads 12:30, since the hour is on a twelve-hour dial, and the date is
    // already the next local day. The unknown prize ahead of it is skipped without ending the
    // list.
    EXPECT_EQ(rows[0].Time.DateText() + " " + rows[0].TimeText(), "2026-12-27 12:30");
    // This record has no code, so there is nothing to copy.
    EXPECT_FALSE(rows[0].canCopy);

    // A time of 0 marks the end of the list, so the filled record behind it is not read.
    list.record[0].dw_Exchange_Time = 0;
    EXPECT_TRUE(RecordRows(list).empty());
}

}  // namespace
}  // namespace tidehall
