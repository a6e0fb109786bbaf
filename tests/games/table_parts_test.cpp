/*
 * Runs the widgets shared by the card tables in a test scene: the countdown clock, a banker seat,
 * the win effects and the flying chips. Each test builds a small layout from markup, calls the
 * widget, lets scene time go by with Pass and then reads the nodes. Effects and chips are pooled,
 * so several tests look at which nodes come back, not just at what is visible. The chip tests also
 * rely on the shared random generator, which one of them seeds to predict every landing.
 */
#include <fmt/core.h>

#include <cmath>

#include "base/random.h"
#include "engine/scene_fixture.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/text.h"
#include "games/banker/common/banker_widgets.h"
#include "games/table/countdown.h"
#include "games/table/smale_game_effect_control.h"
#include "games/table/ui_mnni_goldlist_view.h"

namespace tidehall {
namespace {

using TableParts = SceneTest;
using Effects = SmaleGameEffectControl;

TEST_F(TableParts, TheClockTicksOnceASecondDownToZero) {
    const Handle<Countdown> countdown = Make("<TableClock digits='2'/>")->GetComponent<Countdown>();
    std::vector<int> ticks;
    // The listener goes on before Start, because Start itself reports the first value at once.
    countdown->OnTick.Add(countdown.Get(), [&](int left) { ticks.push_back(left); });
    countdown->Start(9);
    Pass(0.5f);
    // Restarting halfway through a second drops the old run: no 8 follows the 9, and the new count
    // begins with its own immediate 2.
    countdown->Start(2);
    // Five seconds is longer than the count of two, which shows that the ticks stop at 0 and do
    // not go negative.
    Pass(5);
    EXPECT_EQ(ticks, (std::vector{9, 2, 1, 0}));
    // With digits set to 2 the text is padded, so zero reads as two figures.
    EXPECT_EQ(countdown->GetNode().Search<Text>("clockTime")->GetText(), "00");
}

TEST_F(TableParts, ARoundedClockShowsTheNearestSecond) {
    const Handle<Countdown> countdown = Make("<TableClock rounded='true'/>")->GetComponent<Countdown>();
    const Handle<Text> shown = countdown->GetNode().Search<Text>("clockTime");
    countdown->Start(3);
    std::vector<std::string> seen;
    // The text is read before each step, so the entries belong to 3.0, 2.6, 2.4, 1.4 and 0.4
    // seconds left. Rounding to the nearest gives 3, 3, 2, 1, 0, whereas rounding up would keep 3
    // on show at 2.4.
    for (const float step : {0.4f, 0.2f, 1.0f, 1.0f, 1.0f}) {
        seen.push_back(shown->GetText());
        Pass(step);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"3", "3", "2", "1", "0"}));
}

// The head fades in when the seat first shows someone, and again at every refresh that shows another avatar.
TEST_F(TableParts, ASeatFadesInItsFirstPlayerAndAnyOtherAvatar) {
    const Handle<BankerChair> seat = Make("<BankerSeats/>")->Search<BankerChair>("chairArray0");
    const Handle<FadeGroup> head = seat->GetNode().Search<FadeGroup>("head");
    BankerPlayer first, second, lookalike;
    first.userInfo.aUserPartInfo.arrcHeadImage = "face-a";
    second.userInfo.aUserPartInfo.arrcHeadImage = "face-b";
    lookalike.userInfo.aUserPartInfo.arrcHeadImage = "face-a";

    // The comparison is with the avatar the seat showed first, not with the previous refresh. So
    // face-b fades on both of its refreshes, while the lookalike, another player with face-a, does
    // not fade after it.
    const std::pair<BankerPlayer*, bool> refreshes[] = {
        {&first, true}, {&first, false}, {&second, true}, {&second, true}, {&lookalike, false},
    };
    for (const auto& [player, fades] : refreshes) {
        seat->SetData(player);
        EXPECT_TRUE(head->IsActive());
        // Alpha is read before any time passes: 0 means a fade has just begun, 1 means the head
        // was left as it was.
        EXPECT_EQ(head->Alpha(), fades ? 0 : 1) << player->HeadUrl();
        // Long enough for a fade to finish. Otherwise the next refresh could read a half-faded
        // head and match neither 0 nor 1.
        Pass(1.2f);
    }
    // A null player empties the seat, which hides the head altogether.
    seat->SetData(nullptr);
    EXPECT_FALSE(head->IsActive());
}

