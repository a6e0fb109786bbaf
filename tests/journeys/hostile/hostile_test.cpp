// In each screen, every registered handler gets forged messages. See docs/testing.md.
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <set>

#include "app/quests/quest_tables.h"
#include "hall/guild/tasks/ui_new_task.h"
#include "journeys/hostile/forger.h"
#include "journeys/hostile/hostile_journey.h"
#include "net/protocol/records/room_user.h"
#include "net/transport/net_packet_center.h"
#include "net/transport/tcp_client_mgr.h"
#include "practice/fish/fish_record.h"
#include "practice/fish/red_packs.h"

namespace tidehall {
namespace {

enum class Place { Login, Hall, FishRoom, Table, Tutorial };

struct Stage {
    const char* name;
    Place place;
    // The hall's windows or the fish room's dialogs, which are visited in turn; or the game's icon.
    std::vector<std::string> ways = {};
    PracticeProfile profile = PracticeProfile::Veteran;
};

void PrintTo(const Stage& stage, std::ostream* out) {
    *out << stage.name;
}

const Stage kStages[]{
    {"Login", Place::Login},
    {"Hall",
     Place::Hall,
     {"UIHall", "UIPlayerInfo", "UIChangeName", "UIShare", "UICertification", "UIFeedback", "UITask"}},
    {"Shops", Place::Hall, {"UILShop", "UIFirstPay", "UIMonthCard", "UITicketStore", "UITicketRecord"}},
    {"Rewards", Place::Hall, {"UILuckyLottor", "Email/UILEmail", "UICheck", "UIDuiHuanM"}},
    {"Guild", Place::Hall, {"Union/UIUnion", "Rank/UIRank", "ShengDan/UIShengDan"}},
    {"FishRoom", Place::FishRoom},
    {"FishDialogs",
     Place::FishRoom,
     {"lottery", "torpedo", "unlock", "cannons", "skins", "codex", "relief", "leave", "online", "redPack", "buyProp",
      "idle"}},
    {"Slot", Place::Table, {"SGLB"}},
    {"CarRace", Place::Table, {"BCBM"}},
    {"Niuniu", Place::Table, {"BRNN"}},
    {"PaiGow", Place::Table, {"HLZZ"}},
    {"TenAndAHalf", Place::Table, {"SDB"}},
    // The guide of a new player, in the hall and in the fish room.
    {"Tutorial", Place::Tutorial, {"hall", "room"}, PracticeProfile::New},
};

constexpr int kFullRun = 100'000;
constexpr int kShortRunPerStage = 600;
constexpr int kMessagesPerVisit = 150;
constexpr int kSecondsOverheard = 90;

struct Target {
    enSocketType socket;
    MessageKey key;
};

std::vector<Target> RegisteredTargets() {
    std::vector<Target> targets;
    for (const enSocketType socket : {SocketType_Login, SocketType_Room}) {
        for (const MessageKey key : NetPacketCenter::Instance().RegisteredKeys(socket))
            targets.push_back({socket, key});
    }
    return targets;
}

int NumberFromEnvironment(const char* name) {
    const char* text = std::getenv(name);
    return text ? std::atoi(text) : 0;
}

class HostileServer : public HostileJourney, public testing::WithParamInterface<Stage> {
protected:
    // Forged messages name portraits on any host. A proxy that is not there keeps those requests on this machine.
    static void SetUpTestSuite() {
        for (const char* name : {"http_proxy", "https_proxy"}) setenv(name, "http://127.0.0.1:1", 1);
        for (const char* name : {"no_proxy", "NO_PROXY"}) unsetenv(name);
    }

