// Every record whose layout is more than fixed fields, against literal bytes.
#include <gtest/gtest.h>

#include "base/log_capture.h"
#include "net/protocol/records/fish_config.h"
#include "net/protocol/records/fish_events.h"
#include "net/protocol/records/fish_play.h"
#include "net/protocol/records/fish_requests.h"
#include "net/protocol/records/fish_scene.h"
#include "net/protocol/records/fish_user.h"
#include "net/protocol/records/join_game.h"
#include "net/protocol/records/logon.h"
#include "net/protocol/records/mail.h"
#include "net/protocol/records/quest.h"
#include "net/protocol/records/room.h"
#include "net/protocol/records/room_user.h"
#include "net/protocol/records/server_list.h"
#include "net/protocol/records/shop.h"
#include "net/protocol/wire_bytes.h"

namespace tidehall {
namespace {

using Numbers = std::vector<int32_t>;

class Records : public testing::Test {
protected:
    // Decodes a payload that must match the record exactly, and must be what the record encodes to.
    template <class T>
    static T BothWays(const Bytes& payload) {
        T record{};
        // EXPECT and not ASSERT, because gtest's fatal checks cannot be used in a function that
        // returns a value. The decoded record is therefore handed back even after a failure.
        EXPECT_TRUE(DeserializeInto(record, payload));
        EXPECT_EQ(ByteArray(record), payload);
        return record;
    }

