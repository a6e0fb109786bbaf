// Where the servers put the numbers of records whose neighbouring fields share a width: swapping two of them keeps the
// size, and the practice server would agree with the client on the mistake.
#include <gtest/gtest.h>

#include "net/protocol/counting_bytes.h"
#include "net/protocol/records/custom_user_data.h"
#include "net/protocol/records/fish_play.h"
#include "net/protocol/records/fish_scene.h"
#include "net/protocol/records/fish_user.h"
#include "net/protocol/records/guild.h"
#include "net/protocol/records/lucky_draw.h"
#include "net/protocol/records/mail.h"
#include "net/protocol/records/profile.h"
#include "net/protocol/records/rankings.h"
#include "net/protocol/records/redeem_code.h"
#include "net/protocol/records/shop.h"
#include "net/protocol/records/sign_in.h"
#include "net/protocol/records/vip.h"

namespace tidehall {
namespace {

// Each expected number is a byte position counted from the start of the record, in the order of
// the fields beside it. Neighbours of eight bytes, such as llFishExp at 28, llExperienceUp at 36
// and llExperienceDown at 44, could trade places and leave the size at 891.
TEST(RecordOffsets, LogonData) {
    const auto custom = FromCountingBytes<CustomUserDataInfo>();
    EXPECT_EQ(Offsets(custom.active_, custom.byCannonLevel, custom.nVIPLevel, custom.nUserLevel, custom.llDiamondCount,
                      custom.bIsMonthCardUser, custom.llFishExp, custom.llExperienceUp, custom.llExperienceDown,
                      custom.IsSignIn, custom.bBindingId, custom.cbRenameCard, custom.wFaceFrameID, custom.llCurPayALL),
              At({1, 9, 10, 14, 18, 27, 28, 36, 44, 52, 56, 313, 317, 319}));
    // Nested fields still count from the start of the outer record. The sign-in data begins at
    // 327. Its entries take 17 bytes, so the second begins at 344, and thirty of them end at 837,
    // where AllVipMultipleData begins.
    const auto& sign = custom.SignConfigData;
    EXPECT_EQ(Offsets(sign.AllSignConfigItem[0].RewardType, sign.AllSignConfigItem[0].VipLeve,
                      sign.AllSignConfigItem[1].Days, sign.AllVipMultipleData[0],
                      custom.HundredGameSwitchInfo.bHundredGame104, custom.nMemberOrder, custom.dwCurTime),
              At({331, 339, 344, 837, 878, 883, 887}));

    // The same three experience numbers stand side by side here too, at 20, 28 and 36.
    const auto info = FromCountingBytes<CMD_GP_SEARCH_PERSONALMESSAGE_return>();
    EXPECT_EQ(Offsets(info.lUserScore, info.nUserLevel, info.llFishExp, info.llExperienceUp, info.llExperienceDown,
                      info.nLevelCannon, info.cbRenameCard),
              At({8, 16, 20, 28, 36, 44, 48}));
}

TEST(RecordOffsets, Commerce) {
    const auto vip = FromCountingBytes<CMD_GP_VIP_GamerMessage>();
    EXPECT_EQ(
        Offsets(vip.nGame_CommingVIP, vip.llGame_CommingVIPMoney, vip.llGame_GetSelfMoney, vip.nGame_AwardMonthDay,
                vip.nGame_ReliefGoldLimit, vip.nGame_CannonLimit, vip.nGame_AbilityAddTime, vip.bGame_AbilityFury),
        At({4, 16, 24, 32, 44, 48, 60, 66}));
    // n_TimeDataline starts at 3, right behind a one-byte flag: numbers are not moved to aligned
    // places.
    const auto card = FromCountingBytes<CMD_GP_MonthCard_AllMessage>();
    EXPECT_EQ(Offsets(card.b_IsCompleteGet, card.n_TimeDataline, card.n_SentDiamondCount, card.n_SentGoodsLockCount,
                      card.n_AddRedBaoCount, card.n_MonthCardPrice),
              At({2, 3, 19, 35, 43, 47}));
    // n_PayType is a single byte at the very end, 53 of 54, whatever its prefix suggests.
    const auto order = FromCountingBytes<CMD_GP_PurchaseShopRMB_RequestStruct>();
    EXPECT_EQ(Offsets(order.n_ShopType, order.n_ShopPrice, order.n_ShopIndex, order.n_PayType), At({4, 8, 16, 53}));
    const auto code = FromCountingBytes<CMD_GP_S_UseRedeemCodeSuccess>();
    EXPECT_EQ(Offsets(code.llDiamondCnt, code.lLockCnt, code.lCrazyCnt, code.lTelFareCnt, code.dwTorpedoCnt,
                      code.nOneCanonTime, code.nTwoCanonTime),
              At({8, 20, 28, 32, 36, 40, 44}));
    // One-byte and four-byte fields take turns without padding, so dwConsumeGoldCnt lands on 6 and
    // dwRewardCnt on 11.
    const auto signIn = FromCountingBytes<CMD_GP_C_Sign>();
    EXPECT_EQ(
        Offsets(signIn.cbDays, signIn.dwConsumeGoldCnt, signIn.cbSrewardType, signIn.dwRewardCnt, signIn.cbVipLeve),
        At({5, 6, 10, 11, 15}));
    // The last entry of nGoodType pins the start and the length of the array together. Twenty
    // numbers from 84 reach 164, and the twentieth after that stands at 164 + 19 * 4 = 240.
    const auto wheel = FromCountingBytes<CMD_GP_LotteryData_return>();
    EXPECT_EQ(Offsets(wheel.nType[0], wheel.nNum[0], wheel.nGoodType[19], wheel.nTotalCount), At({4, 84, 240, 2244}));
}

TEST(RecordOffsets, MailRankingsAndGuilds) {
    // The four Swap counts stand side by side at 18, 22, 26 and 30; a swap among them would show
    // one attachment as another.
    const auto mail = FromCountingBytes<CMD_GP_QueryMailChild_return>();
    EXPECT_EQ(Offsets(mail.Lookflag, mail.Recordid, mail.SourceUserID, mail.SwapYuLei, mail.SwapGold, mail.SwapDiamond,
                      mail.SwapHuaFei, mail.CollectDate),
              At({1, 2, 10, 18, 22, 26, 30, 34}));
    const auto row = FromCountingBytes<CMD_GP_QueryRankings_List>();
    EXPECT_EQ(Offsets(row.bVipLevel, row.Ranking, row.dwUserID, row.llCount), At({1, 2, 4, 8}));

    const auto guild = FromCountingBytes<CMD_GP_QueryGuild_return>();
    EXPECT_EQ(Offsets(guild.dwGuildLeaderID, guild.dwGuildID, guild.dwGuildNumber, guild.llMinDonationScore,
                      guild.dwPlayerNumber, guild.llContribution, guild.dwNeedValue),
              At({2, 6, 10, 22, 166, 170, 178}));
    // The row holds numbers of the same names as the guild record above, but in another order: the
    // player number comes before the leader here and far behind the guild's ID there.
    const auto member = FromCountingBytes<tagGuildList>();
    EXPECT_EQ(Offsets(member.dwPlayerNumber, member.dwGuildLeaderID, member.bNullity, member.dwGuildID,
                      member.llContribution),
              At({4, 8, 140, 141, 145}));
}

TEST(RecordOffsets, FishRoom) {
    // Seven fields from FishKind to ScenceNum follow each other in steps of four bytes, so the
    // size of 35 would hide a swap among them.
    const auto fish = FromCountingBytes<CMD_Fish>();
    EXPECT_EQ(Offsets(fish.FishKind, fish.FishID, fish.GroupID, fish.FishMul, fish.LeftTime, fish.ScenceID,
                      fish.ScenceNum, fish.Stage),
              At({4, 8, 12, 16, 20, 24, 28, 34}));
    const auto shot = FromCountingBytes<CMD_S_UserFire_3DRP>();
    EXPECT_EQ(Offsets(shot.bullet_id, shot.chair_id, shot.android_chairid, shot.bullet_mulriple, shot.lock_fishid,
                      shot.fish_score),
              At({1, 5, 7, 13, 17, 21}));
    const auto catchFish = FromCountingBytes<CMD_S_CatchFish>();
    EXPECT_EQ(Offsets(catchFish.FishKind, catchFish.FishScore, catchFish.AwardScore, catchFish.TotalHP,
                      catchFish.ExAddMul, catchFish.ExAccumulativeScore),
              At({6, 10, 18, 27, 30, 31}));
    // Behind the first two bytes, six numbers of four bytes fill the record to its 26.
    const auto call = FromCountingBytes<CMD_S_CallFish>();
    EXPECT_EQ(Offsets(call.iFishID, call.iPathID, call.iX, call.iY, call.eFK, call.dwTime), At({2, 6, 10, 14, 18, 22}));
    const auto lottery = FromCountingBytes<tagUserLottery>();
    EXPECT_EQ(Offsets(lottery.FishPoint, lottery.byMaxCnt, lottery.byCurCnt, lottery.llTelFare, lottery.llScore,
                      lottery.llDoScore),
              At({4, 8, 9, 10, 18, 26}));
    // The gaps fit thirty entries in each array: 2 + 30 = 32, 32 + 30 * 4 = 152, 152 + 30 = 182.
    const auto cannon = FromCountingBytes<tagUserCannon>();
    EXPECT_EQ(Offsets(cannon.SkinCnt, cannon.IsValids[0], cannon.SkinTimes[0], cannon.IsForevers[0],
                      cannon.byCurrentUserCannon),
              At({1, 2, 32, 152, 182}));
}

}  // namespace
}  // namespace tidehall
