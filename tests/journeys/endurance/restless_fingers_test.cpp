// Seeded random taps, drags and Back presses from every screen. Wherever they end, taps alone must lead to the hall.
#include "app/feature_hooks.h"
#include "base/random.h"
#include "engine/scene/scene.h"
#include "engine/ui/pointer.h"
#include "harness/scene_query.h"
#include "journeys/endurance/full_run.h"
#include "journeys/hall_journey.h"

namespace tidehall {
namespace {

struct Route {
    std::string name;
    // From the hall. Without any, the fingers begin at the login window.
    std::vector<std::string> clicks;
    PracticeProfile profile = PracticeProfile::Veteran;
};

void PrintTo(const Route& route, std::ostream* out) {
    *out << route.name;
}

const Route kRoutes[]{
    {"Login", {}},
    {"NewPlayer", {}, PracticeProfile::New},
    {"Hall", {"service"}},
    {"Profile", {"profile"}},
    {"Shop", {"goldAdd"}},
    {"FirstPay", {"firstPay_Btn"}},
    {"MonthCard", {"monthCard_Btn"}},
    {"VipRights", {"vipRights"}},
    {"Share", {"shar_Btn"}},
    {"Certification", {"certification_Btn"}},
    {"LuckyDraw", {"luckyDraw"}},
    {"TicketStore", {"ticket_btn"}},
    {"Mail", {"mail"}},
    {"Settings", {"settings"}},
    {"SignIn", {"signIn"}},
    {"Feedback", {"service", "feedback"}},
    {"RedeemCode", {"service", "redeemCode"}},
    {"Activities", {"activities"}},
    {"Rankings", {"rankings"}},
    {"Guild", {"guild"}},
    {"Christmas", {"btn_shengdan"}},
    {"Tasks", {"tasks"}},
    {"FirstFishRoom", {"classic", "UINormalGame/room#0"}},
    {"LastFishRoom", {"classic", "UINormalGame/room#3"}},
    {"QuickFishRoom", {"FastBeginGame_Btn"}},
    {"VipRooms", {"vip"}},
    {"SmallGames", {"smaleBtn"}},
    {"FruitSlot", {"smaleBtn", "UISmalGame/SGLB"}},
    {"CarRace", {"smaleBtn", "UISmalGame/BCBM"}},
    {"Niuniu", {"smaleBtn", "UISmalGame/BRNN"}},
    {"PaiGow", {"smaleBtn", "UISmalGame/HLZZ"}},
    {"TenAndAHalf", {"smaleBtn", "UISmalGame/SDB"}},
};

constexpr int kGesturesInFullRun = 50'000;
constexpr int kGesturesPerFullVisit = 100;
constexpr int kGesturesInShortVisit = 40;
constexpr int kMostTapsToTheHall = 1500;

class RestlessFingers : public HallJourney, public testing::WithParamInterface<Route> {
protected:
    // Each visit has a client, a server and a data folder of its own, so that its seed alone repeats it.
    void Arrive(uint64_t seed) {
        Finish();
        options.dataFolder.clear();
        options.seed = seed;
        options.profile = GetParam().profile;
        options.accountLogin = GetParam().name == "Login";
        m_random.Seed(seed);
        Wait("UILogin");
        if (GetParam().clicks.empty()) return;
        LogIn();
        FeatureHooks::Instance().SetActivityOpen(FeatureHooks::kShengDanActivity, true);
        for (const std::string& path : GetParam().clicks) Click(path);
        Pass(0.3);
        WaitForLoading();
    }

    void Fidget() {
        const int choice = m_random.Range(0, 100);
        if (choice < 2) {
            // A confirmed quit only raises a flag, which the harness plays past.
            Press(Key::Back);
        } else if (choice < 14) {
            const Vec2 from = m_random.Chance(0.5) ? AnyControl() : AnyPoint();
            Drag(from, AnyPoint(), m_random.Range(0.03f, 0.2f));
        } else if (choice < 20) {
            TapWithTwoFingers();
        } else {
            Touch(choice < 40 ? AnyPoint() : AnyControl());
        }
        if (Input::Instance().TextEntry()) Input::Instance().TypeText(m_random.Pick(kTypings));
        if (m_random.Chance(0.2)) Pass(m_random.Range(0.f, 0.8f));
    }

    // Always taps the control that it has tried least. Back is no way out: it quits the game.
    void FindTheHall() {
        // The number of controls tells apart the pages that share one close button.
        std::map<size_t, std::map<std::string, int>> triesByPage;
        for (int tap = 0; !CanClick("UIHall/classic"); ++tap) {
            if (tap == kMostTapsToTheHall) Fail("no taps lead back to the hall");
            std::vector<Target> targets = Targets();
            targets.push_back({"anywhere", AnyPoint()});
            m_random.Shuffle(targets);
            auto& tries = triesByPage[targets.size()];
            const Target& next = *std::ranges::min_element(targets, {}, [&](const Target& t) { return tries[t.path]; });
            ++tries[next.path];
            Touch(next.point);
            Pass(0.4);
        }
    }

private:
    struct Target {
        std::string path;
        Vec2 point;
    };

    static constexpr const char* kTypings[]{"0", "880002", "99999999999999999999", "-1", "小浪花", "<color=", "{} %s"};

    static std::vector<Target> Targets() {
        std::vector<Target> targets;
        Scene::Instance().Root().Visit([&](const Node& node) {
            if (!node.IsActive() || !node.FindComponent<PressHandler>()) return;
            if (const auto point = AimAt(node).point) targets.push_back({node.Path(), *point});
        });
        return targets;
    }

    Vec2 AnyPoint() { return Vec2{m_random.Value(), m_random.Value()} * Screen::Instance().Size(); }

    Vec2 AnyControl() {
        const std::vector<Target> targets = Targets();
        return targets.empty() ? AnyPoint() : m_random.Pick(targets).point;
    }

    // Both lift in one frame, so the second control is clicked after the first has done its work.
    void TapWithTwoFingers() {
        const Vec2 points[]{AnyControl(), AnyControl()};
        for (int finger : {0, 1}) Input::Instance().PressFinger(points[finger], finger);
        Step();
        for (int finger : {0, 1}) Input::Instance().LiftFinger(points[finger], finger);
        Step();
    }

    Random m_random;
};

TEST_P(RestlessFingers, BreakNothingAndLeaveAWayOut) {
    const int gestures = IsFullRun() ? kGesturesPerFullVisit : kGesturesInShortVisit;
    const int visits = IsFullRun() ? kGesturesInFullRun / (gestures * static_cast<int>(std::size(kRoutes))) + 1 : 1;
    const auto route = std::ranges::find(kRoutes, GetParam().name, &Route::name) - kRoutes;
    for (int visit = 0; visit < visits; ++visit) {
        const uint64_t seed = route * 1000 + visit + 1;
        try {
            Arrive(seed);
            for (int gesture = 0; gesture < gestures; ++gesture) Fidget();
            FindTheHall();
            Finish();
        } catch (const StepFailure& failure) {
            ADD_FAILURE() << "seed " << seed << ": " << failure.what();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(From, RestlessFingers, testing::ValuesIn(kRoutes), testing::PrintToStringParamName());

}  // namespace
}  // namespace tidehall