    // The capture spans the whole test, so a check that nothing was logged has to stand ahead of
    // the payloads that are meant to fail.
    LogCapture log;
};

TEST_F(Records, LogonRequests) {
    const CMD_MB_LogonAccounts hall{.wModuleID = 0xFFFF,
                                    .dwPlazaVersion = 0x01060000,
                                    .cbDeviceType = DEVICE_TYPE_ANDROID,
                                    .szPassword = "p",
                                    .szAccounts = "a",
                                    .szMachineID = "m",
                                    .szMobilePhone = "1",
                                    .szWeChat = "2"};
    // Texts of fixed room are padded with zeros to 66, 64, 66, 24 and 10 bytes. With the 11 bytes
    // ahead of them that makes 241. The four zeros before the device type are a field left unset.
    EXPECT_EQ(ByteArray(hall), Join(Hex("ffff 00000601 00000000 10 70"), Zeroes(65), Hex("61"), Zeroes(63), Hex("6d"),
                                    Zeroes(65), Hex("31"), Zeroes(23), Hex("32"), Zeroes(9)));

    const CMD_GR_LogonUserID room{.dwPlazaVersion = 1,
                                  .dwFrameVersion = 2,
                                  .dwProcessVersion = 3,
                                  .dwUserID = 4,
                                  .szPassword = "p",
                                  .szMachineID = "m",
                                  .nTypeDevice = 16,
                                  .wKindID = 2808};
    EXPECT_EQ(ByteArray(room), Join(Hex("01000000 02000000 03000000 04000000 70"), Zeroes(65), Hex("6d"), Zeroes(65),
                                    Hex("10 f80a"), Zeroes(8)));

    // One-byte texts that each end with a zero. The lone 00 behind the password is a text left
    // unset: it still costs its terminator, or the texts behind it would land one field too early.
    const CMD_GP_GamerBuildInfo_RequestStruct build{
        .n_ClientID = 7, .n_Password = "p", .n_PhoneModel = "m", .n_SystemBuild = "12"};
    EXPECT_EQ(ByteArray(build), Hex("07000000 7000 00 6d00 313200"));
    EXPECT_EQ(ByteArray(kGameOption), Hex("00 cb190000 00000801"));
}

TEST_F(Records, LogonSuccess) {
    const Bytes head = Hex("07000000 08000000 01 0900 61000000 7c9c0000 0000 6800");
    const Bytes tail = Hex("e803000000000000 0200000000000000 0300000000000000");
    const auto record = BothWays<CMD_MB_LogonSuccess>(Join(head, Hex("0200 aabb"), tail));
    EXPECT_EQ(record.nIDGuild, 9);
    EXPECT_EQ(record.arrcNickName.ToString(), "鱼");
    EXPECT_EQ(record.arrcHeadImage.ToString(), "h");
    EXPECT_EQ(record.arrnDataCustom, Hex("aabb"));
    EXPECT_EQ(record.nScore, 1000);
    EXPECT_EQ(record.lUserEPScore, 3);

    // The count is 0x2801, or 10241, and as many bytes do follow, so it is refused for its size
    // alone. What was read ahead of it stays, and the scores behind it are not reached.
    const auto refused = Deserialize<CMD_MB_LogonSuccess>(Join(head, Hex("0128"), Zeroes(10241), tail));
    EXPECT_EQ(refused.nIDUser, 7u);
    EXPECT_TRUE(refused.arrnDataCustom.empty());
    EXPECT_EQ(refused.nScore, 0);
}

TEST_F(Records, MessagesThatEndInTexts) {
    const Bytes failure = Hex("05000000 7c9c 0000");
    EXPECT_EQ(BothWays<CMD_MB_LogonFailure>(failure).szDescribeString.ToString(), "鱼");
    EXPECT_EQ(BothWays<CMD_GR_LogonFailure>(failure).szDescribeString.ToString(), "鱼");
    EXPECT_EQ(BothWays<CMD_GR_RequestFailure>(failure).lErrorCode, 5);
    EXPECT_TRUE(BothWays<CMD_GR_S_ChangeTable>(Hex("0000")).arrcError.empty());
    EXPECT_EQ(BothWays<CMD_GP_UpdateNotify>(Hex("00 01 00 02000000 6100 00 6300 00")).arrcURL_Web.ToString(), "c");

    EXPECT_EQ(BothWays<CMD_CM_SystemMessage>(Hex("1000 0300 6100 6200 6300")).szString.ToString(), "abc");
    // The count says three units but two arrive, and those two are kept. A count of 0x0401, or
    // 1025, is refused even with its 2050 bytes present.
    EXPECT_EQ(Deserialize<CMD_CM_SystemMessage>(Hex("1000 0300 6100 6200")).szString.ToString(), "ab");
    const auto overlong = Deserialize<CMD_CM_SystemMessage>(Join(Hex("1000 0104"), Bytes(2050, 'a')));
    EXPECT_EQ(overlong.type, SMT_TABLE_ROLL);
    EXPECT_TRUE(overlong.szString.empty());
}

TEST_F(Records, PayloadListsKeepWholeRows) {
    const Bytes spawn = Hex("01000000 12000000 03000000 01 64000000 05 02");
    const auto spawns = BothWays<FishTracList>(Join(spawn, spawn, spawn));
    ASSERT_EQ(spawns.list.size(), 3u);
    EXPECT_EQ(spawns.list[2].fish_kind, FishType::JINLONG);
    EXPECT_EQ(spawns.list[2].fish_score, 100u);
    // A list without a count ends where the payload ends, so a payload of no bytes is a valid
    // empty list.
    EXPECT_TRUE(BothWays<CMD_GP_QueryMail_return>({}).cmdMailList.empty());
    EXPECT_EQ(BothWays<tagGameKindList>(Zeroes(316)).gameKinds.size(), 2u);
    EXPECT_FALSE(log.Contains(""));

    // Three rows of 19 bytes and 3 stray ones: the rows are kept, but the log says 0 of 60 bytes
    // were consumed, because a fourth row did not fit.
    EXPECT_EQ(Deserialize<FishTracList>(Join(spawn, spawn, spawn, Zeroes(3))).list.size(), 3u);
    EXPECT_TRUE(log.Contains("解包出错:FishTracList（长度不对应）:60|0"));
}

TEST_F(Records, ServerConfigurationStaysInsideItsBlock) {
    // 148 bytes, a block of 9 + 23 = 32 bytes, and the two-byte size of the configuration inside
    // that block.
    const auto row = [](const char* size) {
        return Join(Zeroes(148), Hex("02 0a000000 64000000"), Zeroes(23), Hex(size));
    };
    tagGameServer server;
    server.SetServerConfig({.nLevelRoom = 2, .nLevelCannonMin = 10, .nLevelCannonMax = 100});
    EXPECT_EQ(ByteArray(GameServerList{.gameServers = {server}}), row("0900"));

    // The size decides how much of the block is read. One that claims 65535 bytes still gives the
    // fields that the block holds, while a size of 0 gives defaults, although a room level of 2
    // stands in the block.
    EXPECT_EQ(Deserialize<tagGameServer>(row("0900")).ServerConfig().nLevelCannonMax, 100u);
    EXPECT_EQ(Deserialize<tagGameServer>(row("ffff")).ServerConfig().nLevelCannonMax, 100u);
    EXPECT_EQ(Deserialize<tagGameServer>(row("0000")).ServerConfig().nLevelRoom, 0);
}

TEST_F(Records, GatewayList) {
    const Bytes head = Hex("05 0700 0100 4a1f 19");
    const auto record = BothWays<CMD_GP_GatewayServer2>(Join(head, Hex("01 0300 7f000001 4b1f")));
    EXPECT_EQ(record.eServerType, PlatformServerType_Game);
    ASSERT_EQ(record.vGatewayServer.arrnIP.size(), 1u);
    // The address bytes arrive with 7f first and are read as a little-endian number, hence
    // 0x0100007F. The port is little-endian as well: 4b1f is 8011.
    EXPECT_EQ(record.vGatewayServer.arrnIP[0].nIP, 0x0100007Fu);
    EXPECT_EQ(record.vGatewayServer.arrnIP[0].nPort, 8011);
    // 25 entries of 8 bytes still pass. 26 are refused with all their 208 bytes present, and none
    // of them is kept.
    BothWays<CMD_GP_GatewayServer2>(Join(head, Hex("19"), Zeroes(200)));
    EXPECT_FALSE(log.Contains("MaxCount_GatewayServer3"));
    EXPECT_TRUE(Deserialize<CMD_GP_GatewayServer2>(Join(head, Hex("1a"), Zeroes(208))).vGatewayServer.arrnIP.empty());
    EXPECT_TRUE(log.Contains("vGatewayServer.nCount>IPConfig.MaxCount_GatewayServer3"));
}

TEST_F(Records, JoinGame) {
    const RequestJoinGameCustomData wish{.nLevelRoom_User = 100,
                                         .nLevelCannonMin_User = 1,
                                         .nLevelCannonMax_User = LELTOMUL.back(),
                                         .nLevelRoom_Select = 2,
                                         .nLevelCannonMin_Select = 10,
                                         .nLevelCannonMax_Select = 20};
    // The wish is encoded on its own and travels as counted bytes, 1a00 being its length of 26.
    // The * takes the bytes out of the optional and so relies on that encoding having worked.
    EXPECT_EQ(ByteArray(CMD_GP_C_RequestJoinGame{.nIDKind = 2808, .nIDUser = 7, .arrnData = *ByteArray(wish)}),
              Hex("f80a 07000000 1a00 64 01000000 ac260000 0000000000000000 02 0a000000 14000000"));

    const auto answer = BothWays<CMD_GP_S_RequestJoinGame>(Hex("0b 0100 0200 0300 6100 0000"));
    EXPECT_EQ(answer.nIndexChair, 3);
    EXPECT_EQ(ResultName(answer.eResult), "ResultType_Private_NoFreeTable");
    EXPECT_EQ(ResultName(ResultType_Private{37}), "37");
    // Pins two values inside the enum, where an entry added or lost ahead of them could shift
    // their numbers.
    static_assert(ResultType_Private_JoinedTable_Play == 19 && ResultType_Private_Playing == 24);
}

// 107 bytes of fixed fields, with the user number 2 at byte 4, then gifts and equipment, and last
// the texts, which run to the end of the payload.
Bytes UserEnter(const Bytes& backPack, const Bytes& texts) {
    return Join(Hex("01000000 02000000"), Zeroes(33), Hex("0300 0100 02 00 e803000000000000"), Zeroes(52), backPack,
                texts);
}

TEST_F(Records, UserEnter) {
    const Bytes backPack = Join(Hex("01"), Zeroes(12), Hex("09000000 01"), Zeroes(21), Hex("ea07"), Zeroes(14));
    // The kind ahead of each text picks the field: 0a is the nickname, 0 the head image, 0c the
    // UnderWrite text. The size counts bytes, so "ab" has 4 in two-byte units, while the one-byte
    // head image has 1.
    const auto user = BothWays<tagMobileUserInfoHead>(
        UserEnter(backPack, Hex("0200 0a00 7c9c  0000 0b00  0100 0000 68  0400 0c00 6100 6200")));
    EXPECT_EQ(user.wTableID, 3);
    EXPECT_EQ(user.cbUserStatus, US_SIT);
    EXPECT_EQ(user.lScore, 1000);
    EXPECT_EQ(user.aUserBackPack.vAUserGift.at(0).dwNumber, 9u);
    EXPECT_EQ(user.aUserBackPack.vAUserEquipment.at(0).tmBeginDate.wYear, 2026);
    EXPECT_EQ(user.aUserPartInfo.szNickName.ToString(), "鱼");
    EXPECT_EQ(user.aUserPartInfo.arrcHeadImage.ToString(), "h");
    EXPECT_EQ(user.aUserPartInfo.szUnderWrite.ToString(), "ab");
}

// Texts may be left out and the record still matches. Too many gifts or pieces of equipment stop
// the reading before the nickname, while an odd size of 3 keeps the one whole unit. The user
// number stands ahead of all this and has to survive each case.
TEST_F(Records, UserEnterWithTextsMissingOrRefused) {
    const Bytes nickName = Hex("0200 0a00 6100");
    const struct {
        const char* name;
        Bytes payload;
        bool matches;
        const char* nickName;
    } cases[] = {
        {"no texts", UserEnter(Zeroes(2), {}), true, ""},
        {"only a nickname", UserEnter(Zeroes(2), nickName), true, "a"},
        {"33 units", UserEnter(Zeroes(2), Join(Hex("4200 0a00"), Bytes(66, 'a'))), false, ""},
        {"odd size", UserEnter(Zeroes(2), Hex("0300 0a00 6100 62")), false, "a"},
        {"17 gifts", UserEnter(Hex("11"), nickName), false, ""},
        {"33 pieces of equipment", UserEnter(Hex("00 21"), nickName), false, ""},
    };
    for (const auto& test : cases) {
        tagMobileUserInfoHead user;
        EXPECT_EQ(DeserializeInto(user, test.payload), test.matches) << test.name;
        EXPECT_EQ(user.aUserPartInfo.szNickName.ToString(), test.nickName) << test.name;
        EXPECT_EQ(user.dwUserID, 2u) << test.name;
    }
}

TEST_F(Records, Catches) {
    // No count is set here: the 3 on the wire comes from the length of the list.
    EXPECT_EQ(ByteArray(CMD_C_CatchFish{.chair_id = 1,
                                        .catch_fish_id = {5, 6, 7},
                                        .bullet_kind = enBulletType::Power,
                                        .bullet_id = 8,
                                        .bullet_mulriple = 9}),
              Hex("0100 03000000 05000000 06000000 07000000 01 08000000 09000000"));
    EXPECT_EQ(ByteArray(CMD_C_CatchSweepFish{.chair_id = 1, .fish_id = 2, .catch_fish_id = {3}}),
              Hex("0100 02000000 01000000 03000000"));

    const Bytes head = Hex("0100 02000000 0300000000000000 0400000000000000");
    const auto result =
        BothWays<CMD_S_CatchSweepFishResult_3DRP>(Join(head, Hex("02000000 05000000 06000000 0700000000000000")));
    EXPECT_EQ(result.catch_fish_id, (Numbers{5, 6}));
    EXPECT_EQ(result.extra_score, 7);
    // 501 numbers and the eight bytes behind them are all there: 501 * 4 + 8 = 2012. They are
    // filled with 1 and not 0, so an extra_score read after the refusal would show.
    const auto refused = Deserialize<CMD_S_CatchSweepFishResult_3DRP>(Join(head, Hex("f5010000"), Bytes(2012, 1)));
    EXPECT_EQ(refused.award_score, 4);
    EXPECT_TRUE(refused.catch_fish_id.empty());
    EXPECT_EQ(refused.extra_score, 0);
}

TEST_F(Records, GameConfig) {
    // The smallest configuration: 36 bytes and four one-byte counts of 0.
    BothWays<CMD_S_GameConfig>(Zeroes(40));

    // One lottery with ten places for prizes, of which Size declares one in use, then one cannon
    // whose last eight bytes are the double 0.5.
    const Bytes head = Join(Hex("24000000"), Zeroes(32), Hex("01 01 05000000"), Zeroes(45), Hex("01000000"), Zeroes(8),
                            Hex("01"), Zeroes(24), Hex("000000000000e03f"));
    // Four bytes, a count of 2 and two entries of 8 bytes: 22 in all, sent ahead of the tide as
    // 1600.
    const Bytes tide = Hex("3c000000 0200 01000000 02000000 03000000 04000000");
    const Bytes skills = Hex("01 01000000 02000000 03000000");
    const auto config = BothWays<CMD_S_GameConfig>(Join(head, Hex("01 1600"), tide, skills));
    ASSERT_EQ(config.vALotteryParamTrans.at(0).Prizes().size(), 1u);
    EXPECT_EQ(config.vALotteryParamTrans[0].Prizes()[0].eType, ScoreType::Diamond);
    EXPECT_EQ(config.vACP.at(0).lfADropChance, 0.5);
    EXPECT_EQ(config.vASP.at(0).mSceneFishPramAry.at(1).Count, 4);
    EXPECT_EQ(config.vASK.at(0).Time, 3);

    // A tide's own length finds what follows it, whether it holds more or less than its count says.
    const auto odd =
        Deserialize<CMD_S_GameConfig>(Join(head, Hex("02 1800"), tide, Hex("ffff 1200"), WithoutLast(tide, 4), skills));
    // The first tide is given 24 bytes for its 22, and the ffff at its end is skipped. The second
    // has 18, enough for 6 + 8 and half an entry, so one of its two entries is kept. The skills
    // are found behind both.
    EXPECT_EQ(odd.vASP.at(0).mSceneFishPramAry.size(), 2u);
    EXPECT_EQ(odd.vASP.at(1).mSceneFishPramAry.size(), 1u);
    EXPECT_EQ(odd.vASK.size(), 1u);

    // Counts above what a list holds are told by the length alone; a tide or skills beyond room, as a bad length.
    const struct {
        Bytes payload;
        // Whether the log must also name a bad length. The 11 lotteries come with all their 682
        // bytes, so only their count is at fault; the tide of 4007 bytes and the three skills are
        // reported both ways.
        bool badLength;
    } refusals[] = {
        {Join(Hex("24000000"), Zeroes(32), Hex("0b"), Zeroes(682)), false},
        {Join(head, Hex("01 a70f"), Zeroes(4007), skills), true},
        {Join(head, Hex("00 03"), Zeroes(36)), true},
    };
    for (const auto& [payload, badLength] : refusals) {
        const LogCapture refusalLog;
        const auto refused = Deserialize<CMD_S_GameConfig>(payload);
        EXPECT_TRUE(refused.vASP.empty() && refused.vASK.empty());
        EXPECT_TRUE(refusalLog.Contains("（长度不对应）"));
        EXPECT_EQ(refusalLog.Contains("数组实际长度不够:CMD_S_GameConfig"), badLength) << payload.size();
    }
}

TEST_F(Records, GameStatus) {
    const Bytes seats = Join(Zeroes(33), Hex("02000000"), Zeroes(64), Hex("00000000 00000000 2a000000"), Zeroes(68));
    const Bytes fish = Join(Hex("01000000 10000000 03000000"), Zeroes(20), Hex("04 05 06"));
    const Bytes payload = Join(seats, Hex("03000000"), fish, fish, fish);
    ASSERT_EQ(payload.size(), 290u);
    const auto status = BothWays<CMD_S_GameStatus>(payload);
    EXPECT_EQ(status.CurScecneKind, SceneKind::SCENE_KIND_3);
    EXPECT_EQ(status.CurSkillTime[1][0], 42u);
    EXPECT_EQ(status.Fishs.at(2).FishKind, FishType::SHAYU);
    EXPECT_EQ(status.Fishs.at(2).Stage, 6);

    // A negative count is a sea without fish, and no fault.
    CMD_S_GameStatus empty;
    EXPECT_TRUE(DeserializeInto(empty, Join(seats, Hex("ffffffff"))));
    EXPECT_TRUE(empty.Fishs.empty());
    EXPECT_EQ(empty.CurSkillTime[1][0], 42u);
}

TEST_F(Records, SwitchSceneIsPaddedOnTheWireOnly) {
    const auto payload = [](const char* count) {
        // Both lists have 500 places of four bytes, sent in full: 8 + 2000 + 2000 = 4008. The fish
        // numbers therefore start at byte 2008 whatever the count says, and a count of 501 is
        // refused.
        return Join(Hex("01000000"), Hex(count), Hex("05000000 06000000"), Zeroes(1992), Hex("07000000 08000000"),
                    Zeroes(1992));
    };
    const auto scene = BothWays<CMD_S_SwitchScene>(payload("02000000"));
    EXPECT_EQ(scene.fish_kind, (std::vector{FishType::XIAOCHOUYU, FishType::HETUN}));
    EXPECT_EQ(scene.fish_id, (Numbers{7, 8}));
    BothWays<CMD_S_SwitchScene>(Zeroes(4008));

    EXPECT_TRUE(Deserialize<CMD_S_SwitchScene>(payload("f5010000")).fish_kind.empty());
    // 2014 bytes are left, enough for one whole fish number and half of the next. The kinds are
    // cut to one as well, so both lists keep the same length and can be indexed together.
    const auto cutOff = Deserialize<CMD_S_SwitchScene>(WithoutLast(payload("02000000"), 1994));
    EXPECT_EQ(cutOff.fish_id, Numbers{7});
    EXPECT_EQ(cutOff.fish_kind.size(), 1u);
}

TEST_F(Records, FishInfoUpdateChangesOnlyWhatItCarries) {
    UserFishInfo stored{.llDoScore = 1, .llTelFare = 2, .vProperty = {.wLock = 3}};
    // The first number is a mask of the parts that follow, and a part it leaves out keeps its
    // stored value.
    BothWays<CMD_S_UpdateUserFishInfo>(Hex("01040000 07000000 f4010000")).UpdateInfo(stored);
    EXPECT_EQ(stored.llDoScore, 500);
    EXPECT_EQ(stored.vProperty.wLock, 3);

    // Mask 0x0840 announces 20 bytes with wLock and 40 with the activity scores. llTelFare is not
    // among them and stays 2.
    BothWays<CMD_S_UpdateUserFishInfo>(
        Join(Hex("40080000 07000000 00000000 09000000"), Zeroes(12), Hex("05000000"), Zeroes(36)))
        .UpdateInfo(stored);
    EXPECT_EQ(stored.vProperty.wLock, 9);
    EXPECT_EQ(stored.vActivity.ActivityScore[0], 5);
    EXPECT_EQ(stored.llTelFare, 2);

    // All bits are set but only the first number arrives. Parts that were announced and are
    // missing must not overwrite stored values with zeros.
    Deserialize<CMD_S_UpdateUserFishInfo>(Hex("ffffffff 07000000 06000000")).UpdateInfo(stored);
    EXPECT_EQ(stored.llDoScore, 6);
    EXPECT_EQ(stored.vProperty.wLock, 9);

    // 321 is the size of UserFishInfo, and with 0x11 in each byte a field that UpdateInfo passed
    // over would differ.
    const Bytes everything(321, 0x11);
    BothWays<CMD_S_UpdateUserFishInfo>(Join(Hex("ffffffff 07000000"), everything)).UpdateInfo(stored);
    EXPECT_EQ(ByteArray(stored), everything);
}

TEST_F(Records, CountsBesideWholeArraysAndErrorNumbersStayInRange) {
    // These counts travel beside arrays of fixed room, so the accessors limit them: 200 players
    // become the 4 there are, and -1 prizes become none.
    EXPECT_EQ(CMD_S_UpdateTimeLimitTasks{.player_cnt_ = 200}.Players().size(), 4u);
    EXPECT_TRUE(LotteryParamTrans{.Size = -1}.Prizes().empty());
    EXPECT_STREQ(CMD_S_LotteryError{.byErr = 4}.GetErrStr(), "未识别类型");
    EXPECT_STREQ(CMD_S_LotteryError{.byErr = 5}.GetErrStr(), "未知错误");
}

TEST_F(Records, Shop) {
    const Bytes pack = Hex("5802000000000000 60ea000000000000 1027000000000000 01000000 04000000");
    const auto shop = BothWays<CMD_GP_ShopProperty>(Join(Hex("02000000"), pack, pack));
    EXPECT_EQ(shop.arrvShopItem.at(1).llCostMoneyPrice, 600);
    EXPECT_EQ(shop.arrvShopItem.at(1).nShopItemDataBaseIndex, 4);

    // Two arrays share one count: two flags of one byte, then two of four bytes.
    const Bytes flags = Hex("02000000 00 01 03000000 04000000");
    const auto state = BothWays<CMD_GP_Shop_GamerMessage>(flags);
    EXPECT_EQ(state.arrvShopItemIsFirstAward[1], 1);
    EXPECT_EQ(state.arrvShopItemTypeFlag[1], 4);
    EXPECT_EQ(Deserialize<CMD_GP_Shop_GamerMessage>({}).nCount, 0u);
    // A negative count of flags is none; a negative count of packs is refused.
    CMD_GP_Shop_GamerMessage none;
    EXPECT_TRUE(DeserializeInto(none, Hex("ffffffff")));
    EXPECT_EQ(none.nCount, 0u);
    EXPECT_FALSE(log.Contains(""));
    EXPECT_TRUE(Deserialize<CMD_GP_ShopProperty>(Join(Hex("ffffffff"), pack)).arrvShopItem.empty());

    // The last type flag lacks a byte, so the count falls to 1, up to which both arrays hold a
    // value. A count of 51 is refused when read, with its 51 * 5 = 255 bytes present, and when
    // written.
    EXPECT_EQ(Deserialize<CMD_GP_Shop_GamerMessage>(WithoutLast(flags, 1)).nCount, 1u);
    EXPECT_EQ(Deserialize<CMD_GP_Shop_GamerMessage>(Join(Hex("33000000"), Zeroes(255))).nCount, 0u);
    EXPECT_FALSE(ByteArray(CMD_GP_Shop_GamerMessage{.nCount = 51}));
}

TEST_F(Records, Quests) {
    // "3,0,x,12" and "[0, 2]"
    const Bytes quest = Hex("00000000 03000000 04000000 0500000000000000 332c302c782c313200 5b302c20325d00");
    const auto report = BothWays<CMD_Base_QuestUpdate>(Join(Hex("02"), Zeroes(22), quest));
    ASSERT_EQ(report.quests_.size(), 2u);
    EXPECT_TRUE(report.quests_[0].GetScpList().empty());
    EXPECT_EQ(report.quests_[1].quest_id_, kQID_SignIn);
    EXPECT_EQ(report.quests_[1].state_, kQS_Performable);
    // An entry that is no number is left out while a 0 stays, so positions in the result need not
    // match those in the text.
    EXPECT_EQ(report.quests_[1].GetScpList(), (Numbers{3, 0, 12}));
    EXPECT_EQ(report.quests_[1].GetAwardsList(), (Numbers{0, 2}));

    // Twenty bytes of numbers, an empty first text, and 127 digits whose zero comes too late. The
    // list ends at this quest, and the third is not kept although it is complete.
    const Bytes unterminated = Join(Zeroes(21), Bytes(127, '1'));
    EXPECT_EQ(Deserialize<CMD_Base_QuestUpdate>(Join(Hex("03"), quest, unterminated, quest)).quests_.size(), 1u);
    // The smallest quest takes 22 bytes: 20 of numbers and the zeros of two empty texts. 51 of
    // them are refused as a whole.
    EXPECT_TRUE(Deserialize<CMD_Base_QuestUpdate>(Join(Hex("33"), Zeroes(51 * 22))).quests_.empty());
}

TEST_F(Records, MailAttachmentsDoNotCancelOut) {
    EXPECT_FALSE(CMD_GP_QueryMailChild_return{}.HaveAward());
    // Added up in 32 bits, 1 and 0xFFFFFFFF give 0, so a plain sum of the counts would hide both
    // attachments.
    CMD_GP_QueryMailChild_return mail{.SwapYuLei = 1, .SwapGold = 0xFFFFFFFF};
    EXPECT_TRUE(mail.HaveAward());
    mail.wState = 1;
    // wState switches off HaveAward alone; HaveAwardData still reports what the mail carries.
    EXPECT_FALSE(mail.HaveAward());
    EXPECT_TRUE(mail.HaveAwardData());
}

}  // namespace
}  // namespace tidehall