TEST_F(TableParts, EffectsFollowTheThresholdsAndAreReused) {
    Node& head = *Make("<Node/>");
    // One below the lowest threshold plays nothing, and an effect name without a resource adds no
    // child either. 5,000,000 brings the 500wan effect and 10,000,000 the 1000wan one.
    Effects::PlayEffect(head, 4'999'999, Vec2(0), {}, 1);
    Effects::PlayEffect(head, "ButtonEffects/none", Vec2(0), 1);
    EXPECT_EQ(head.ChildCount(), 0);
    Effects::PlayEffect(head, 5'000'000, Vec2(0), {}, 1);
    Effects::PlayEffect(head, 10'000'000, Vec2(0), {}, 1);
    const Handle<Node> first = head.Find("500wan");
    EXPECT_TRUE(first && head.Find("1000wan"));

    // The effects last one second, so by now both have left the head for the pool.
    Pass(1.2f);
    EXPECT_EQ(head.ChildCount(), 0);
    Effects::PlayEffect(head, 5'000'000, Vec2(0), {}, 1);
    // Comparing handles proves reuse: a freshly made node would have the same name but be a
    // different object.
    EXPECT_EQ(head.Find("500wan"), first);
    // Clearing the pool also destroys the effect that is playing again on the head, so the old
    // handle turns empty.
    Effects::ClearEffectPool();
    EXPECT_FALSE(first);
}

TEST_F(TableParts, AnEffectThatDiedWithItsWindowIsNotUsedAgain) {
    Node& closed = *Make("<Node/>");
    Effects::PlayEffect(closed, 5'000'000, Vec2(0), {}, 1);
    // The effect is a child of this node and is destroyed with it, before its second is up.
    closed.DestroyNow();
    // Passes the moment when the effect would have gone back to the pool. If the dead node were
    // pooled then, the next PlayEffect would be handed it and nothing would appear under the new
    // head.
    Pass(1.2f);
    Node& head = *Make("<Node/>");
    Effects::PlayEffect(head, 5'000'000, Vec2(0), {}, 1);
    EXPECT_TRUE(head.Find("500wan"));
}

TEST_F(TableParts, ChipsLandInTheirAreaAndReturnToThePool) {
    Node& table = *Make(R"(<Node><Node name="head" pos="-500 0"/><Node name="box" pos="200 100" size="100 40"/>
                          <ChipFlights name="chips" groupRect="box"/></Node>)");
    const Node& head = *table.Find("head");
    const Handle<UIMnniGoldlistView> chips = table.Search<UIMnniGoldlistView>("chips");
    // Collected chips stay in the tree as inactive children, so the active flag has to be tested
    // along with the position.
    const auto shownIn = [&](Rect box) {
        return std::ranges::count_if(chips->GetNode().Children(), [&](const auto& chip) {
            return chip->IsActive() && box.Contains(chip->LocalPosition());
        });
    };
    // The area is the box node's own rectangle: centre 200, 100 with half sizes 50 and 20 gives
    // 150 to 250 across and 80 to 120 up.
    const Rect area{{150, 80}, {250, 120}}, anywhere{Vec2(-1000), Vec2(1000)};

    // The layout has one area, index 0, so a chip sent to area 1 is ignored and the count below
    // stays at five.
    chips->AddGoldAnim(head, 1);
    for (int i = 0; i < 5; ++i) chips->AddGoldAnim(head, 0);
    Pass(0.6f);
    EXPECT_EQ(shownIn(area), 5);
    // Three of the five chips fly back to the head and are hidden once there, leaving two active
    // wherever one looks.
    chips->GroupAnim(head, 3);
    Pass(1.2f);
    EXPECT_EQ(shownIn(anywhere), 2);

    // A chip that is collected before its own flight has begun must not fly later, as another's.
    const int made = chips->GetNode().ChildCount();
    // The third argument is a delay in seconds, so this chip is still waiting when the collection
    // below takes it.
    chips->AddGoldAnim(head, 0, 2);
    // Asking for more chips than there are collects all of them and is no error.
    chips->GroupAnim(head, 99);
    Pass(1.2f);
    // These five reuse pooled nodes and wait ten seconds. Three seconds later the cancelled
    // two-second delay has long run out, so any chip in the area would be one moved by the old
    // flight.
    for (int i = 0; i < 5; ++i) chips->AddGoldAnim(head, 0, 10);
    Pass(3);
    EXPECT_EQ(shownIn(area), 0);
    // An unchanged child count shows that the pool supplied all five chips and none were made
    // anew.
    EXPECT_EQ(chips->GetNode().ChildCount(), made);
}

