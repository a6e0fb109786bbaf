/*
 * Builds widgets from snippets of scene markup with Put, drives them by calls, taps and Pass,
 * which lets time run, and checks what the scene then shows. Callbacks made by Note add their word
 * to the shared string calls, so one comparison covers which of them ran and in what order.
 * Tooltip placement and screen fitting are plain functions and are tested without the fixture.
 */
#include <set>

#include "engine/render/material.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/display/camera_display.h"
#include "framework/display/screen_fit.h"
#include "framework/framework_fixture.h"
#include "framework/tooltips/bubble_place.h"
#include "framework/widgets/scrollable_area_controller.h"
#include "framework/widgets/ui_fade.h"
#include "framework/widgets/ui_mesh_text.h"
#include "framework/widgets/ui_num_gun.h"

namespace tidehall {
namespace {

using Widgets = FrameworkTest;

// The digit that each image shows, or "_" where it is off.
std::string Shown(const Node& node) {
    std::string digits;
    for (const auto& image : node.GetComponentsInChildren<Image>()) {
        // The last character of the sprite path is the digit, so Digits/red0 adds 0. An image that
        // is off still takes its place in the string.
        digits += image->IsEnabled() ? image->GetSprite().Path().back() : '_';
    }
    return digits;
}

TEST_F(Widgets, AFixedRowOfDigits) {
    // The row has four places: 12345 keeps its leading four digits, and a negative value shows as
    // 0.
    const std::tuple<std::string, int64_t, std::string> cases[] = {{R"(showZreo="true")", 7, "0007"},
                                                                   {"", 7, "___7"},
                                                                   {R"(align="left")", 42, "42__"},
                                                                   {"", -5, "___0"},
                                                                   {"", 12345, "1234"}};
    for (const auto& [attributes, value, shown] : cases) {
        const auto number = Put<UINumber>(R"(<UINumber font="Digits/gold" )" + attributes +
                                          R"(><Repeat count="4"><Image name="numbers{i}"/></Repeat></UINumber>)");
        number->SetValue(value);
        EXPECT_EQ(Shown(number->GetNode()), shown);
    }
}

TEST_F(Widgets, ARollGrowsItsRowAndEndsExactly) {
    const auto gun =
        Put<UINumGun>(R"(<UINumGun time="1"><UINumberX name="num" font="Digits/white" space="20"/></UINumGun>)");
    // This is 2^53 + 1, the first whole number a double cannot hold, so its last digit only comes
    // out right if the end value does not pass through one.
    gun->SetData(0, 9'007'199'254'740'993);
    gun->GunDong();
    Pass(0.5);
    EXPECT_NEAR(static_cast<double>(Get<UINumBase>("num")->Value()), 4.5e15, 1e14);
    Pass(0.55);
    EXPECT_EQ(Shown(gun->GetNode()), "9007199254740993");

    // The zero overrides the time of 1 s, so the end value shows without a Pass. The row keeps its
    // sixteen places with thirteen off, and the three digits in use are centred 20 apart, which
    // puts the first at x -20.
    gun->SetData(5, 123, 0);
    gun->GunDong();
    EXPECT_EQ(Shown(gun->GetNode()), "123_____________");
    EXPECT_EQ(canvas->Search("num/0")->LocalPosition(), Vec3(-20, 1, 1));
    // Doubles this close to INT64_MAX lie 1024 apart, so the start has to stay an integer. Half of
    // a difference of one is cut to zero.
    EXPECT_EQ(RolledValue(INT64_MAX - 1, INT64_MAX, 0.5), INT64_MAX - 1);
}

TEST_F(Widgets, AFadeCountsFramesAndLetsTouchesThroughAtOnce) {
    const auto fade = Put<UI_Fade>(R"(<FadeGroup script="UI_Fade"/>)");
    fade->Fade(0, 0.2f, Note("out"));
    EXPECT_FALSE(fade->GetComponent<FadeGroup>()->IsTouchable());
    Pass(9 * kFrame);
    EXPECT_EQ(calls, "");
    Pass(2 * kFrame);
    fade->Fade(1, 0, Note("in"));
    EXPECT_EQ(calls, "outin");
    EXPECT_EQ(fade->GetComponent<FadeGroup>()->Alpha(), 1);
}

TEST_F(Widgets, AScrollListReusesItsCells) {
    const auto list = Put<ScrollableAreaController>(R"(<ScrollableAreaController size="200 300">
        <ScrollableCell name="cellPrefab" size="180 80" active="false"/></ScrollableAreaController>)");
    const auto shown = [&] {
        std::set<int> indices;
        for (const auto& cell : list->Content().GetComponentsInChildren<ScrollableCell>()) {
            if (cell->IsActive()) indices.insert(cell->DataIndex());
        }
        return indices;
    };
    list->InitializeWithData(std::vector<CellData>(50, std::make_shared<int>()));
    list->SetOffset({0, 350});
    Pass();
    // The view covers 350 to 650. Cells of 80 packed edge to edge would give 4 to 8, so 3 to 6
    // also rests on the space left around them.
    EXPECT_EQ(shown(), std::set({3, 4, 5, 6}));
    list->ScrollToEnd();
    Pass();
    EXPECT_EQ(shown(), std::set({46, 47, 48, 49}));
    EXPECT_NEAR(At("item1").y, ScreenRect(list->GetNode()).Center().y - 100, 0.1);
    list->InitializeWithData({std::make_shared<int>()});
    EXPECT_EQ(shown(), std::set({0}));
}

TEST(Tooltips, BubblesKeepToTheScreen) {
    // Each row holds the control's position, the bubble's and its mirror. Sideways they lie 155
    // apart: half the control's 100, half the bubble's 200 and a gap of 5. In the last row y is
    // held at 334, half the screen's 768 less half the bubble's 100.
    const std::tuple<Vec2, Vec2, Vec2> controlPlaceMirror[] = {
        {{100, 0}, {255, 0}, {-1, 1}}, {{600, 0}, {445, 0}, {1, 1}},   {{-600, 0}, {-445, 0}, {-1, 1}},
        {{0, 360}, {0, 255}, {1, -1}}, {{0, -360}, {0, -255}, {1, 1}}, {{600, 360}, {445, 334}, {1, 1}}};
    for (const auto& [control, position, mirror] : controlPlaceMirror) {
        const BubblePlace place = PlaceBubble(control, 100, {{1366, 768}, {200, 100}, 250});
        EXPECT_EQ(place.position, position);
        EXPECT_EQ(place.mirror, mirror);
    }
}

TEST_F(Widgets, ATooltipStaysThreeSecondsFromItsLastShowing) {
    Put(R"(<UITooltipWindow name="control" img="金币" size="80"/>)");
    Tap("control");
    Pass(2);
    // The second tap restarts the count: after 2.9 s more, 4.9 s from the first tap, the bubble is
    // still opaque.
    Tap("control");
    Pass(2.9);
    EXPECT_EQ(Get<FadeGroup>("windowRight")->Alpha(), 1);
    EXPECT_EQ(Get<Text>("windowRight/Text")->GetText(), "金币");
    Pass(0.6);
    EXPECT_FALSE(canvas->Search("windowRight")->IsActive());
}

TEST(ScreenFit, BackgroundsStretchAndEffectsShrink) {
    // The figures fit a 1366 x 768 layout, whose ratio is 1.7786: over 1.3333 that gives 1.334,
    // and 2 over it gives 1.1245. An effect gets the inverse on the narrow screen, 0.7496, and
    // stays at 1 on the wide one.
    EXPECT_NEAR(SuitFactor(Suit_UIType::Background, {1024, 768}).z, 1.334, 1e-3);
    EXPECT_NEAR(SuitFactor(Suit_UIType::Background, {2160, 1080}).x, 1.1245, 1e-3);
    EXPECT_NEAR(SuitFactor(Suit_UIType::Effect, {1024, 768}).y, 0.7496, 1e-3);
    EXPECT_EQ(SuitFactor(Suit_UIType::Effect, {2160, 1080}), Vec3(1));
}

TEST_F(Widgets, PicturesCycleWithAPauseAndRestartWhenShown) {
    const auto node =
        Put(R"(<Image script="AnimationUpdate" delay="1" sprites="Digits/red0 Digits/red1 Digits/red2"/>)");
    // The delay repeats the last picture for one step, so the cycle is 0, 1, 2, 2. Without the
    // restart the seventh picture would be 2.
    for (int step = 0; step < 6; ++step, Pass(0.1)) calls += Shown(*node);
    node->SetActive(false);
    node->SetActive(true);
    EXPECT_EQ(calls + Shown(*node), "0122010");
}

TEST_F(Widgets, TimedNodesHideOrEndThemselves) {
    const auto hiding = Put(R"(<AutoHide Obj="." ShowTime="1"/>)");
    const auto ending = Put(R"(<TimeUtils conTime="1"/>)");
    const auto effect = Put(R"(<SpriteRenderer script="TavikMaterial" life="1"/>)");
    const auto display = Make(R"(<CameraDisplay dur="1"><Camera/></CameraDisplay>)")->GetComponent<CameraDisplay>();
    display->OnOver = Note("over");
    EXPECT_TRUE(display->GetTexture());
    Pass(0.9);
    EXPECT_TRUE(hiding->IsActive() && ending && effect && display);
    Pass(0.2);
    EXPECT_FALSE(hiding->IsActive() || ending || effect || display);
    EXPECT_EQ(calls, "over");
}

TEST_F(Widgets, MarkedRenderersFollowTheirMask) {
    const auto renderer = Put<Renderer>(R"(<CMask size="100"><SpriteRenderer script="MaskMark"/></CMask>)");
    const float before = renderer->GetMaterial().GetFloat("_MaxX");
    renderer->GetNode().Parent()->SetSize({200, 100});
    Pass();
    // If the value were zero, the doubling below would hold without the mask doing anything.
    EXPECT_GT(before, 0);
    EXPECT_FLOAT_EQ(renderer->GetMaterial().GetFloat("_MaxX"), 2 * before);
}

TEST_F(Widgets, MeshTextLeavesAGapForAnUnknownCharacter) {
    const std::vector<Quad> quads = Put<UIMeshText>(R"(<UIMeshText text="1?2"/>)")->Quads();
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_EQ(quads[1][0].position, Vec3(2, -1, 0));
    EXPECT_EQ(quads[1][0].uv, Vec2(0.2f, 0));
}

}  // namespace
}  // namespace tidehall
