/*
 * Tests the client's account and room state by feeding it server messages, then checking what
 * listeners hear and what the singletons hold. LogOn() sets up a known account, and Receive() puts
 * a record through the packet dispatcher as if the login socket had delivered it. The checks
 * follow at once, so dispatch has to be synchronous. The singletons are destroyed after each test,
 * so that no state passes to the next.
 */
#include <gmock/gmock.h>

#include "app/account/game_time.h"
#include "app/account/hall_request.h"
#include "app/account/user_data.h"
#include "app/feature_hooks.h"
#include "app/room/fish_game_list.h"
#include "app/room/game_list.h"
#include "base/clock.h"
#include "net/protocol/game_kind.h"
#include "net/protocol/records/guild.h"
#include "net/protocol/records/logon.h"
#include "net/protocol/records/profile.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {
namespace {

using testing::ElementsAre;

// Derives from Owner so that a test can register its listeners under this.
class AccountTest : public testing::Test, public Owner {
protected:
    void TearDown() override { DestroySingletions(); }

    void LogOn() {
        const CustomUserDataInfo custom{.llDiamondCount = 5, .dwCurTime = 1'765'000'000};
        user.DBO_GP_LogonSuccessToTagGlobalUserData(
            {.nIDUser = 7, .arrnDataCustom = *ByteArray(custom), .nScore = 1000});
        user.userPassword = "digest";
    }

    static void Receive(CommandId main, CommandId sub, const auto& record) {
        NetPacketCenter::Instance().MessageDispatch(MakePacket({main, sub}, 0, *ByteArray(record)), SocketType_Login);
    }

    static tagGameServer FishServer(uint16_t id, const ServerCustomConfigInfo& config) {
        tagGameServer server{.wKindID = ERoomStateIng::Fishing, .wServerID = id};
        server.SetServerConfig(config);
        return server;
    }

    // Declared before user, so the virtual clock exists by the time the fixture asks for UserData.
    VirtualClock clock;
    UserData& user = UserData::Instance();
};

TEST_F(AccountTest, GoldIsToldOnlyOfChangesAndPendingCreditStaysApart) {
    LogOn();
    std::vector<int64_t> told;
    user.OnScoreChange.Add(this, [&](int64_t gold) { told.push_back(gold); });

    // Equal to the 1000 from the log-on, so nobody is told. The credit of 500 is then told as
    // 1500.
    Receive(MDM_GP_CUSTOM, SUB_GP_QUEST_GOLD_CHANGED, CMD_Base_QuestGoldChanged{.gold_ = 1000});
    user.Check_AddGold(500);
    // Replaces the server's part only: listeners hear 2000, while Gold() adds the pending 500 and
    // gives 2500.
    Receive(MDM_GP_CUSTOM, SUB_GP_QUEST_GOLD_CHANGED, CMD_Base_QuestGoldChanged{.gold_ = 2000});

    EXPECT_THAT(told, ElementsAre(1500, 2000));
    EXPECT_EQ(user.Gold(), 2500);
}

TEST_F(AccountTest, VipRiseIsToldOnlyWhenTheGradeChanges) {
    LogOn();
    std::vector<int> told;
    user.OnVipChange.Add(this, [&](GradeType, int level) { told.push_back(level); });
    // Both grades are 2: the level is set, but listeners hear nothing. In the next message they
    // differ, and 3 is told.
    Receive(MDM_GP_CUSTOM, SUB_GP_Purchase_VIPUpGrade_Server_Send, CMD_GP_PurchaseVIPGrade_Message{{}, 2, 2});
    EXPECT_EQ(user.VipLevel(), 2);
    Receive(MDM_GP_CUSTOM, SUB_GP_Purchase_VIPUpGrade_Server_Send, CMD_GP_PurchaseVIPGrade_Message{{}, 2, 3});
    EXPECT_THAT(told, ElementsAre(3));
}

TEST_F(AccountTest, NewPlayerTasksKeepTheirFirstRecord) {
    std::vector<std::array<int, 3>> told;
    user.OnQuestStateUpdate.Add(this, [&](int id, int before, int now) { told.push_back({id, before, now}); });
    const auto report = [](int id, enQuestState state) {
        Receive(MDM_GP_CUSTOM, SUB_GP_QUEST_UPDATE,
                CMD_Base_QuestUpdate{.quests_ = {{.quest_id_ = id, .state_ = state}}});
    };
    report(20003, kQS_Doing);
    report(20003, kQS_Done);
    report(kQID_Box1, kQS_Performable);
    // Done, with no reward left to take.
    report(29999, kQS_Done);

    // Each triple is id, state before and state now, where -1 means that the quest was not known
    // yet. Doing, Performable and Done show up as 3, 4 and 5.
    EXPECT_THAT(told, ElementsAre(std::array{20003, -1, 3}, std::array{20003, 3, 5}, std::array{10000, -1, 4},
                                  std::array{29999, -1, 5}));
    // Only 20003 is kept as a new-player task: kQID_Box1 is an activity box, and 29999 was already
    // done when first heard of. The record of 20003 still says Doing, although Done came later.
    ASSERT_THAT(user.newTaskDic, ElementsAre(testing::Key(20003)));
    EXPECT_EQ(user.newTaskDic[20003].state_, kQS_Doing);
    EXPECT_FALSE(user.GetTaskRedPointShow());
}

TEST_F(AccountTest, LogoutForgetsTheAccountAndLateAnswersChangeNothing) {
    LogOn();
    user.Check_AddDiamond(9);
    user.OnQuestDataUpdate({.quests_ = {{.quest_id_ = 20001, .state_ = kQS_Doing}}});
    int logouts = 0;
    FeatureHooks::Instance().OnLogout.Add(this, [&] { ++logouts; });

    user.Reset();
    // This answer arrives after the logout. The sum of gold and diamonds below must stay 0 in
    // spite of the 50 and 60 it carries.
    Receive(MDM_GP_CUSTOM, SUB_GP_SEARCH_PERSONAL_Respones, CMD_GP_SEARCH_PERSONALMESSAGE_return{{}, 50, 60});

    EXPECT_EQ(logouts, 1);
    EXPECT_EQ(user.Gold() + user.Diamond(), 0);
    EXPECT_FALSE(user.IsNewTaskMode());
    EXPECT_EQ(user.userPassword, "");
    EXPECT_THAT(user.guideList, testing::Each(u'0'));
}

TEST_F(AccountTest, ServerClockRunsBySeconds) {
    LogOn();
    clock.Advance(3);
    EXPECT_EQ(GameTime::Now(), 1'765'000'003);
    // 1'765'000'000 is 05:46:40 UTC, so the expected text is three seconds later, at UTC+8.
    EXPECT_EQ(GameTime::Now_DT().TimeText(), "13:46:43");
}

TEST_F(AccountTest, SigningFillsOnlyTheSendersFields) {
    LogOn();
    // The recipient is the caller's own field and must survive, while the user id, the password
    // digest from LogOn() and a 32-character machine id are filled in.
    const auto gift = Signed(CMD_GP_Send_Gift{.dwdesUserGameID = 99});
    EXPECT_EQ(gift.dwUserID, 7u);
    EXPECT_EQ(gift.dwdesUserGameID, 99u);
    EXPECT_EQ(gift.szPassword.ToString(), "digest");
    EXPECT_EQ(gift.szMachineID.ToString().size(), 32u);
}

TEST_F(AccountTest, CatalogueGroupsFishRoomsAndKeepsTheFirstGateways) {
    const GameList& list = GameList::Instance();
    // Servers 2 and 3 share one configuration and become one room, and the rooms come out ordered
    // by key, not by arrival. 49999 and 50000 test the limit: the first is listed, the second is
    // left out.
    Receive(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER,
            GameServerList{.gameServers = {FishServer(1, {{}, 1, 100, 900}), FishServer(2, {{}, 1, 10, 90}),
                                           FishServer(3, {{}, 1, 10, 90}), FishServer(49999, {{}, 3, 1000, 9900}),
                                           FishServer(50000, {{}, 1, 1, 9})}});
    EXPECT_THAT(FishGameList::Instance().GetNormalRoom(), ElementsAre(RoomKey{1, 10, 90}, RoomKey{1, 100, 900}));
    EXPECT_THAT(FishGameList::Instance().GetVipRoom(), ElementsAre(RoomKey{3, 1000, 9900}));
    EXPECT_EQ(list.GetRoomByServerId(50000), nullptr);

    const auto gateways = [](PlatformServerType type, uint16_t server, uint16_t port) {
        // The address is stored low byte first: 0x0A gives its leading 10 and 0x02 its final 2.
        Receive(MDM_MB_SERVER_LIST, SUB_GP_GatewayServer2,
                CMD_GP_GatewayServer2{{}, type, server, {.arrnIP = {{.nID = 4, .nIP = 0x0200000A, .nPort = port}}}});
    };
    // Port 81 stays when 82 follows for the same server, and the Logon type adds nothing for
    // server 2.
    gateways(PlatformServerType_Game, 1, 81);
    gateways(PlatformServerType_Game, 1, 82);
    gateways(PlatformServerType_Logon, 2, 83);
    gateways(PlatformServerType_Game, 50002, 84);
    // 26 gateways are more than a list holds: refused, it leaves room for the good list that follows.
    Bytes tooMany{PlatformServerType_Game, 3, 0, 1, 0, 0x50, 0, 26, 26};
    // The body is filled out to 26 whole records, so that the message is refused for its count and
    // not for being too short.
    tooMany.resize(tooMany.size() + 26 * kWireSize<GatewayServerInfo4>, 1);
    NetPacketCenter::Instance().MessageDispatch(MakePacket({MDM_MB_SERVER_LIST, SUB_GP_GatewayServer2}, 0, tooMany),
                                                SocketType_Login);
    EXPECT_TRUE(list.GetGateway2Info(3).empty());
    gateways(PlatformServerType_Game, 3, 85);
    EXPECT_THAT(list.GetGateway2Info(1), ElementsAre(testing::FieldsAre(4, "10.0.0.2", 81)));
    EXPECT_TRUE(list.GetGateway2Info(2).empty());
    EXPECT_THAT(list.GetGateway2Info(3), ElementsAre(testing::FieldsAre(4, "10.0.0.2", 85)));

    for (const uint16_t kind : {ERoomStateIng::CarRace, ERoomStateIng::SGLB}) {
        Receive(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER,
                GameServerList{.gameServers = {{.wKindID = kind, .wServerID = 9}}});
    }
    EXPECT_FALSE(list.HasKind(ERoomStateIng::CarRace));
    EXPECT_TRUE(list.HasKind(ERoomStateIng::SGLB));
}

}  // namespace
}  // namespace tidehall
