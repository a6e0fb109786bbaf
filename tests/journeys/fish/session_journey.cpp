// A stay in a fish room, from the way in to the ways out.
#include "app/hall/ui_notice.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "fish/session/input/game_cmd.h"
#include "fish/session/scene/scene_const.h"
#include "framework/core/x_debug.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_net_loading.h"
#include "journeys/fish/fish_journey.h"
#include "net/protocol/records/room.h"
#include "net/transport/net_packet_center.h"
#include "practice/fish/props.h"

namespace tidehall {
namespace {

using enum FishType;
using enum FishPropType;
using practice::Asset;
using practice::Props;

// Plays stays in a fish room against the practice server in this process, and holds what the
// client shows against what the server's ledger says. A test first sets up the server (room,
// chair, faults, balances), then enters, acts by taps or by direct calls on Room(), and waits
// until the client has caught up. FishRooms().luck decides whether hits kill: Catch raises it and
// puts back the earlier value, so a test that fires without Catch sets it itself. Shots are judged
// by the fire requests that the room service has received, a running count that the tests compare
// or index from the start.
class FishSession : public FishJourney {
protected:
    size_t ShotsFired() { return RoomService().CountRequests(MDM_GF_GAME, SUB_C_USER_FIRE); }

    void ExpectCanShoot() {
        const size_t before = ShotsFired();
        Touch(kOpenSea, 0.5);
        EXPECT_GT(ShotsFired(), before);
    }

    // Returns once the client's own count has dropped by exactly the number used and the loading
    // cover is gone, so the effect can be checked at once. The seat must own at least that many
    // beforehand. A prop of the same kind gained meanwhile would keep the equality from being met.
    void Use(FishPropType prop, uint16_t count = 1) {
        const int owned = My().GetPropValue(prop);
        Room().QuestUseProp(prop, count);
        Until([&] { return My().GetPropValue(prop) == owned - count && !UINetLoading::IsLoading(); });
    }