// The hundred-player tables turn each chip as it is laid, drawing the angle before the landing point; the banker
// tables fly theirs upright.
TEST_F(TableParts, OnlyTheHundredPlayerTablesTurnTheirChips) {
    Node& table = *Make(R"(<Node><Node name="head" pos="-500 0"/><Node name="box" pos="200 100" size="100 40"/>
                          <ChipFlights name="turned" groupRect="box"/>
                          <ChipFlights name="upright" groupRect="box" landing="30 30" turn="false"/></Node>)");
    const Node& head = *table.Find("head");
    const auto angles = [](const UIMnniGoldlistView& chips) {
        std::vector<float> seen;
        for (const auto& chip : chips.GetNode().Children()) {
            // Brings angles into 0 up to 360 so they compare with the drawn ones; a node reporting
            // -90 reads as 270.
            if (chip->IsActive()) seen.push_back(std::fmod(chip->Angle() + 360, 360.f));
        }
        return seen;
    };

    const Handle<UIMnniGoldlistView> turned = table.Search<UIMnniGoldlistView>("turned");
    // A second generator with the same seed replays what the widget draws. This holds only while
    // AddGoldAnim draws angle, x and y in that order and nothing else uses the shared generator in
    // between.
    Random::Shared().Seed(41);
    Random draws(41);
    std::vector<float> expected;
    std::vector<Vec2> landings;
    for (int i = 0; i < 4; ++i) {
        turned->AddGoldAnim(head, 0);
        expected.push_back(draws.Range(0.f, 360.f));
        // x is drawn in its own statement because C++ leaves the order of evaluating function
        // arguments open; two draws inside one call could come out swapped.
        const float x = draws.Range(150.f, 250.f);
        landings.emplace_back(x, draws.Range(80.f, 120.f));
    }
    Pass(0.6f);
    const std::vector<float> seen = angles(*turned);
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i], expected[i], 0.01f) << i;
        // The first child is not one of the flown chips, hence the offset of one.
        EXPECT_NEAR(glm::distance(Vec2(turned->GetNode().Children()[i + 1]->LocalPosition()), landings[i]), 0, 0.01f);
    }

    const Handle<UIMnniGoldlistView> upright = table.Search<UIMnniGoldlistView>("upright");
    // The delay lets the angle be read twice: at 0.1 seconds, while the chips still wait at the
    // head, and after they have flown.
    for (int i = 0; i < 4; ++i) upright->AddGoldAnim(head, 0, 0.2f);
    Pass(0.1f);
    EXPECT_EQ(angles(*upright), std::vector<float>(4, 0.f));
    Pass(0.6f);
    EXPECT_EQ(angles(*upright), std::vector<float>(4, 0.f));
}

// The banker tables keep their chips near the middle of each area, at whole-unit offsets, whatever its box.
TEST_F(TableParts, ChipsGivenALandingLieOnWholeOffsetsNearTheMiddle) {
    for (const Vec2& landing : {Vec2(30, 30), Vec2(80, 30)}) {
        Node& table =
            *Make(fmt::format(R"(<Node><Node name="head" pos="-500 0"/><Node name="box" pos="200 100" size="400 300"/>
                                           <ChipFlights name="chips" groupRect="box" landing="{} {}"/></Node>)",
                              landing.x, landing.y));
        const Handle<UIMnniGoldlistView> chips = table.Search<UIMnniGoldlistView>("chips");
        // So many chips make it practically certain that the edges are nearly reached. For a
        // landing of 30 the offsets span at most 59, and the check below asks for more than 54.
        for (int i = 0; i < 300; ++i) chips->AddGoldAnim(*table.Find("head"), 0);
        Pass(0.6f);
        Vec2 least(1e9f), most(-1e9f);
        for (const auto& chip : chips->GetNode().Children()) {
            if (!chip->IsActive()) continue;
            const Vec2 offset = Vec2(chip->LocalPosition()) - Vec2(200, 100);
            EXPECT_EQ(offset, glm::round(offset)) << landing.x;
            least = glm::min(least, offset);
            most = glm::max(most, offset);
        }
        EXPECT_TRUE(glm::all(glm::greaterThanEqual(least, -landing))) << least.x << " " << least.y;
        // The upper end is exclusive: a landing of 30 allows offsets from -30 to 29.
        EXPECT_TRUE(glm::all(glm::lessThanEqual(most, landing - Vec2(1)))) << most.x << " " << most.y;
        // Spread over the whole range, not huddled at the middle.
        EXPECT_TRUE(glm::all(glm::greaterThan(most - least, landing * 1.8f)));
        table.DestroyNow();
    }
}

}  // namespace
}  // namespace tidehall
