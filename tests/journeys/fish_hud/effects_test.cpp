/*
 * Plays catches, boss arrivals and summons in a fish room and checks the effects they lay over the
 * scene and HUD: score text, flying coins, banners, chains, blasts, floor changes, the seal and
 * the whirlpool. A test enters the room, brings an effect about by spawning or catching fish or by
 * calling WorldEffects directly, then waits for named nodes to come or go and takes pictures on
 * the way. The fixture adds a pixel measurement that tells whether something covers a HUD button,
 * which the presence of nodes alone can't show.
 */
#include <array>
#include <cstdlib>

#include "app/room/game_room.h"
#include "engine/assets/texture.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/scene/scene_const.h"
#include "fish/session/views/world_effects.h"
#include "fish/ui/effects/fly_gold.h"
#include "journeys/fish/fish_journey.h"

namespace tidehall {
namespace {

class CatchEffects : public FishJourney {
protected:
    // How far the tasks button at the right edge changes the colour at its middle: the picture with it against the
    // same moment without it.
    int TasksButtonShows() {
        Node& button = Find("UIGame/tasks");
        const Vec2 at = Camera::For(button)->WorldToScreen(button.WorldPosition());
        const auto colour = [&] {
            const std::shared_ptr<Texture> picture = Screen::Instance().Capture();
            // Picture rows and screen points run in opposite vertical directions, so a y of 0
            // falls in row Height() - 1.
            const int row = picture->Height() - 1 - static_cast<int>(at.y);
            const uint8_t* pixel =
                &picture->Pixels()[(row * picture->Width() + static_cast<int>(at.x)) * Texture::kBytesPerPixel];
            // The three bytes are copied out because the pixel pointer need not outlive the
            // picture, which this lambda holds only until it returns.
            return std::array{pixel[0], pixel[1], pixel[2]};
        };
        // No Pass or Step comes between the two captures; time moving on would mix the scene's own
        // animation into the difference.
        const auto shown = colour();
        button.SetActive(false);
        const auto hidden = colour();
        button.SetActive(true);
        int distance = 0;
        // The bytes are promoted to int before the subtraction, so 10 against 250 gives -240 and
        // not a wrapped value. The sum lies between 0 and 765.
        for (int i = 0; i < 3; ++i) distance += std::abs(shown[i] - hidden[i]);
        return distance;
    }
};

TEST_F(CatchEffects, ACatchShowsItsScoreAndItsCoinsFlyToTheSeat) {
    EnterFishRoom();
    Catch(Release(FishType::SHAYU));
    // A SHAYU is expected to pay 40 times the seat's current multiple; at a multiple of 10 the
    // text would read "+400" and the LunPan label "400".
    const std::string won = std::to_string(40 * My().CurMulriple());
    See("jinText", "+" + won);
    Shot("effect-catch", 0.3);
    Pass(2);
    EXPECT_EQ(TextOf("LunPan/label"), won);
    Gone("jin_Gold");
    Gone("LunPan");
}

TEST_F(CatchEffects, BannersTakeTurnsAndABossPaysBig) {
    EnterFishRoom();
    OpenRenderer();
    const std::array<std::array<int, 2>, 2> sizes{{{1366, 768}, {1792, 768}}};
    // Readings taken before a boss appears, one for each size, because the button's background
    // differs with the width.
    std::array<int, 2> bare{};
    for (size_t i = 0; i < sizes.size(); ++i) {
        Resize(sizes[i][0], sizes[i][1]);
        Pass(0.1);
        bare[i] = TasksButtonShows();
    }
    Resize(sizes[0][0], sizes[0][1]);
    const int dragon = Sea().Spawn(FishType::JINLONG);
    // Spawned with no time passing after the dragon, so both banners are due together and the
    // second has to wait its turn.
    Sea().Spawn(FishType::XUANGUI);
    Wait("boss_jinlong");
    // Over the whole HUD, its buttons at the screen's edges included, whatever the screen's width.
    EXPECT_TRUE(Has("UIGame/boss_jinlong"));
    Shot("effect-boss", 1.2);
    for (size_t i = 0; i < sizes.size(); ++i) {
        Resize(sizes[i][0], sizes[i][1]);
        Pass(0.1);
        // The button's effect must fall below a quarter of its bare reading: with 200 bare, 49
        // passes and 50 fails. A bare reading under 4 makes the limit 0, which no distance can
        // beat, so the button must also have been plainly visible at first.
        EXPECT_LT(TasksButtonShows(), bare[i] / 4) << sizes[i][0] << " wide";
    }
    Resize(sizes[0][0], sizes[0][1]);
    EXPECT_FALSE(Has("boss_xuangui"));
    Wait("boss_xuangui");
    Pass(6);
    Catch(dragon);
    Shot("effect-BaoFu", 0.6);
    EXPECT_TRUE(Has("BaoFu"));

    // The name given to OnBanner is also the name of the node that then appears.
    for (const char* name : {"yuchaolaixi 1", "shuiping"}) {
        WorldEffects::Instance().OnBanner(name);
        Wait(name);
        Shot(std::string("effect-") + name, 1.2);
    }
}

// Both are placed in pixels, whatever the canvas's scale.
TEST_F(CatchEffects, AtAnOddSizeTheBigPopupAndTheScoreKeepTheirPixels) {
    EnterFishRoom();
    Resize(1025, 769);
    std::vector<Vec2> scorePoints;
    const Owner test;
    WorldEffects::Instance().OnScoreText.Add(&test, [&](Vec3 point, int64_t, bool) { scorePoints.push_back(point); });
    Catch(Release(FishType::JINLONG));
    const auto onScreen = [](const Node& node) { return Vec2(Camera::For(node)->WorldToScreen(node.WorldPosition())); };
    // Ends the test here if no score text was announced, since the first point is read below.
    ASSERT_EQ(scorePoints.size(), 1u);
    const Vec2 text = onScreen(Find("jinText"));
    EXPECT_NEAR(text.x, scorePoints[0].x + 70, 0.01);
    EXPECT_NEAR(text.y, scorePoints[0].y, 0.01);
    const Vec2 popup = onScreen(Find("BaoFu"));
    // Half of 1025 by 769 is 512.5 by 384.5. The popup is expected on the whole pixels 512 and
    // 384, the latter raised by 100, and the tolerance is too small to let the half pixel through.
    EXPECT_NEAR(popup.x, 512, 0.01);
    EXPECT_NEAR(popup.y, 384 + 100, 0.01);
}

TEST_F(CatchEffects, TheOfferToShareABossShrinksAwayAfterFiveSeconds) {
    EnterFishRoom();
    Catch(Release(FishType::QIE));
    const Node& offer = Find("UIshareQiE");
    // The offer is looked at roughly 4.7, 4.9 and 5.1 seconds after it was found: full size,
    // shrinking but above half, gone. The last look goes by name, because the reference is no
    // longer good once the node is destroyed.
    Pass(4.7);
    EXPECT_EQ(offer.LocalScale().x, 1);
    Pass(0.2);
    EXPECT_LT(offer.LocalScale().x, 1);
    EXPECT_GT(offer.LocalScale().x, 0.5);
    Pass(0.2);
    EXPECT_FALSE(Has("UIshareQiE"));
}

TEST_F(CatchEffects, AKingChainsItsSubjectsAndABombBlasts) {
    EnterFishRoom();
    Sea().Spawn(FishType::XIAOCHOUYU, 4, 3);
    Catch(Release(FishType::YUWANG6));
    // A king joined to three subjects makes three links and four marked fish, so the marks
    // outnumber the links by one whatever the number of subjects.
    EXPECT_EQ(Count("diansiyu"), Count("shandianlian") + 1);
    Shot("effect-chain", 0.3);
    Catch(Release(FishType::SHAN));
    EXPECT_TRUE(Has("quanpingbaozha"));
    Shot("effect-bomb", 0.2);
}

TEST_F(CatchEffects, TheSnakeKingBringsItsGrottoAndShowsItsWorth) {
    constexpr int kGrotto = 4;
    EnterFishRoom();
    FishSceneControl& floor = SceneConst::Instance().SceneControl();
    // Starting from floor 1 makes the later reading of kGrotto prove a change.
    floor.ChangeBg(1, FishSceneControl::SceneBgType::First);
    const int king = Sea().Spawn(FishType::SHEWANG);
    Until([&] { return floor.IsMoving(); });
    Shot("effect-pushBack", 0.5);
    EXPECT_EQ(floor.CurrId(), kGrotto);
    Pass(14);
    Shot("effect-blood");
    Catch(king);
    Wait("UIFishdied");
    Shot("UIFishdied", 2.5);
    Gone("UIFishdied");
}

TEST_F(CatchEffects, LeavingWhileASnakeMovesTheFloorLeavesNoneBehind) {
    EnterFishRoom();
    // Still read after the room has been left, so the floor control has to outlive the room.
    const FishSceneControl& floor = SceneConst::Instance().SceneControl();
    Sea().Spawn(FishType::SHEYAO);
    Until([&] { return floor.IsMoving(); });
    GameRoom::Instance().ExitGame();
    Wait("UINormalGame");
    // Gives a movement cut off by the exit time to finish wrongly, if it were still running.
    Pass(1);
    EXPECT_EQ(floor.CurrId(), 0);
}

TEST_F(CatchEffects, TheQueenSealsTheSkillsForAWhile) {
    EnterFishRoom();
    Sea().Spawn(FishType::NAJIANVWANG);
    See("技能被封印");
    Shot("effect-seal", 0.4);
    // Pressed while sealed. The requests are counted after the seal has ended, so a press merely
    // held back for later would be noticed too.
    Touch(PointOf("lockSkill"));
    Until([] { return !My().SealState(); });
    EXPECT_EQ(RoomService().CountRequests(MDM_GF_GAME, SUB_C_USE_PROP), 0u);
    Gone("sealPart");
}

TEST_F(CatchEffects, ASummonedFishComesOutOfTheWhirlpool) {
    EnterFishRoom();
    Room().QuestUseProp(FishPropType::PropCall, 1);
    Until([] { return World().GetMaxFishInScreen() != nullptr; });
    const Vec2 place = World().GetMaxFishInScreen()->ScreenPosition();
    EXPECT_LT(glm::distance(place, Screen::Instance().Size() / 2.f), 20);
    Shot("effect-summon", 1.4);
}

TEST_F(CatchEffects, AHugeDropFliesAsAFewModels) {
    EnterFishRoom();
    const FlyItem diamond[] = {FlyItem::diamond};
    // If the number of models followed the amount, INT64_MAX would ask for an impossible number;
    // the count must stop exactly at kMostModels.
    WorldEffects::Instance().OnFlyGold({{683, 400, 0}, *My().GoldScreenPos(), INT64_MAX, diamond});
    Step();
    EXPECT_EQ(Count("FlyGold/Diamond"), FlyGold::kMostModels);
}

}  // namespace
}  // namespace tidehall