    // Sends a record straight to the clients, without the table having done anything, so a test
    // can send what the game's own rules would not produce.
    void Tell(CommandId sub, const auto& record) { RoomService().Broadcast(MDM_GF_GAME, sub, record); }
};

TEST_F(FishSession, ShootsAndCatchesWithTheShownGoldEqualToTheLedger) {
    // Indexes 0 to 3 are the classic rooms, so 5 is the second VIP room, the one of level 5.
    roomIndex = 5;
    EnterFishRoom();
    const int fish = Release(HAIGUI);
    const int64_t before = Me().Gold();
    Catch(fish);

    // In a VIP room the price of a shot is the cannon's multiple times the room's level, and this
    // fish pays ten shots. At a multiple of 100 a shot costs 500, so a catch on the third shot
    // changes the gold by -1500 + 5000 = +3500.
    const int64_t shot = int64_t{Room().RoomLevel()} * My().CurMulriple();
    EXPECT_EQ(Room().RoomLevel(), 5);
    EXPECT_EQ(Me().Gold(),
              before - std::ssize(RoomService().Requests<CMD_C_UserFire_3DRP>(MDM_GF_GAME, SUB_C_USER_FIRE)) * shot +
                  10 * shot);
    EXPECT_EQ(My().LianJi(), 1);
    ExpectSeatsMatchLedger();
    See("UIGame", std::to_string(Me().Gold()));
    // The combo lapses by itself when no further catch follows.
    Until([] { return My().LianJi() == 0; });

    GameRoom::Instance().ExitGame();
    Wait("UIVipGame");
    ExpectLedgerShown();
}

TEST_F(FishSession, OnceTheRoomIsOpenTheGamesOwnLogIsShutButTheEnginesIsStillWritten) {
    EnterFishRoom();
    EXPECT_FALSE(XDebug::IsOpen());
    AllowError("Hall/no_such_picture");
    XDebug::LogError("a line of the game's own");
    EXPECT_FALSE(SpriteMgr::Get("Hall/no_such_picture"));
    EXPECT_TRUE(Logged("Hall/no_such_picture"));
    EXPECT_FALSE(Logged("a line of the game's own"));
}

TEST_F(FishSession, ABusyRoomStaysTrueToTheLedgerAtEverySeat) {
    EnterFishRoom(Waters::Busy);
    EXPECT_GE(World().GetFishInScreen().size(), 25u);
    int catches = 0;
    Owner listener;
    // Adds one for a robot's catch and nothing for the player's own, so the player's shooting
    // cannot satisfy the check below.
    Table().OnCaught.Add(&listener, [&](const practice::Catch& caught) { catches += caught.player.IsRobot(); });
    Drag({300, 500}, {1000, 380}, 12);
    Input::Instance().PressFinger(kOpenSea);
    Shot("fish_room_busy", 3);
    Input::Instance().LiftFinger(kOpenSea);
    EXPECT_GT(catches, 0) << "the robots catch too";
    ExpectSeatsMatchLedger();
}

// Long enough for a tide, the snakes and several bosses, and for robots to come and go.
TEST_F(FishSession, TheSeaNeverRunsDry) {
    constexpr int kLooks = 28;
    constexpr int kFishInAFullSea = 20;
    EnterFishRoom(Waters::Busy);
    // The looks last 28 times 10 seconds of game time; fewer frames per second keep that long
    // stretch cheap to play.
    Time::SetTargetFrameRate(10);
    int fullSeas = 0;
    for (int look = 0; look < kLooks; ++look) {
        // The remainder binds before the product, so x runs from 300 to 1000 in steps of 100 and
        // then starts again: look 9 touches at 400.
        Touch({300 + look % 8 * 100, 450}, 10);
        fullSeas += World().GetFishInScreen().size() >= kFishInAFullSea;
    }
    // Up to four looks may find the sea thin, as it can be around a tide.
    EXPECT_GE(fullSeas, kLooks - 4);
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, WhatIsGainedInTheHallReachesTheSeat) {
    EnterFishRoom();
    Owner shop;
    Server().Hall().Intercept(&shop, MDM_GP_CUSTOM, SUB_GP_SEARCH_PERSONAL_Request, [this](practice::Session&) {
        Me().Credit(Asset::Gold, 700);
        Me().Credit(Asset::Lock, 4);
    });
    UserData::Instance().UserInfoRequest();
    // Must be read before the credit reaches the seat. Read later, it would already include the 4
    // locks, and the wait for 4 more would not end.
    const int locks = My().GetPropValue(PropLock);
    Until([&] { return My().GetPropValue(PropLock) == locks + 4; });
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, TheServerPaysOnlyForBulletsThatWerePaidFor) {
    EnterFishRoom();
    FishRooms().luck = kAlwaysCatch;
    const int first = Sea().Spawn(HAIGUI, 2);
    const auto claim = [](int bullet, int fish) {
        Room().SendHitFish({{.id = bullet, .lv = 9900}, std::vector{fish}});
    };
    const int64_t before = Me().Gold();
    Room().SendFire(1, 0, 0, 9900);
    Room().SendFire(2, 0, 0, 10);
    // The false claims come first, while the first fish still lives: bullet 1 was fired at a price
    // that the server did not accept, and bullet 3 was never fired. Bullet 2 then kills the first
    // fish, and its second claim finds it spent, so the second fish survives.
    for (const auto& [bullet, fish] : {std::pair(1, first), {3, first}, {2, first}, {2, first + 1}})
        claim(bullet, fish);
    Pass(0.2);
    // The pay follows the 10 that bullet 2 cost, not the 9900 written in the claim: -10 + 10 * 10
    // leaves 90 more than before.
    EXPECT_EQ(Me().Gold(), before - 10 + 10 * 10);
    EXPECT_NE(Sea().Find(first + 1), nullptr);
}

TEST_F(FishSession, FromATopChairTheTableIsTurnedOver) {
    ServerRoom().spec.firstChair = 2;
    EnterFishRoom();
    EXPECT_EQ(My().ChairId(), 2);
    EXPECT_EQ(My().SortChairId(), 1);
    constexpr int kAlongTheTop = 2;
    // Release would wait for the fish to reach the middle half of the screen, which a path along
    // the top need not cross. So the fish is spawned directly and given a fixed time to swim in.
    const int fish = Sea().Spawn(HAIGUI, 1, kAlongTheTop);
    Pass(8);
    EXPECT_LT(World().GetFish(fish, true)->ScreenPosition().y, 384) << "its path runs above the middle";
    Catch(fish);
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, TheGateHoldsShotsBack) {
    EnterFishRoom();
    Click("gun_bl/reduce");
    Touch(kOpenSea, 8);
    EXPECT_EQ(ShotsFired(), 25u) << "with no fish to hit, the bullets stay in flight";

    FishRooms().luck = kNeverCatch;
    Sea().Spawn(JINGYU);
    // The 25 bullets in flight must land first, or the limit just reached would hold back the next
    // shots too. With luck at zero they earn nothing and leave the fish alive as a target.
    Until([] { return My().BulletCount() == 0; });
    // The gift is negative and brings the gold down to 35. That pays for one shot at 30 and one at
    // 5, and then nothing is left: shots 26 and 27 in all, at indexes 25 and 26.
    Table().GiveGold(MySeat(), static_cast<int32_t>(35 - Me().Gold()));
    Touch(kOpenSea, 1);
    const auto shots = RoomService().Requests<CMD_C_UserFire_3DRP>(MDM_GF_GAME, SUB_C_USER_FIRE);
    ASSERT_EQ(shots.size(), 27u) << "the cannon sinks to what the gold can pay, and then stops";
    EXPECT_EQ(shots[25].bullet_mulriple, 30);
    EXPECT_EQ(shots[26].bullet_mulriple, 5);
    EXPECT_EQ(shots[26].bullet_id, 27u);
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, FreezeHoldsTheFishUntilTheServerEndsIt) {
    EnterFishRoom();
    const Fish& fish = *World().GetFish(Release(HAIGUI), true);
    Use(PropForzen);
    const Vec3 frozenAt = fish.ScreenPosition();
    // Stops a second short of the full time, since part of the freeze may have passed before Use
    // returned. The two seconds after it carry the clock beyond the end.
    Pass(Props::kFreezeTime - 1);
    EXPECT_EQ(fish.ScreenPosition(), frozenAt);
    EXPECT_TRUE(My().InSkillCD(PropForzen));
    Pass(2);
    // This fish swims from left to right, so a larger x shows that it moves again.
    EXPECT_GT(fish.ScreenPosition().x, frozenAt.x);
    Catch(fish.ID());
}

TEST_F(FishSession, ALockFiresByItselfAndMovesOnWhenItsFishDies) {
    EnterFishRoom();
    // Nothing may die yet: the lock would move on by itself and spoil the checks of which fish it
    // holds.
    FishRooms().luck = kNeverCatch;
    const int small = Sea().Spawn(HAIGUI, 1, 3);
    const int large = Release(HONGBANCHIYU);
    Use(PropLock);
    Pass(1);
    // No touch has been made, so these shots come from the lock itself, which chose the large fish
    // although the small one was there first. Fewer than two shots would make at() throw.
    EXPECT_EQ(RoomService().Requests<CMD_C_UserFire_3DRP>(MDM_GF_GAME, SUB_C_USER_FIRE).at(1).lock_fishid, large);

    Touch(World().GetFish(small, true)->ScreenPosition());
    EXPECT_EQ(My().GetLockFish()->ID(), small);
    FishRooms().luck = kAlwaysCatch;
    // No more taps follow. Once the small fish dies, the lock has to find the large one by itself
    // for this wait to end.
    Until([&] { return !IsAlive(small) && !IsAlive(large); });
    Until([] { return !My().CanLock(); });
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, SummonAndTorpedo) {
    EnterFishRoom();
    Use(PropCall);
    Until([] { return World().GetMaxFishInScreen() != nullptr; });
    EXPECT_TRUE(IsRewardFish(World().GetMaxFishInScreen()->Type()));

    const int64_t before = My().Score();
    Use(PropTorpedo, 3);
    Shot("fish_torpedo_falling", 0.2);
    Shot("fish_torpedo", 0.36);
    EXPECT_EQ(My().Score(), before + 3 * Props::kTorpedoGold);
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, CrazyFireDoublesCatchesAndEarnsRapidFire) {
    EnterFishRoom();
    Room().CS_UseSkill(FishSkill::RapidFire);
    See("条件不足");
    Click("UIMessageBox/确定");

    // The fish is brought into view before the prop is used, so that the doubled time is not spent
    // waiting for it.
    const int fish = Release(HAIGUI);
    Use(PropCrazy);
    int64_t paid = 0;
    Owner listener;
    Table().OnCaught.Add(&listener, [&](const practice::Catch& caught) { paid = caught.gold; });
    Catch(fish);
    EXPECT_EQ(paid, 2 * 10 * My().CurMulriple());

    FishRooms().luck = kNeverCatch;
    const int target = Release(JINGYU);
    // Seven seconds of fire at a fish that cannot be caught earn the skill that was refused at the
    // start.
    Touch(World().GetFish(target, true)->ScreenPosition(), 7);
    const float usualPace = SceneConst::Instance().FireCD;
    Room().CS_UseSkill(FishSkill::RapidFire);
    Until([] { return My().quick_state; });
    EXPECT_LT(SceneConst::Instance().FireCD, usualPace);
    Until([] { return !My().quick_state; });
    // FireCD sits in a shared instance and is changed while the skill runs, so it must return to
    // exactly the earlier value, or later shooting would keep the wrong pace.
    EXPECT_EQ(SceneConst::Instance().FireCD, usualPace);
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, ARefusedPurchaseEndsTheWait) {
    Me().SetBalance(Asset::Diamonds, 1);
    EnterFishRoom();
    Room().QuestBuyProp(PropLock, 1);
    See("钻石不足");
    EXPECT_FALSE(UINetLoading::IsLoading());
}

TEST_F(FishSession, ABombTakesTheFishAroundItAndASnakeTakesSeveralNets) {
    EnterFishRoom();
    const int bomb = Sea().Spawn(SHAN, 1, 2);
    const int school = Sea().Spawn(XIAOCHOUYU, 3, 3);
    // A fixed time, not a wait for one fish, lets the bomb and the school swim along their
    // neighbouring paths until they are close together.
    Pass(7);
    Catch(bomb);
    // A school takes consecutive ids from the one that Spawn returns.
    for (int id = school; id < school + 3; ++id) EXPECT_FALSE(IsAlive(id));
    ExpectSeatsMatchLedger();

    int wounds = 0;
    Owner listener;
    Table().OnCaught.Add(&listener, [&](const practice::Catch& caught) { wounds += !caught.isKill; });
    Catch(Release(SHEYAO));
    // Four catches that pay without killing come before the one that kills, so this fish takes
    // five nets.
    EXPECT_EQ(wounds, 4);
    See("UInotice", "捕获了");
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, ATideSweepsTheSeaAndABossFollows) {
    Step();
    Settings::Instance().SetInt(GameCMD::kSetting, 1);
    EnterFishRoom();
    const int bystander = Release(HAIGUI);
    Type("GameCMD/content", "yuchao 0");
    Shot("GameCMD");
    Click("GameCMD/submit");
    // The tide counts as begun only when the fish from before it has been swept away as well.
    Until([&] { return World().IsFishTideSpecial() && !World().GetFish(bystander, false); });
    Until([] { return World().GetFishInScreen().size() > 60; });
    Shot("fish_room_tide", 4);
    Catch(World().GetMaxFishInScreen()->ID());
    ExpectSeatsMatchLedger();

    Until([] { return !World().IsFishTideSpecial(); });
    Type("GameCMD/content", "yu 44");
    Click("GameCMD/submit");
    Shot("fish_room_boss", 13);
    Pass(8);
    Press(Key::F11);
    Until([] { return World().GetMaxFish() == nullptr; });
}

TEST_F(FishSession, JoiningInMidTideShowsTheFishThatAreLeft) {
    int caught = 0;
    Owner listener;
    // Runs as the table opens, before the player has its status. The tide therefore starts without
    // fish 2, and the changed status tells the client that ten seconds of it have passed. The
    // client has to place the remaining fish as if it had watched from the start.
    Server().Get<practice::Rooms>().OnTableOpened.Add(&listener, [&](practice::Table& table) {
        auto& fishTable = dynamic_cast<practice::FishTable&>(table);
        fishTable.Get<practice::Sea>().StartTide(SceneKind::SCENE_KIND_1);
        fishTable.Get<practice::Sea>().Remove(caught = 2);
        fishTable.OnStatus.Add(&listener,
                               [](practice::Player&, CMD_S_GameStatus& status) { status.ScencePassTime = 10; });
    });
    EnterFishRoom();
    EXPECT_TRUE(World().IsFishTideSpecial());
    EXPECT_GT(World().GetFishInScreen().size(), 20u);
    EXPECT_TRUE(IsAlive(1));
    EXPECT_FALSE(IsAlive(caught));
}

TEST_F(FishSession, AChangeOfTableIsGrantedOrRefused) {
    EnterFishRoom(Waters::Busy);
    Touch(kOpenSea, 2);
    const uint16_t firstTable = My().TableId();
    ServerRoom().spec.firstChair = 3;
    GameRoom::Instance().ChangeTable();
    // Both conditions are needed: the new table's number alone does not show that the player is
    // seated in its chair.
    Until([&] { return My().TableId() != firstTable && Room().GetPlayerByChairId(3) == &My(); });
    EXPECT_EQ(My().SortChairId(), 0);
    EXPECT_EQ(My().BulletCount(), 0);
    ExpectCanShoot();
    ExpectSeatsMatchLedger();

    Owner refusal;
    RoomService().Intercept(&refusal, MDM_GR_USER, SUB_GR_C_ChangeTable, [](practice::Session& session) {
        session.Send(MDM_GR_USER, SUB_GR_S_ChangeTable, CMD_GR_S_ChangeTable{.arrcError = "没有空桌了"});
    });
    GameRoom::Instance().ChangeTable();
    See("没有空桌了");
    Click("UIMessageBox/确定");
    Gone("UIMessageBox");
    ExpectCanShoot();
}

TEST_F(FishSession, ACutLinkPaysNoCatchTwiceAndALostRoomLeadsBackToTheList) {
    EnterFishRoom();
    // With messages sent twice, a catch that the client added twice would set its gold apart from
    // the ledger.
    RoomService().faults.duplicate = true;
    Catch(Release(HAIGUI));
    // After this cut the client comes back to its seat and plays on; the cut without an argument
    // below costs it the room.
    RoomService().CutLinks(0);
    Catch(Release(HETUN));
    ExpectSeatsMatchLedger();

    RoomService().CutLinks();
    See("网络断开，请重新加入房间!");
    Click("UIMessageBox/确定");
    Wait("UINormalGame");
    EXPECT_EQ(Room().CurGame(), nullptr);

    // The faults belong to the service and outlast the lost room, so they are cleared before the
    // new stay.
    RoomService().faults = {};
    EnterFishRoom();
    Catch(Release(HAIGUI));
    ExpectSeatsMatchLedger();
}

TEST_F(FishSession, MessagesBeforeTheStatusAreIgnoredAndTheWaitCanBeGivenUp) {
    LogIn();
    Owner silence;
    RoomService().Intercept(&silence, MDM_GF_FRAME, SUB_GF_GAME_OPTION, [&](practice::Session& session) {
        // Answers the request for the status with 64 bytes for each game message that the client
        // listens to. They need not match a record's size, hence the allowed unpacking errors. The
        // exit is scheduled rather than called here, so that it runs after this handler has
        // returned.
        for (const MessageKey key : NetPacketCenter::Instance().RegisteredKeys(SocketType_Room)) {
            if (key.mainId == MDM_GF_GAME) session.Send(key.mainId, key.subId, Bytes(64));
        }
        RoomService().Refuse(MDM_GF_FRAME, SUB_GF_GAME_OPTION);
        Server().After(&silence, 0, [] { GameRoom::Instance().ExitGame(); });
    });
    AllowError("解包");
    // EnterFishRoom cannot be used, as it returns only when the room is on screen, and neither
    // attempt gets that far.
    GameRoom::Instance().EnterGame(ERoomStateIng::Fishing, {1, 1, 100});
    Wait("UINormalGame");

    GameRoom::Instance().EnterGame(ERoomStateIng::Fishing, {1, 1, 100});
    See("当前网络状态不佳");
    Click("UIMessageBox/取消");
    Wait("UINormalGame");
}

TEST_F(FishSession, ALongSleepEndsTheStayAndAShortOneIsCaughtUp) {
    EnterFishRoom();
    const int fish = Release(HAIGUI);
    Skip(4);
    Step();
    // Release returns when the fish is about a quarter of the way across. Only a client that makes
    // up the four skipped seconds in one step has it near the middle.
    EXPECT_GT(World().GetFish(fish, true)->ScreenPosition().x, Screen::Instance().Size().x / 2 - 33);
    Skip(101);
    See("长时间离线，请重新加入房间！");
}

TEST_F(FishSession, NoticesScrollByUrgencyAndOneCanCloseTheRoom) {
    // The text is split at the slashes, and a capital at the start of a piece names its colour.
    // The empty piece between the two slashes adds nothing, the small w is no mark and stays in
    // the text, and the last W colours an empty piece.
    EXPECT_EQ(UInotice::SplitStr("Y金//w白/W"), "<color=#FFFF00>金</color>w白<color=#FFFFFF></color>");
    EnterFishRoom();
    // The second one sent is shown last, and only the part between its @ signs appears.
    for (const char* text : {"Y第一条", "头@第三条@尾", "第二条"}) Table().Announce(text);
    See("UInotice", "第一条");
    Shot("UInotice", 3);
    See("UInotice", "第二条");
    See("UInotice", "第三条");
    EXPECT_EQ(TextOf("UInotice/content"), "第三条");
    Gone("UInotice/main");

    // A notice longer than the one before it still runs on one line, at any window size.
    Resize(1025, 769);
    Table().Announce("恭喜玩家【东海海豚】在深海宝藏捕获了黄金巨鲨，赢得200000金币！");
    See("UInotice", "黄金巨鲨");
    Shot("UInotice-long");
    EXPECT_EQ(Find<Text>("UInotice/content").Laid().LineCount(), 1);

    RoomService().Broadcast(MDM_CM_SYSTEM, SUB_CM_SYSTEM_MESSAGE,
                            CMD_CM_SystemMessage{.type = SMT_EJECT | SMT_CLOSE_ROOM, .szString = "房间维护"});
    See("房间维护");
    Click("UIMessageBox/确定");
    Wait("UINormalGame");
}

TEST_F(FishSession, MessagesAboutWhatDoesNotExistChangeNothing) {
    EnterFishRoom();
    const int fish = Release(HAIGUI);
    // The fish is real but the chair is empty, as a calm room has no robots, so the fish must stay
    // alive.
    Tell(SUB_S_CATCH_FISH, CMD_S_CatchFish{.ChairID = 3, .FishID = fish, .FishScore = 5});
    Tell(SUB_S_USER_FIRE, CMD_S_UserFire_3DRP{.bullet_id = 1, .chair_id = 9});
    // The two lottery messages each have one field out of range, so that neither check can hide
    // the other.
    Tell(SUB_S_LOTTERY, CMD_S_Lottery{.Level = 200});
    Tell(SUB_S_LOTTERY, CMD_S_Lottery{.Index = 200});
    Tell(SUB_S_USE_PROP_RS, CMD_S_UsePropRS{.enPropType = FishPropType(77)});
    Tell(SUB_S_SET_SK_STATE, CMD_S_SetSkState{.Type = 5, .Time = 3});
    Tell(SUB_S_CALL_FISH, CMD_S_CallFish{.iFishID = 90, .iPathID = -4, .eFK = HAIGUI});
    Pass(0.5);
    EXPECT_TRUE(IsAlive(fish));
    EXPECT_TRUE(World().Bullets().empty());
    ExpectSeatsMatchLedger();
}

}  // namespace
}  // namespace tidehall
