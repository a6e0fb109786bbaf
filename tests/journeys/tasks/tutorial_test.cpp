/*
 * Follows the tutorial from the first hint in the hall to the last one in the room. A test may
 * preset the saved steps, brings about the moment for a hint, recognises it by its configured
 * text, and then taps where the hand points or lets the hint end by itself. The server keeps a
 * string of ones and zeros in which step n is the character at n - 1, so SetSaved has to run
 * before the client logs in.
 */
#include "base/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"
#include "fish/session/views/fish_hud.h"
#include "hall/guild/tutorial/ui_guide_mgr.h"
#include "journeys/tasks/tasks_journey.h"

namespace tidehall {
namespace {

using practice::Deed;

class Tutorial : public TasksJourney {
protected:
    Tutorial() { options.profile = PracticeProfile::New; }

    // One character to a step, as the server has them.
    void SetSaved(std::string_view steps) { std::ranges::copy(steps, Me().guide.begin()); }
    // The frames let a step that has just ended reach the server. Skins is the last step, number
    // 13, so its value is also the length of the string.
    std::string Saved() {
        Step(3);
        return ToUtf8(std::u16string_view(Me().guide.data(), static_cast<size_t>(GuideStep::Skins)));
    }

    void SeeStep(GuideStep step, Where where = Where::current()) {
        const std::string message = ConfigManager::Find<GuideConfig>(&GuideDataItem::id_, step)->message;
        // Has comes first, so the text is looked up only while the tooltip exists.
        Until([&] { return Has("UIGuide/tooltipText") && Find<Text>("UIGuide/tooltipText").GetText() == message; },
              where);
        Shot("UIGuide_" + std::to_string(static_cast<int>(step)), 0.6);
    }

    // Taps where the hand points.
    void FollowHand() { Touch(LocalToScreen(Find("UIGuide/hand"))); }
};

TEST_F(Tutorial, LeadsFromTheHallThroughTheTasksAndStaysDone) {
    // No robots, so that no one else takes part at the table.
    FishRooms().isCalm = true;
    ServerRoom().spec.robots = 0;
    LogIn();
    SeeStep(GuideStep::QuickStart);
    FollowHand();
    SeeStep(GuideStep::Fire);
    EXPECT_EQ(Saved(), "1000000000000");

    // Three catches finish the first task, which makes its claim the next step.
    for (int fish = 0; fish < 3; ++fish) Catch(Release(FishType::HAIGUI));
    SeeStep(GuideStep::Claim);
    FollowHand();
    Awarded();
    SeeStep(GuideStep::Freeze);
    FollowHand();
    Gone("UIGuide/hand");
    EXPECT_EQ(Saved(), "1111000000000");

    Release(FishType::JIANYU);
    ClaimNewTask();
    Awarded();
    SeeStep(GuideStep::Lock);
    FollowHand();
    SeeStep(GuideStep::KeepLocking);
    Do(Deed::CatchAwardFish);
    SeeStep(GuideStep::RewardFish);
    SeeStep(GuideStep::Skins);
    FollowHand();
    // Steps 1 to 7 and 13 are done. Steps 8 to 12 wait for their own occasions, so after the
    // restart neither the hall nor the room may show a guide.
    EXPECT_EQ(Saved(), "1111111000001");

    Restart();
    WaitForHall();
    Pass(2);
    EXPECT_FALSE(Has("UIGuide"));
    EnterFishRoom();
    Pass(4);
    EXPECT_FALSE(Has("UIGuide"));
}

TEST_F(Tutorial, TheHandKeepsToItsButtonWhenTheWindowChangesShape) {
    LogIn();
    SeeStep(GuideStep::QuickStart);
    // One shape is narrow and one wide; in both the hand must stay within 2 of the button's place.
    for (const auto& [width, height] : {std::pair{1024, 768}, {1792, 768}}) {
        Resize(width, height);
        EXPECT_LT(glm::distance(LocalToScreen(Find("UIGuide/hand")), PointOf("UIHall/FastBeginGame_Btn")), 2);
    }
    Shot("UIGuide_1-reshaped", 0.6);
    FollowHand();
    Wait("UIGame");
}

TEST_F(Tutorial, AStepEndsByItselfButNotOnceTheRoomIsLeft) {
    SetSaved("1000000111111");
    EnterFishRoom();
    SeeStep(GuideStep::Fire);
    GameRoom::Instance().ExitGame();
    Pass(6);
    // Fire would have ended by itself in this time, but leaving the room drops it unsaved, so it
    // is shown again on the next visit.
    EXPECT_EQ(Saved(), "1000000111111");

    EnterFishRoom();
    SeeStep(GuideStep::Fire);
    // The chain jumps, so the step on screen counts as done.
    Do(Deed::CatchAwardFish);
    EXPECT_EQ(Saved(), "1100000111111");
    SeeStep(GuideStep::RewardFish);
    Gone("UIGuide/tooltip");
    // RewardFish, step 7, is saved when its time is up. Steps 3 to 6, which the jump passed over,
    // stay open.
    EXPECT_EQ(Saved(), "1100001111111");
}

TEST_F(Tutorial, ABrokePlayerIsShownTheRelief) {
    SetSaved("1111111110111");
    Me().SetBalance(practice::Asset::Gold, 0);
    EnterFishRoom();
    // A shot without gold is what calls up the relief, the only step still open here.
    Touch(kOpenSea, 0.2);
    SeeStep(GuideStep::Relief);
    EXPECT_LT(glm::distance(LocalToScreen(Find("UIGuide/hand")), PointOf("UIGame/clickButton")), 2);
    EXPECT_EQ(Find("UIGuide/tooltip").AnchoredPosition() - Find("UIGuide/hand").AnchoredPosition(), Vec2(0, 212));
    Gone("UIGuide");
}

TEST_F(Tutorial, EachHintWaitsForItsMomentAndTheLastEndsTheTutorial) {
    SetSaved("1111111001001");
    EnterFishRoom();
    Pass(4);
    EXPECT_FALSE(Has("UIGuide"));

    Me().State<practice::FishRecord>().lottery.byFishCnt = 5;
    Table().PushRecord(MySeat(), CMD_S_UpdateUserFishInfo::kLottery);
    Catch(Release(FishType::JIANYU));
    SeeStep(GuideStep::Lottery);
    // The button may still be tucked away; then the hand points at what brings it out.
    if (!Has("UIGame/openLotteryUI")) FollowHand();
    Click("UIGame/openLotteryUI");
    EXPECT_EQ(Saved(), "1111111101001");
    Click("UILottery/_Close");

    Room().OnActionRedPack();
    SeeStep(GuideStep::RedPack);
    Gone("UIGuide/tooltip");
    Room().Hud()->Onwealth();
    SeeStep(GuideStep::WealthGod);
    Gone("UIGuide/tooltip");
    // The red pack has had its hint, so a second one brings none.
    Room().OnActionRedPack();
    Pass(1);
    EXPECT_FALSE(Has("UIGuide/tooltip"));

    Sea().Spawn(FishType::SHEYAO);
    SeeStep(GuideStep::Snake);
    Gone("UIGuide");
    EXPECT_EQ(Saved(), "1111111111111");
    // With all thirteen steps saved, the manager itself is gone too.
    EXPECT_FALSE(UIGuideMgr::Instance());
}

}  // namespace
}  // namespace tidehall