    // Takes the handlers' place to collect genuine messages: what the server sends unasked, and its answers when the
    // client's requests are made again.
    // The login screen's own handlers listen only once the player is in, so that the requests are the player's.
    void Overhear() {
        Owner listener;
        const std::vector<Target> targets = RegisteredTargets();
        if (GetParam().place == Place::Login) {
            Click("UILogin/wechatBtn");
            Hurry([this] { return Has("UIHall"); });
        }
        for (const auto& [socket, key] : targets) {
            m_targets.emplace(socket, key);
            const auto learn = [this, socket = socket, key = key](ByteView payload) {
                m_forgers[socket].Learn(key, payload);
            };
            NetPacketCenter::Instance().RegisterRequest(socket, key, {&listener, learn});
        }
        if (m_isInRoom) {
            // The fish room's own messages need be heard only once.
            if (std::exchange(m_isFirstRoom, false)) {
                for (int second = 0; second < kSecondsOverheard; ++second) Skip(1);
                if (GetParam().place == Place::Table) {
                    ProvokeTheTable(GetParam().ways.front());
                } else {
                    ProvokeTheFishRoom();
                    // A VIP of that level is announced at each arrival.
                    Me().vipLevel = kHeraldedVip;
                }
            }
            // Only a new session is told who is in the room.
            TCPClientMgr::Instance().CloseSocket(SocketType_Room);
            Step(2);
            TCPClientMgr::Instance().ConnectSocket(SocketType_Room, {});
            Step(2);
            ProvokeTheRoomLogon();
        }
        Step(2);
        ProvokeTheHall();
        for (const auto& service : Server().Services()) {
            const enSocketType socket = service.get() == &Server().Hall() ? SocketType_Login : SocketType_Room;
            for (const PacketInfo& request : std::deque(service->Requests()))
                Send(socket, request.mainId, request.subId, request.data);
            Step(2);
            service->ClearRequests();
        }
    }

    void Learn(enSocketType socket, MessageKey key, ByteView payload) override {
        m_forgers[socket].Learn(key, payload);
    }

    // Which messages have a genuine sample, and which have none.
    void ReportSamples() const {
        std::string unheard;
        std::string blank;
        size_t heard = 0;
        for (const auto& [socket, key] : m_targets) {
            const std::string name = std::string(socket == SocketType_Room ? " room " : " hall ") +
                                     std::to_string(key.mainId) + "/" + std::to_string(key.subId);
            if (!m_forgers[socket].Knows(key)) {
                unheard += name;
                continue;
            }
            ++heard;
            if (m_forgers[socket].KnowsOnlyBlanks(key)) blank += name;
        }
        std::cout << GetParam().name << ": " << heard << " of " << m_targets.size()
                  << " handlers have a genuine sample.";
        if (!unheard.empty()) std::cout << " None for:" << unheard << '.';
        if (!blank.empty()) std::cout << " Only blank ones for:" << blank << '.';
        std::cout << '\n';
    }

    // With a new client and a new server, so that no visit inherits the damage of the last.
    void Visit(size_t visit) {
        const Stage& stage = GetParam();
        const std::string& way = stage.ways.empty() ? "" : stage.ways[visit % stage.ways.size()];
        Finish();
        std::filesystem::remove_all(DataFolder());
        std::filesystem::create_directories(DataFolder());
        options.profile = stage.profile;
        m_isInRoom = stage.place == Place::FishRoom || stage.place == Place::Table ||
                     (stage.place == Place::Tutorial && way == "room");
        Hurry([this] { return Has("UILogin"); });
        if (stage.place == Place::Login) return;
        Me().SetBalance(practice::Asset::Gold, kGold);
        LogIn();
        if (stage.place == Place::Tutorial) {
            if (m_isInRoom) EnterFishRoom(Waters::Busy);
            Wait("UIGuide");
        } else if (stage.place == Place::FishRoom) {
            PrepareDialog(way);
            EnterFishRoom(Waters::Busy);
            if (way.empty()) Touch(kOpenSea);
            OpenDialog(way);
        } else if (stage.place == Place::Table) {
            OpenFromHall("UISmalGame");
            Click("UISmalGame/" + stage.ways.front());
            Hurry([this] { return !Has("UISmalGame") && !UILoad::IsLoading(); });
        } else {
            WindowMgr::CreateUIByName(stage.ways[visit % stage.ways.size()]);
        }
        Step(2);
    }

