// The shipped fish, paths and tides.
#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/platform/screen.h"
#include "engine/render/scene_renderer.h"
#include "fish/life/sea_fixture.h"
#include "fish/session/fish/fish_info.h"
#include "fish/session/scene/horizontal_scene_bg_config.h"
#include "fish/session/tables/fish_config.h"
#include "fish/session/tables/fish_effect.h"
#include "fish/session/tables/gun_config.h"
#include "fish/session/tides/fish_tide_config.h"
#include "fish/ui/cannons/emplacement_config.h"
#include "fish/ui/panels/fish_fpectrum_config.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {
namespace {

// FISHCOUNT doubles as the number of kinds: the loops below turn every value from 0 to kKinds - 1
// into a FishType, so the kinds must be numbered from 0 without gaps.
constexpr int kKinds = static_cast<int>(FishType::FISHCOUNT);

class SeaContent : public SeaTest {
protected:
    // No part of the body that takes hits may show where the fish appears and disappears.
    void ExpectEndsOffScreen(FishType kind, int path) {
        // Age 0 is the entrance, and three frames short of the path's length stands for the exit.
        // Each fish is updated once before its circles are read.
        for (const int age : {0, PathGroup::Instance().GetPathTotalFrames(path) - 3}) {
            // A failed ASSERT_TRUE leaves only this helper; the calling test goes on with its next
            // path.
            auto fish = Spawn(kind, path, age);
            ASSERT_TRUE(fish);
            fish->OnUpdate();
            for (const FCollider3D& circle : fish->GetCollider()) {
                // Clamping the centre to the screen's rectangle gives the screen point nearest to
                // it, so the circle is out of sight when that point lies further away than the
                // radius. On a 1024 x 768 screen, a centre at (-50, 400) clamps to (0, 400): at
                // distance 50 a radius of 40 passes and one of 50 fails. A centre on the screen
                // has distance 0.
                const Vec2 nearest = glm::clamp(Vec2(circle.point), Vec2(0), Screen::Instance().Size());
                EXPECT_GT(glm::distance(nearest, Vec2(circle.point)), circle.radius)
                    << FishKindName(kind) << " on " << PathGroup::Instance().Get(path)->PathName << " at " << age;
            }
            Fish::ReleaseFish(std::move(fish));
        }
    }
};

TEST_F(SeaContent, EveryKindIsCompleteAndAllDrawInOneCall) {
    // Holds every fish until the render at the end, so that the single batch there covers all
    // kinds together.
    std::vector<std::unique_ptr<Fish>> sea;
    for (int number = 0; number < kKinds; ++number) {
        const auto kind = static_cast<FishType>(number);
        SCOPED_TRACE(FishKindName(kind));
        ASSERT_TRUE(FishConfig::Instance().Get(kind, false));
        EXPECT_EQ(FishEffect::Instance().GetFishStruct(kind).Type, kind);

        Fish& fish = *sea.emplace_back(Spawn(kind, 0, 300));
        fish.OnUpdate();
        const FishInfo& model = fish.Model();
        EXPECT_TRUE(model.animator->HasClip("Dead") && model.animator->HasClip("Beattack"));
        EXPECT_FALSE(model.collders.empty());
        for (const std::string& voice : model.catchMusic) {
            EXPECT_TRUE(Assets::Instance().Exists(AudioMgr::HandlePath(voice))) << voice;
        }
    }
    EXPECT_EQ(SceneRenderer::Instance().Render().Batches().size(), 1u);
}

TEST_F(SeaContent, EverySkinHasItsSounds) {
    // An empty table would let the loop pass without checking anything.
    ASSERT_FALSE(GunConfig::Instance().items.empty());
    for (const GunCFG& skin : GunConfig::Instance().items) {
        for (const std::string& clip : {skin.baozha, skin.gunAudio}) {
            EXPECT_TRUE(Assets::Instance().Exists(AudioMgr::HandlePath(clip))) << clip;
        }
    }
}

// What the tables name is looked up only when that fish, skin or row comes up, which a journey may never reach.
TEST_F(SeaContent, EveryTemplateAndPictureThatTheTablesNameExists) {
    Templates& templates = Templates::Instance();
    // EXPECT rather than ASSERT, with the path in the message, so that one run lists all missing
    // names.
    const auto expectTemplate = [&](const std::string& path) { EXPECT_TRUE(templates.Exists(path)) << path; };
    const auto expectPicture = [](const std::string& path) { EXPECT_TRUE(Assets::Instance().HasSprite(path)) << path; };

    for (const auto& [kind, row] : FishEffect::Instance().Rows()) {
        for (const auto& [moment, config] : row.StateConfig) {
            SCOPED_TRACE(FishKindName(kind));
            // A share offer is a window of its own; the other popups are kill effects.
            const bool isWindow = config.UIEffect == UIEffectType::FenXiang;
            if (!config.UIEffectPath.empty()) {
                expectTemplate((isWindow ? UIResoucePath::UI : "FishKillEffect/") + config.UIEffectPath);
            }
            if (!config.ScreenPath.empty()) expectTemplate("Games/Fish3D/Effect/" + config.ScreenPath);
            const std::string explosion = FishEffect::Instance().GetEffectMusic(config.BaoDian).EffectPath;
            // A row must have an explosion template unless its BaoDian is None; the path fetched
            // above then goes unused.
            if (config.BaoDian != EffectType::None) expectTemplate("Games/Fish3D/Scene/" + explosion);
        }
    }
    for (const GunCFG& skin : GunConfig::Instance().items) {
        expectTemplate(GunCFG::kGunFolder + skin.gun);
        for (const std::string& part : {skin.bullet, skin.net, skin.kou}) expectTemplate(GunCFG::kBulletFolder + part);
    }
    ASSERT_FALSE(ConfigManager::Rows<EmplacementConfig>().empty());
    for (const EmplacementCfg_item& skin : ConfigManager::Rows<EmplacementConfig>()) {
        expectPicture(UIResoucePath::PaoTai + skin.img_);
        expectPicture(UIResoucePath::PaoTai + skin.title_);
        // The text "No", not an empty string, marks a row without such a template.
        if (skin.jumpUI_ != "No") expectTemplate(UIResoucePath::UI + skin.jumpUI_);
    }
    ASSERT_FALSE(ConfigManager::Rows<HorizontalSceneBgConfig>().empty());
    for (const BackgroundData& floor : ConfigManager::Rows<HorizontalSceneBgConfig>()) {
        expectTemplate("Assets/HotRes/FishGameBack/" + floor.kind);
    }
    ASSERT_FALSE(ConfigManager::Rows<FishFpectrumConfig>().empty());
    for (const FishFpectrumItem& fish : ConfigManager::Rows<FishFpectrumConfig>()) expectPicture(fish.PicturePath());
}

TEST_F(SeaContent, FishEnterAndLeaveOffEvenTheNarrowestScreen) {
    Screen::Instance().Resize(1024, 768);
    for (int number = 0; number < kKinds; ++number) {
        const auto kind = static_cast<FishType>(number);
        const std::vector<int>& own = FishConfig::Instance().Get(kind, true)->front().paths;
        for (const int path : own) ExpectEndsOffScreen(kind, path);
        // A kind with paths of its own is tested on those alone; own.empty() in the condition
        // keeps this loop from starting. A kind without any is tested on each main path, from 0 up
        // to MainPathCount() - 1.
        for (int path = 0; own.empty() && path < PathGroup::Instance().MainPathCount(); ++path) {
            ExpectEndsOffScreen(kind, path);
        }
    }
    for (int number = 0; number < static_cast<int>(SceneKind::SCENE_KIND_COUNT); ++number) {
        const FishTideCFG& tide = *FishTideConfig::Instance().Get(static_cast<SceneKind>(number));
        EXPECT_EQ(static_cast<int>(tide.kind), number);
        for (const FishTideItemCFG& item : tide.items) {
            // FISHCOUNT in a stream means that it takes kinds without a stream of their own. It is
            // no fish that could be spawned, so XUANGUI swims the path in its place.
            ExpectEndsOffScreen(item.fishKind == FishType::FISHCOUNT ? FishType::XUANGUI : item.fishKind, item.path);
        }
    }
}

}  // namespace
}  // namespace tidehall
