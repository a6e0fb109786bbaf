// The fixture of a journey in a fish room.
#pragma once

#include "fish/session/fish/fish.h"
#include "fish/session/room/fish_game_mgr.h"
#include "fish/session/world/fish_game.h"
#include "journeys/hall_journey.h"
#include "practice/fish/fish_rooms.h"
#include "practice/fish/sea.h"

namespace tidehall {

class FishJourney : public HallJourney {
protected:
    // A calm room has no robots, and only the fish that the test asks for.
    enum class Waters { Calm, Busy };

    static constexpr double kNeverCatch = 0;
    static constexpr double kAlwaysCatch = 1e6;
    static constexpr Vec2 kOpenSea{683, 420};

    // --- The server's side

    practice::FishRooms& FishRooms() { return Server().Get<practice::FishRooms>(); }
    // The four classic rooms come first, then the VIP rooms of level 2, 5, 7 and 10.
    practice::Room& ServerRoom() { return RoomOf(ERoomStateIng::Fishing, roomIndex); }
    practice::Service& RoomService() { return ServerRoom().GetService(); }
    practice::FishTable& Table() { return *FishRooms().TableOf(Me()); }
    practice::Player& MySeat() { return *Table().FindPlayer(Me().userId); }
    practice::Sea& Sea() { return Table().Get<practice::Sea>(); }

    // --- The client's side

    static FishGameMgr& Room() { return *FishGameMgr::Instance(); }
    static FishGame& World() { return *Room().CurGame(); }
    static FishPlayer& My() { return *Room().My(); }

    // Logs in if need be, and returns when the room is on screen.
    void EnterFishRoom(Waters waters = Waters::Calm, Where where = Where::current()) {
        FishRooms().isCalm = waters == Waters::Calm;
        if (waters == Waters::Calm) ServerRoom().spec.robots = 0;
        Step();
        if (!UserData::Instance().IsLoggedIn()) LogIn(Welcome::Skip, where);
        const ServerCustomConfigInfo config = ServerRoom().spec.config;
        EnterGame(
            ERoomStateIng::Fishing,
            {config.nLevelRoom, static_cast<int>(config.nLevelCannonMin), static_cast<int>(config.nLevelCannonMax)},
            where);
    }

    // Has the server release a fish, or a school, and gives the first one's id once it has swum well into view.
    int Release(FishType kind, int count = 1, Where where = Where::current()) {
        constexpr int kAcrossTheMiddle = 4;
        const int id = Sea().Spawn(kind, count, kAcrossTheMiddle);
        Until([id] { return IsWellInView(id); }, where);
        return id;
    }

    static bool IsAlive(int fishId) { return World().GetFish(fishId, true) != nullptr; }

    // Taps on the fish until it dies.
    void Catch(int fishId, Where where = Where::current()) {
        constexpr double kBetweenTaps = 0.7;
        const double luck = std::exchange(FishRooms().luck, kAlwaysCatch);
        for (int tap = 0; IsAlive(fishId); ++tap) {
            if (tap == kMostTaps) Fail("the fish is never caught", where);
            Touch(World().GetFish(fishId, true)->ScreenPosition());
            for (double waited = 0; waited < kBetweenTaps && IsAlive(fishId); waited += 0.05) Pass(0.05);
        }
        FishRooms().luck = luck;
    }

    // Every seat's gold, as the client has summed it, is that of the server's ledger.
    void ExpectSeatsMatchLedger(Where where = Where::current()) {
        const testing::ScopedTrace trace(where.file_name(), static_cast<int>(where.line()), "ExpectSeatsMatchLedger");
        const auto agree = [this] {
            return std::ranges::all_of(Table().Players(), [](const practice::Player* player) {
                const FishPlayer* seat = Room().GetPlayerByChairId(player->chair);
                return seat && seat->userInfo.lScore == player->account.Gold();
            });
        };
        for (int frame = 0; frame < kSettleFrames && !agree(); ++frame) Step();
        EXPECT_EQ(My().userInfo.lScore, Me().Gold());
        EXPECT_TRUE(agree());
    }

    // Set it before entering.
    size_t roomIndex = 0;

private:
    static constexpr int kMostTaps = 25;
    static constexpr int kSettleFrames = 100;

    static bool IsWellInView(int fishId) {
        const Fish* fish = World().GetFish(fishId, true);
        const Vec2 screen = Screen::Instance().Size();
        return fish && Rect{screen * 0.25f, screen * 0.75f}.Contains(fish->ScreenPosition());
    }
};

}  // namespace tidehall
