// Laps through the hall, the fish room and all five games: the gold stays true, and no lap leaves anything behind.
#include <fmt/core.h>
#include <malloc.h>

#include <filesystem>

#include "base/clock.h"
#include "engine/assets/assets.h"
#include "engine/scene/scene.h"
#include "engine/ui/event_system.h"
#include "framework/audio/audio_mgr.h"
#include "framework/utils/money_text.h"
#include "journeys/endurance/full_run.h"
#include "journeys/fish/fish_journey.h"
#include "net/transport/net_packet_center.h"
#include "practice/games/banker_table.h"

namespace tidehall {
namespace {

constexpr double kSecondsInFullRun = 30 * 60;
constexpr int kFewestLaps = 5;
// What the heap may gain from the end of the second lap on. Later laps still meet pictures and templates that earlier
// ones did not, and the practice server and the log live in this process too: together well under 256 KB in 30 minutes.
constexpr int64_t kHeapAllowance = 256 << 10;

struct TableGame {
    uint16_t kind;
    std::string icon;
    std::string goldLabel;
    std::vector<std::string> bet;
    std::vector<std::string> leave;
};

const TableGame kTableGames[]{
    {ERoomStateIng::CarRace, "BCBM", "userGold", {"DownBetButton1", "Areas/7"}, {"OpenSettingView", "DownExitGame"}},
    {ERoomStateIng::OneHUndredNiuniu,
     "BRNN",
     "userGold",
     {"PledgeIndex1", "Areas/2"},
     {"SettingButton", "SetViewBack"}},
    {ERoomStateIng::HLZZ, "HLZZ", "mm_Gold", {"chips1", "area0"}, {"menuClosed", "backBtns/closeBtn"}},
    {ERoomStateIng::TenThirty, "SDB", "mm_Gold", {"chips1"}, {"menuClosed", "backBtns/closeBtn"}},
};

std::map<std::string, int64_t> CountLiveThings() {
    std::map<std::string, int64_t> counts;
    Scene& scene = Scene::Instance();
    scene.Root().Visit([&](const Node&) { ++counts["nodes"]; });
    counts["jobs"] = scene.JobCount();
    counts["listeners"] = scene.OnFrameBegin.Size() + scene.OnLayout.Size() + Screen::Instance().OnResize.Size() +
                          EventSystem::Instance().OnPress.Size() + UILoad::OnLoadOver().Size();
    for (const enSocketType socket : {SocketType_Login, SocketType_Room}) {
        counts["message handlers"] += NetPacketCenter::Instance().RegisteredKeys(socket).size();
    }
    counts["threads"] = std::distance(std::filesystem::directory_iterator("/proc/self/task"), {});
    return counts;
}

// Clips stay loaded once played, and some are first heard many laps in: a lap that is the first to catch some fish
// would look like one that leaks. So every clip is played once before the count begins.
void HearEveryClip() {
    constexpr std::string_view kFolder = "Assets/HotRes/Music/";
    for (const std::string& path : Assets::Instance().List(kFolder)) {
        std::string name = path.substr(kFolder.size());
        if (name.ends_with(".mp3")) name.resize(name.size() - 4);
        ASSERT_EQ(AudioMgr::HandlePath(name), path);
        // What plays already is loaded, and music would stop.
        if (AudioMgr::PlayingCount(name) > 0) continue;
        AudioMgr::Play(name);
        AudioMgr::Stop(name);
    }
}

int64_t HeapInUse() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<int64_t>(heap.uordblks + heap.hblkhd);
}

class LongStay : public FishJourney {
protected:
    // Every other lap ends its games by a cut link.
    void PlayLap(bool cutLinks) {
        m_cutLinks = cutLinks;
        BrowseTheHall();
        GoFishing();
        Click("UIHall/smaleBtn");
        SpinTheSlot();
        for (const TableGame& game : kTableGames) PlayARound(game);
        Click("UISmalGame/backBtn");
        LogOutAndIn();
        ForgetRequests();
    }

private:
    // The services keep the latest 50,000 requests each for tests to read, and this journey reads none of them.
    void ForgetRequests() {
        for (const auto& service : Server().Services()) service->ClearRequests();
    }

    void BrowseTheHall() {
        for (const std::string button : {"profile", "goldAdd", "mail", "rankings", "guild", "tasks"}) {
            Click("UIHall/" + button);
            Gone("UIHall");
            Pass(0.5);
            WindowMgr::OpenWindows().back()->Close();
            Wait("UIHall");
        }
        Server().Hall().CutLinks();
        Pass(1);
    }

