/*
 * Follows a player into a game room, to another table and out again, with a game that does nothing
 * but note the calls it gets. Visit registers a bare table on the server and NotingGame in the
 * client under one kind, so entering that kind joins the two. The client's game option is answered
 * by the table's scene message, which completes the start. Tests then compare the noted calls in
 * order, or have the servers refuse, stay silent or stop.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "app/room/game_registry.h"
#include "framework/core/mono_singletion.h"
#include "journeys/hall_journey.h"
#include "net/protocol/records/join_game.h"
#include "net/protocol/records/room.h"
#include "net/transport/net_packet_center.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {
namespace {

using testing::ElementsAre;

// The practice room and the client's game must be registered under the same number, or entering
// finds no match.
constexpr uint16_t kKind = 7;

// A table without rules. Its one duty is to answer the game option with an empty scene message, as
// the client's start waits for it.
class BareTable : public practice::Table {
public:
    using Table::Table;

private:
    void OnGameOption(practice::Player& player) override { player.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE); }
};

// Writes down the calls that it gets.
class NotingGame : public MonoSingletion<NotingGame, GameBase> {
public:
    std::vector<std::string> calls;

private:
    std::unique_ptr<PlayerBase> CreatPlayer() override { return std::make_unique<PlayerBase>(); }
    // The scene message is the reply to the option that StartGame sends; it ends the start that
    // was begun there.
    void RegisterRequest() override {
        Listen(this, SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_SCENE, [this] { OnStartGameOver(); });
    }
    // The base class gets the callback first. The loading screen goes up before the option is
    // sent, and comes down when all players are seated.
    void StartGame(Callback<> onStartOver) override {
        GameBase::StartGame(std::move(onStartOver));
        calls.push_back("start");
        WindowMgr::CloseAll();
        UILoad::ShowLoad(LoadType::Game);
        Send(SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_OPTION, kGameOption);
    }
    void SetSelf(PlayerBase& player) override { calls.push_back(fmt::format("self {}", player.ChairId())); }
    void AddPlayer(PlayerBase& player) override { calls.push_back(fmt::format("+{}", player.ChairId())); }
    void RemovePlayer(PlayerBase& player) override { calls.push_back(fmt::format("-{}", player.ChairId())); }
    void OnInitGamePlayersOver() override {
        calls.push_back("seated");
        UILoad::QueikEnd(LoadType::Game);
    }
    void OnStatrChangeTable() override { calls.push_back("changing"); }
    void OnStatrChangeTableOver() override { calls.push_back("changed"); }
    void CloseGame() override {
        GameBase::CloseGame();
        calls.push_back("close");
    }
};

// Offers a room of one kind with one robot, where the player is given chair 2.
class Visit : public HallJourney {
protected:
    void SetUp() override {
        Server().Get<practice::Rooms>().Add<BareTable>({.kind = kKind, .name = "bare", .robots = 1, .firstChair = 2});
        LogIn();
        GameRegistry::Instance().Add<NotingGame>(kKind);
    }

    // Waits briefly for messages under way, then empties the list, so each check sees just the
    // calls since the last one.
    std::vector<std::string> TakeCalls() {
        Pass(0.2);
        return std::exchange(NotingGame::Instance()->calls, {});
    }

    // Replies under the request's own main id with another sub id. The record is captured by copy,
    // because callers pass temporaries that are gone when the request arrives.
    void Answer(practice::Service& service, MessageKey request, CommandId sub, const auto& record) {
        service.Intercept(&m_test, request.mainId, request.subId,
                          [=](practice::Session& session) { session.Send(request.mainId, sub, record); });
    }

    practice::Service& RoomServer() { return RoomOf(kKind).GetService(); }

private:
    Owner m_test;
};

TEST_F(Visit, JoinMeetOthersChangeTableAndLeave) {
    EnterGame(kKind);
    // The robot sits at chair 0 and the player at 2. The own player is named first and then added
    // like the others.
    EXPECT_THAT(TakeCalls(), ElementsAre("start", "self 2", "+0", "+2", "seated"));
    EXPECT_EQ(Server().Hall().CountRequests(MDM_GP_Manager, SUB_GP_C_RequestJoinGame), 1u);

    practice::Table& table = *RoomOf(kKind).TableOf(Me());
    // The new robot gets chair 1, as 0 and 2 are taken, which gives the "+1" below.
    const practice::Account& robot = table.AddRobot()->account;
    table.RemoveRobot(*table.AtChair(0));
    EXPECT_THAT(TakeCalls(), ElementsAre("+1", "-0"));
    EXPECT_EQ(GameRoom::Instance().FindPlayer(robot.userId)->NickName(), robot.nickName);

    GameRoom::Instance().ChangeTable();
    // Leaving the old table removes everyone there, the own player at 2 included; then the game
    // starts anew at the next table. "changed" comes after the seating.
    EXPECT_THAT(TakeCalls(), ElementsAre("changing", "-1", "-2", "start", "self 2", "+0", "+2", "seated", "changed"));
    Shot("UIload", 0.3);

    // Credited on the server while the player sits in the room, so the hall must fetch the gold
    // again after the exit for the ledger to match.
    Me().Credit(practice::Asset::Gold, 123);
    GameRoom::Instance().ExitGame();
    // The exit takes the loading screen down at once and does not let it run out.
    EXPECT_FALSE(UILoad::IsLoading());
    EXPECT_THAT(TakeCalls(), ElementsAre("close"));
    // One stand-up for the whole visit: the exit sends it, and the change of table before it sent
    // none.
    EXPECT_EQ(RoomServer().CountRequests(MDM_GR_USER, SUB_GR_USER_STANDUP), 1u);
    EXPECT_EQ(RoomOf(kKind).TableOf(Me()), nullptr);
    ExpectLedgerShown();
    EXPECT_FALSE(Has("UIMessageBox"));
}

TEST_F(Visit, ARefusedOrUnansweredChangeOfTableEnds) {
    EnterGame(kKind);
    TakeCalls();
    // First case: the server answers with an error text. The game hears of the end, but nobody is
    // removed and no new start follows.
    Answer(RoomServer(), {MDM_GR_USER, SUB_GR_C_ChangeTable}, SUB_GR_S_ChangeTable,
           CMD_GR_S_ChangeTable{.arrcError = "没有空桌"});
    GameRoom::Instance().ChangeTable();
    See("没有空桌");
    EXPECT_THAT(TakeCalls(), ElementsAre("changing", "changed"));

    // Second case: no answer at all. After five seconds the change must have ended by itself, with
    // the same two calls.
    RoomServer().Refuse(MDM_GR_USER, SUB_GR_C_ChangeTable);
    GameRoom::Instance().ChangeTable();
    Pass(5);
    EXPECT_THAT(TakeCalls(), ElementsAre("changing", "changed"));
}

TEST_F(Visit, ALostRoomIsLeftByItsButtonAndCanBeEnteredAgain) {
    EnterGame(kKind);
    RoomServer().Stop();
    See("网络断开，请重新加入房间!");
    Click("UIMessageBox/SureButton");
    EXPECT_FALSE(GameRoom::Instance().IsInGame());

    // Asks GameRoom directly, since this entry cannot succeed while the room server is stopped.
    GameRoom::Instance().EnterGame(kKind);
    See("房间服务器连接失败");
    RoomServer().Start();
    EnterGame(kKind);
}

TEST_F(Visit, ALogonThatNamesNobodyStillAsksForTheSeat) {
    Owner test;
    // Finishes the logon without having sent a single user record.
    RoomServer().Intercept(&test, MDM_GR_LOGON, SUB_GR_LOGON_MOBILE,
                           [](practice::Session& session) { session.Send(MDM_GR_LOGON, SUB_GR_LOGON_FINISH); });
    GameRoom::Instance().EnterGame(kKind);
    Until([this] { return RoomServer().CountRequests(MDM_GR_USER, SUB_GR_USER_SITDOWN) == 1; });
    GameRoom::Instance().ExitGame();
    // The start was never reached, so closing is the one call that the game sees.
    EXPECT_THAT(TakeCalls(), ElementsAre("close"));
}

TEST_F(Visit, RefusalsAreShown) {
    // Waits until the box is gone, so the next text cannot be found in an old box.
    const auto expectBox = [this](std::string_view text) {
        See(text);
        Click("UIMessageBox/SureButton");
        Gone("UIMessageBox");
    };
    // Turned down for the cannon that is not unlocked; the text names the 9900 asked for.
    GameRoom::Instance().EnterGame(ERoomStateIng::Fishing, {1, 9900, 9900});
    expectBox("未解锁9900倍炮台");

    Answer(RoomServer(), {MDM_GR_LOGON, SUB_GR_LOGON_MOBILE}, SUB_GR_LOGON_FAILURE,
           CMD_GR_LogonFailure{.szDescribeString = "房间已满"});
    GameRoom::Instance().EnterGame(kKind);
    expectBox("房间已满");
    EXPECT_THAT(TakeCalls(), ElementsAre("close"));

    // The refusal now comes from the hall, whose answer precedes the room logon, so the "room is
    // full" reply still in place is not reached. For this result the box shows the name of the
    // code itself.
    Answer(Server().Hall(), {MDM_GP_Manager, SUB_GP_C_RequestJoinGame}, SUB_GP_S_RequestJoinGame,
           CMD_GP_S_RequestJoinGame{.eResult = ResultType_Private_NoFreeTable});
    GameRoom::Instance().EnterGame(kKind);
    expectBox("ResultType_Private_NoFreeTable");
}

}  // namespace
}  // namespace tidehall