    // What the account needs for the fish room's dialog to open.
    void PrepareDialog(std::string_view dialog) {
        practice::FishRecord& record = Me().State<practice::FishRecord>();
        if (dialog == "torpedo") Me().SetBalance(practice::Asset::Torpedo, 3);
        if (dialog == "relief") Me().SetBalance(practice::Asset::Gold, 0);
        if (dialog == "buyProp") Me().SetBalance(practice::Asset::Lock, 0);
        // Reward fish that are worth staying for.
        if (dialog == "leave" || dialog == "lottery") record.lottery.byFishCnt = kRewardFish;
    }

    // Opens it as a player does, and returns once it is there.
    void OpenDialog(std::string_view dialog) {
        // Dialogs that one tap opens, on the HUD or in the left menu, and the window that shows it is open.
        struct Tapped {
            std::string_view dialog;
            bool inMenu;
            std::string_view button;
            std::string_view window;
        };
        static constexpr Tapped kTapped[] = {
            {"torpedo", false, "yuLeiSkill", "UIYuLeiUse"},
            {"unlock", false, "UIGame/levelUp", "jieSuo"},
            {"cannons", false, "gunParentButton", "UIEmplacementSmall"},
            {"buyProp", false, "lockSkill", "UIBuyHint"},
            {"skins", true, "skins", "UIEmplacement"},
            {"codex", true, "codex", "UIFishFpectrum"},
            {"leave", true, "leave", "UIBackHall"},
        };
        if (const auto* tapped = std::ranges::find(kTapped, dialog, &Tapped::dialog); tapped != std::end(kTapped)) {
            if (tapped->inMenu) {
                Click("UIGame/jianTou");
                Pass(1);
                Click("leftBackBut/" + std::string(tapped->button));
            } else {
                Click(std::string(tapped->button));
            }
            Wait(std::string(tapped->window));
        } else if (dialog == "lottery") {
            // Five reward fish may have opened the panel already.
            Pass(1);
            if (!Has("lotteryInfo/main")) Click("UIGame/lottery");
            Pass(1);
            Click("openLotteryUI");
            Wait("UILottery");
        } else if (dialog == "relief") {
            Touch(kOpenSea, 0.2);
            Wait("showRoot");
        } else if (dialog == "online") {
            Me().State<practice::FishRecord>().playedSeconds +=
                QuestData::GetQuestDataByType(QuestData::kOnlineRewardType).at(0).cond_count_;
            Wait("BoxEffect");
            Click("onlineElapsePart/Box");
            Wait("UIShowAwardWindow");
        } else if (dialog == "redPack") {
            Table().Get<practice::RedPacks>().Announce();
            Wait("UIredPack/pack");
        } else if (dialog == "idle") {
            WindowMgr::CreateUIByName("UIHintExit");
            Wait("UIHintExit");
        }
    }

    // Some messages end the screen at once. Each visit leaves out a share of the handlers, so that many visits last.
    void Attack(int messages) {
        const uint32_t salt = m_random.Next();
        const auto isSpared = [salt](const Target& target) {
            return Random(uint64_t{salt} << 32 | uint64_t{target.key.mainId} << 16 | target.key.subId).Chance(0.4);
        };
        while (messages > 0) {
            std::vector<Target> targets = RegisteredTargets();
            ASSERT_FALSE(targets.empty());
            if (!std::ranges::all_of(targets, isSpared)) std::erase_if(targets, isSpared);
            const auto [socket, key] = m_random.Pick(targets);
            const PacketInfo packet{key.mainId, key.subId, MakePacket(key, 0).nTime, 0,
                                    m_forgers[socket].Forge(key, Me().userId)};
            do {
                Log::Info("forged {}/{} of {} bytes", key.mainId, key.subId, packet.data.size());
                NetPacketCenter::Instance().MessageDispatch(packet, socket);
                ++m_forged;
            } while (--messages > 0 && m_random.Chance(0.15));
            if (GetParam().place == Place::FishRoom && m_random.Chance(0.03)) Touch(kOpenSea);
            if (m_random.Chance(0.25)) Skip(m_random.Range(0.0f, 0.4f));
        }
        // What the messages have started plays out.
        for (int frame = 0; frame < kAftermathFrames; ++frame) Skip(0.4);
    }