    void GoFishing() {
        EnterFishRoom(Waters::Busy);
        Shoot();
        const int table = Table().Number();
        GameRoom::Instance().ChangeTable();
        Until([&] { return Table().Number() != table; });
        WaitForLoading();
        RoomService().CutLinks(0);
        Shoot();
        if (m_cutLinks) {
            LoseTheRoom(ERoomStateIng::Fishing);
        } else {
            GameRoom::Instance().ExitGame();
        }
        Click("UINormalGame/back");
        ExpectLedgerShown();
    }

    void Shoot() {
        Drag({300, 420}, {1000, 420}, IsFullRun() ? 20 : 2);
        ExpectSeatsMatchLedger();
    }

    void SpinTheSlot() {
        Enter("SGLB", "myMoney");
        const int64_t before = Me().Gold();
        Click("Self-motion");
        Until([&] { return !CanClick("PledgeLine"); });
        Until([&] { return CanClick("PledgeLine"); });
        EXPECT_EQ(TextOf("myMoney"), std::to_string(Me().Gold())) << "from " << before;
        Leave(ERoomStateIng::SGLB, {"OpenMenu", "ExitGame"});
    }

    void PlayARound(const TableGame& game) {
        SCOPED_TRACE(game.icon);
        Enter(game.icon, game.goldLabel);
        auto& table = dynamic_cast<practice::BankerTable&>(*Server().Get<practice::Rooms>().TableOf(Me()));
        Await(table, practice::BankerTable::kBetting);
        for (const std::string& path : game.bet) Click(path);
        Step(2);
        EXPECT_GT(SumMoney(table.StakesOf(*table.FindPlayer(Me().userId))), 0);
        Await(table, practice::BankerTable::kFree);
        EXPECT_EQ(TextOf(game.goldLabel), GameUtils::MoneyGetStr(Me().Gold()));
        Leave(game.kind, game.leave);
    }

    // The short run hurries the server through the phases.
    void Await(practice::BankerTable& table, uint8_t status) {
        while (table.Status() != status) {
            if (!IsFullRun()) table.SkipPhase();
            Pass(0.5);
        }
        Step(2);
    }

    void Enter(const std::string& icon, const std::string& goldLabel) {
        Click("UISmalGame/" + icon);
        Wait(goldLabel);
        WaitForLoading();
    }

    void Leave(uint16_t kind, const std::vector<std::string>& clicks) {
        if (m_cutLinks) {
            LoseTheRoom(kind);
        } else {
            for (const std::string& path : clicks) Click(path);
        }
        Wait("UISmalGame");
        ExpectLedgerShown();
    }

    void LoseTheRoom(uint16_t kind) {
        RoomOf(kind).GetService().CutLinks();
        See("网络断开，请重新加入房间!");
        Click("UIMessageBox/确定");
    }

    void LogOutAndIn() {
        Click("UIHall/logOut");
        Click("UIMessageBox/确定");
        LogIn();
        ExpectLedgerShown();
        Pass(3);
    }

    bool m_cutLinks = false;
};

TEST_F(LongStay, TheGoldStaysTrueAndNothingPilesUp) {
    // Small enough to be shown in full, so that the texts can be held against the ledger.
    Me().SetBalance(practice::Asset::Gold, 500'000);
    LogIn();
    HearEveryClip();
    const double start = Clock::Current().Monotonic();
    const auto played = [&] { return Clock::Current().Monotonic() - start; };

    PlayLap(false);
    const auto firstCounts = CountLiveThings();
    int64_t secondHeap = 0;
    for (int lap = 2; lap <= kFewestLaps || (IsFullRun() && played() < kSecondsInFullRun); ++lap) {
        SCOPED_TRACE(fmt::format("lap {}", lap));
        PlayLap(lap % 2 == 0);
        const auto counts = CountLiveThings();
        EXPECT_EQ(counts, firstCounts);
        const int64_t heap = HeapInUse();
        if (lap == 2) secondHeap = heap;
        EXPECT_LE(heap, secondHeap + kHeapAllowance);
        fmt::print("lap {} at {:.0f} s: heap {} KB ({} KB after the second), {}\n", lap, played(), heap >> 10,
                   secondHeap >> 10, testing::PrintToString(counts));
    }
}

}  // namespace
}  // namespace tidehall
