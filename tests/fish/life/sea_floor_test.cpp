/*
 * Drives the floors behind the fish through the scene's FishSceneControl and checks what hangs
 * under BgParent after a given time. Requests made with ChangeBg wait in a queue that advances as
 * Pass lets frames go by, so the tests alternate between requests, waits and looks at Showing().
 * Two further tests stay outside that queue: one projects corners of the scene's layers onto
 * screens of different shapes, the other loads a floor directly and compares its material's
 * colours.
 */
#include "fish/session/scene/sea_floor.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "fish/life/sea_fixture.h"
#include "fish/session/scene/fish_scene_bg.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/scene/horizontal_scene_bg_config.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum FishSceneControl::SceneBgType;

class SeaFloors : public SeaTest {
protected:
    std::vector<std::string> Showing() const {
        std::vector<std::string> names;
        for (const auto& floor : parent->Children()) names.push_back(floor->Name());
        return names;
    }

    FishSceneControl& control = SceneConst::Instance().SceneControl();
    Handle<Node> parent = control.GetNode().Search("BgParent");
};

TEST_F(SeaFloors, TheLayersFollowTheScreen) {
    const SceneConst& scene = SceneConst::Instance();
    for (const Vec2& size : {Vec2(1024, 768), Vec2(2520, 1080)}) {
        Screen::Instance().Resize(static_cast<int>(size.x), static_cast<int>(size.y));
        Pass();
        // The top right corner of each layer in its own units: the fish layer spans the logic size
        // times pathScale, the bullet layer its rectangle, and the background a unit square about
        // its centre, hence 0.5.
        for (const Vec3& topRight : {scene.FishParent->LocalToWorld(Vec3(kLogicSize, 0) * scene.pathScale),
                                     scene.BulletParent->LocalToWorld({scene.bulletRect.max, 0}),
                                     scene.GameBack->LocalToWorld({0.5f, 0.5f, 0})}) {
            EXPECT_LT(glm::distance(Vec2(scene.GameCamera->WorldToScreen(topRight)), size), 0.01f);
        }
    }
}

TEST_F(SeaFloors, ChangesWaitTheirTurn) {
    // All four are asked for in one frame; the two immediate ones still take a frame each, and the
    // moves follow one after the other.
    control.ChangeBg(1, First);
    control.ChangeBg("wreck", First);
    control.ChangeBg(3, PingYi);
    control.ChangeBg(4, TunTu);
    Pass();
    EXPECT_THAT(Showing(), ElementsAre("lagoon"));
    Pass();
    EXPECT_THAT(Showing(), ElementsAre("wreck"));

    // The next floor waits at x = 1, beside the old one. The slide starts about 1.5 s in and is
    // half done after 40 frames, with the floors at 0.5 and -0.5, still 1 apart; CurrId already
    // names the new floor.
    Pass(1.4);
    EXPECT_EQ(parent->Find("temple")->LocalPosition().x, 1);
    Pass(0.1 + 40 * kFrame);
    EXPECT_NEAR(parent->Find("temple")->LocalPosition().x, 0.5, 0.03);
    EXPECT_NEAR(parent->Find("wreck")->LocalPosition().x, -0.5, 0.03);
    EXPECT_EQ(control.CurrId(), 3);

    Pass(85 * kFrame);
    EXPECT_THAT(Showing(), ElementsAre("grotto", "temple"));
    EXPECT_LT(parent->Find("temple")->LocalScale().x, 0.9f);
    Pass(20 * kFrame);
    EXPECT_THAT(Showing(), ElementsAre("grotto"));
}

TEST_F(SeaFloors, LeavingDuringAMoveLeavesNothingBehind) {
    for (const auto move : {PingYi, TunTu}) {
        control.ChangeBg(1, First);
        control.ChangeBg(2, move);
        control.ChangeBg(3, move);
        Pass(0.5);
        ASSERT_TRUE(control.IsMoving());
        // Asking for 0 empties the floor: it must end the running move and drop the queued one
        // too. The 4 seconds that follow give a leftover move time to show itself.
        control.ChangeBg(0, First);
        Pass(4);
        EXPECT_THAT(Showing(), IsEmpty());
        EXPECT_EQ(control.CurrId(), 0);
    }
}

TEST_F(SeaFloors, AnUnknownFloorChangesNothing) {
    errorsExpected = true;
    control.ChangeBg(1, PingYi);
    // No row has the number 9, so the request is logged and dropped, and floor 1 stays the current
    // one.
    control.ChangeBg(9, First);
    Pass(5);
    EXPECT_THAT(Showing(), ElementsAre("lagoon"));
    EXPECT_EQ(control.CurrId(), 1);
    EXPECT_THAT(log.Errors(), ElementsAre("BackgroundData No:9"));
}

TEST_F(SeaFloors, ARowsColourTextsPaintTheFloorAndBadOnesKeepTheTemplates) {
    // What the template gives, and what a row's text should make of the same text in both colours.
    const Color light = Color::Rgb(0xCCFFFF, 0x40 / 255.f), floor = Color::Rgb(0xFFFFFF);
    // A text without a colour here must leave the template's own. Names ignore case, and a short
    // form doubles its digits: #F80 is FF 88 00, and the c in #f80c gives an alpha of CC, 204 /
    // 255 = 0.8.
    const std::pair<const char*, std::optional<Color>> cases[] = {
        {"red", Color::Rgb(0xFF0000)},
        {"Cyan", Color::Rgb(0x00FFFF)},
        {"DARKBLUE", Color::Rgb(0x0000A0)},
        {"lightblue", Color::Rgb(0xADD8E6)},
        {"yellow", Color::Rgb(0xFFFF00)},
        {"grey", Color{0.5f, 0.5f, 0.5f, 1}},
        {"Gray", Color{0.5f, 0.5f, 0.5f, 1}},
        {"magenta", Color::Rgb(0xFF00FF)},
        {"orange", Color::Rgb(0xFFA500)},
        {"black", Color::Rgb(0x000000)},
        {"#F80", Color::Rgb(0xFF8800)},
        {"#f80c", Color::Rgb(0xFF8800, 0xCC / 255.f)},
        {"#123456", Color::Rgb(0x123456)},
        {"#12345678", Color::Rgb(0x123456, 0x78 / 255.f)},
        {"", std::nullopt},
        {"#", std::nullopt},
        {"F80", std::nullopt},
        {"#12345", std::nullopt},
        {"#1234567", std::nullopt},
        {"#12G456", std::nullopt},
        {"#+F80", std::nullopt},
        {"reddish", std::nullopt},
        {"dark blue", std::nullopt},
    };
    for (const auto& [text, painted] : cases) {
        const Handle<FishSceneBg> background = FishSceneBg::LoadSceneBg(*parent, "lagoon", false);
        ASSERT_TRUE(background);
        background->LoadBgData({.id = 1, .kind = "lagoon", ._RimColor = text, ._MultColor = text});
        const Material& material = background->GetNode().GetComponent<SeaFloor>()->GetMaterial();
        EXPECT_EQ(material.GetColor(SeaFloor::kLightColor), painted.value_or(light)) << text;
        EXPECT_EQ(material.GetColor(SeaFloor::kFloorColor), painted.value_or(floor)) << text;
        background->UnLoad();
    }
}

}  // namespace
}  // namespace tidehall