    // Messages handed to the handlers so far.
    int m_forged = 0;

private:
    static constexpr int64_t kGold = 500'000;
    static constexpr int kAftermathFrames = 20;
    static constexpr int kHeraldedVip = 6;
    static constexpr int kRewardFish = 5;

    // As Until, with few frames.
    void Hurry(const std::function<bool()>& condition) {
        for (int frame = 0; frame < kAftermathFrames && !condition(); ++frame) Skip(0.3);
        Until(condition);
    }

    Random m_random{static_cast<uint64_t>(NumberFromEnvironment("TIDEHALL_SEED"))};
    std::array<Forger, SocketType_Count> m_forgers{Forger(m_random), Forger(m_random)};
    // Whatever was registered while the server was overheard.
    std::set<std::pair<enSocketType, MessageKey>> m_targets;
    bool m_isInRoom = false;
    bool m_isFirstRoom = true;
};

TEST_P(HostileServer, NeitherCrashesNorHangsTheClient) {
    namespace fs = std::filesystem;
    const fs::path outside = DataFolder();
    options.dataFolder = outside / "a/b/data";

    const size_t ways = std::max<size_t>(GetParam().ways.size(), 1);
    for (size_t way = 0; way < ways; ++way) {
        Visit(way);
        Overhear();
    }
    ReportSamples();
    const int messages = NumberFromEnvironment("TIDEHALL_FULL_RUN")
                             ? kFullRun / static_cast<int>(std::size(kStages)) + 1
                             : kShortRunPerStage;
    const int perVisit = std::min(kMessagesPerVisit, messages / static_cast<int>(ways));
    int visits = 0;
    for (int sent = 0; sent < messages; sent += perVisit, ++visits) {
        try {
            Visit(visits);
            Attack(perVisit);
        } catch (const StepFailure& failure) {
            const std::string_view report = failure.what();
            ADD_FAILURE() << "visit " << visits << ": " << report.substr(0, report.find("--- the visible nodes"));
        }
    }
    std::cout << GetParam().name << ": " << m_forged << " forged messages in " << visits << " visits\n";

    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(outside)) {
        EXPECT_TRUE(entry.is_directory() || entry.path().string().starts_with(options.dataFolder + '/')) << entry;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, HostileServer, testing::ValuesIn(kStages), testing::PrintToStringParamName());

// What the runs have found, played on purpose.
using HostileFindings = HostileJourney;

// A quest update starts a step of the tutorial again, and before it pops in a status takes the player from the
// room, which destroys every window at once. The player is back at the list of rooms.
TEST_F(HostileFindings, ARoomLeftAsATutorialStepBeginsTakesTheStepAlong) {
    options.profile = PracticeProfile::New;
    EnterFishRoom();
    Wait("UIGuide");
    Find<UINewTask>("UINewTask").UpdataNextTask();
    const CMD_GR_UserStatus gone{.dwUserID = Me().userId, .UserStatus = {.cbUserStatus = US_NULL}};
    const MessageKey key{MDM_GR_USER, SUB_GR_USER_STATUS};
    NetPacketCenter::Instance().MessageDispatch(MakePacket(key, 0, *ByteArray(gone)), SocketType_Room);
    Skip(0.5);
    Wait("UINormalGame");
    EXPECT_FALSE(Has("UIGuide"));
}

}  // namespace
}  // namespace tidehall
