/*
 * Works the fish room's HUD as a player does, with clicks, long presses, typing and touches on the
 * open sea, and compares what it shows with the room's state and the player's balances. Starting
 * balances, cannon level and skins are set before EnterFishRoom, so that the HUD is first built
 * with them. The number of prop requests received by the room service tells a press that was sent
 * on from one that was only answered on screen. Tests that move gold or props finish by matching
 * the seats with the ledger where the play allows it.
 */
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/platform/settings.h"
#include "fish/session/input/game_cmd.h"
#include "fish/session/scene/scene_const.h"
#include "framework/audio/audio_mgr.h"
#include "journeys/fish/fish_journey.h"
#include "net/protocol/constants.h"
#include "practice/fish/fish_record.h"

namespace tidehall {
namespace {

using practice::Asset;

class FishHudJourney : public FishJourney {
protected:
    // Expects the menu to be closed, as it clicks the arrow first and then gives the menu a second
    // to come out. While the menu is still open, tests click an entry directly instead.
    void OpenMenu(std::string_view entry) {
        Click("UIGame/jianTou");
        Pass(1);
        Click("leftBackBut/" + std::string(entry));
    }

    // A running total over all props, not a count per skill, so the tests compare it with 1, then
    // 2, as uses add up.
    size_t Uses() { return RoomService().CountRequests(MDM_GF_GAME, SUB_C_USE_PROP); }
    practice::FishRecord& Record() { return Me().State<practice::FishRecord>(); }
};

TEST_F(FishHudJourney, ABusyRoomFitsEveryScreenAndItsDrawBudget) {
    EnterFishRoom(Waters::Busy);
    Touch({800, 500}, 4);
    Shot("UIGame", 0.1);
    EXPECT_LE(DrawCalls(), 60);
    Click("UIGame/jianTou");
    Shot("UIGame-menu", 1);
    Touch(kOpenSea);
    Gone("leftBackBut");
    Resize(1024, 768);
    Shot("UIGame-4x3", 3);
    Resize(1792, 768);
    Shot("UIGame-21x9", 3);
    // The seat's gold position must follow the layout through both resizes; one kept from an
    // earlier width would miss the node by far more than 2 pixels.
    EXPECT_LT(glm::distance(Vec2(*My().GoldScreenPos()), PointOf("gun_bl/goldPos")), 2);
}

TEST_F(FishHudJourney, WithNoLockOwnedOneIsBoughtAndUsed) {
    Me().SetBalance(Asset::Lock, 0);
    EnterFishRoom();
    Release(FishType::SHAYU);
    // Without catches no winnings mix into the balances, and the fish to be locked stays alive.
    FishRooms().luck = kNeverCatch;
    const int64_t diamonds = Me().Diamonds();
    Click("lockSkill");
    Shot("UIBuyHint");
    // Ticking this makes the next purchase go through without asking, which the missing UIBuyHint
    // after the second use confirms.
    Click("UIBuyHint/tog_hint");
    Click("UIBuyHint/btn_sure");
    Wait("aimImages0");
    Shot("UIGame-lock");
    EXPECT_EQ(Me().Diamonds(), diamonds - Room().Config().GetPropCost(FishPropType::PropLock));
    // Pressed again during the cooldown, the button explains itself and sends nothing: the total
    // reaches 2 only with the press after the cooldown.
    Click("lockSkill");
    See("其炮弹不会打中其他鱼");
    Shot("UIGame-tooltip");
    Until([] { return !My().InSkillCD(FishPropType::PropLock); });

    Click("lockSkill");
    Until([&] { return Uses() == 2; });
    EXPECT_FALSE(Has("UIBuyHint"));
    EXPECT_EQ(TextOf("gun_bl/zuan"), std::to_string(Me().Diamonds()));
}

TEST_F(FishHudJourney, ALongPressRepeatsASkillUntilTheNextPress) {
    Me().SetBalance(Asset::Lock, 1000);
    EnterFishRoom();
    // 1000 is shown capped as "999+"; after two uses the remaining 998 is shown in full.
    EXPECT_EQ(TextOf("lockSkill/num"), "999+");
    Hold("lockSkill", 2.3);
    EXPECT_EQ(Uses(), 1u);
    // The second use comes from the repeat that the long press switched on, with no further press.
    Until([&] { return Uses() == 2; });
    Click("lockSkill");
    Until([] { return !My().InSkillCD(FishPropType::PropLock); });
    // Once the cooldown is over a repeat would be free to fire, so this second would reveal one
    // that the last press failed to stop.
    Pass(1);
    EXPECT_EQ(Uses(), 2u);
    EXPECT_EQ(TextOf("lockSkill/num"), "998");
}

TEST_F(FishHudJourney, CrazyFireChargesRapidFire) {
    EnterFishRoom();
    // Kept to show below that rapid fire shortens the time between shots and that its end brings
    // this very value back.
    const float pace = SceneConst::Instance().FireCD;
    FishRooms().luck = kNeverCatch;
    Release(FishType::JINGYU, 3);
    Click("fireSkill");
    // The charge shows once the bar has faded in, and stays a moment after it is full.
    Until([this] { return Has("gun_bl/AngerCircle"); });
    EXPECT_FALSE(Has("quick_slider"));
    Wait("quick_slider/effect_progress");
    Shot("UIGame-crazy");
    while (!Has("effect_canUse") && Has("gun_bl/AngerCircle")) Touch(kOpenSea, 1);
    // The loop above ends at the ready cue or with the crazy spell, whichever comes first, so a
    // bar that never fills doesn't keep it shooting beyond the spell.
    EXPECT_TRUE(Has("quick_slider/effect_progress"));
    Gone("quick_slider");
    Click("quick_skill");
    Until([] { return My().quick_state; });
    Touch(kOpenSea, 0.8);
    // The full-charge glow stays while the rapid fire lasts; the ready cue does not.
    EXPECT_TRUE(Has("effect_skill"));
    EXPECT_FALSE(Has("effect_canUse"));
    Shot("UIGame-rapid", 0.1);
    EXPECT_LT(SceneConst::Instance().FireCD, pace);
    Gone("txt_CD");
    EXPECT_FALSE(Has("effect_skill"));
    // An exact comparison of floats is right here, because the old pace has to be put back, not
    // worked out again. The captured copy holds the value from before the charge.
    Until([=] { return SceneConst::Instance().FireCD == pace; });
    ExpectSeatsMatchLedger();
}

TEST_F(FishHudJourney, ACrazySpellThatEndsBeforeTheBarIsFullFadesTheChargeOutWithIt) {
    EnterFishRoom();
    Click("fireSkill");
    Wait("quick_slider");
    Until([this] { return !Has("gun_bl/AngerCircle"); });
    // Half a second after the spell's end the bar must still be there, part way through its fade,
    // and the lock has to leave together with it, not ahead of it.
    Pass(0.5);
    EXPECT_TRUE(Has("quick_slider"));
    EXPECT_TRUE(Has("quick_skill/lock"));
    Gone("quick_slider");
    EXPECT_FALSE(Has("quick_skill/lock"));
}

TEST_F(FishHudJourney, FreezeSummonAndTorpedoes) {
    // The three torpedoes are also the upper limit of the number field: "12" becomes "3" and "-4"
    // becomes "0".
    Me().SetBalance(Asset::Torpedo, 3);
    EnterFishRoom();
    Release(FishType::XIAOCHOUYU, 4);
    Click("iceSkill");
    Wait("ICE");
    Shot("UIGame-freeze", 0.8);
    Gone("ICE");
    Click("callSkill");
    Wait("zhaohuan");
    Shot("UIGame-summon", 2);

    Click("yuLeiSkill");
    const int64_t score = Room().Config().Record().iYuLeiScore;
    // Typing keeps the text in range; the count and its score follow only at the end of the edit.
    Type("input_use", "12");
    EXPECT_EQ(TextOf("input_use"), "3");
    EXPECT_EQ(TextOf("txt_get"), std::to_string(score));
    Press(Key::Enter);
    EXPECT_EQ(TextOf("txt_get"), std::to_string(3 * score));
    Type("input_use", "-4");
    EXPECT_EQ(TextOf("input_use"), "0");
    Press(Key::Enter);
    EXPECT_EQ(TextOf("txt_get"), "0");
    // From 0, two presses make 2 and take effect without Enter. The score shown is then twice that
    // of one torpedo, and 3 - 2 = 1 is left after the launch.
    Click("btn_Add");
    Click("btn_Add");
    EXPECT_EQ(TextOf("txt_get"), std::to_string(2 * score));
    Shot("UIYuLeiUse");
    Click("btn_yes");
    Until([&] { return Me().Balance(Asset::Torpedo) == 1; });
    Pass(6);
    ExpectSeatsMatchLedger();
}

// What a button said during a tide it says again on its next press, until its cooldown has run out.
TEST_F(FishHudJourney, ASkillKeepsExplainingItselfUntilItHasCooledDown) {
    constexpr const char* kSaid = "该道具在鱼阵、金龙、蛇王期间不可以使用";
    EnterFishRoom();
    Sea().StartTide(SceneKind::SCENE_KIND_1);
    Until([] { return World().IsFishTideSpecial(); });
    Click("callSkill");
    See(kSaid);
    EXPECT_EQ(Uses(), 0u);
    Until([] { return !World().IsFishTideSpecial(); });
    // The old message has to be gone first, or the See after the next press could be satisfied by
    // it.
    Until([&] { return !Sees(kSaid); });

    Click("callSkill");
    Until([&] { return Uses() == 1; });
    See(kSaid);
    // Waits for the cooldown to begin before waiting for its end; the second condition alone could
    // hold at once, before the use has been answered.
    Until([] { return My().InSkillCD(FishPropType::PropCall); });
    Until([] { return !My().InSkillCD(FishPropType::PropCall); });
    Until([&] { return !Sees(kSaid); });
    Click("callSkill");
    Until([&] { return Uses() == 2; });
    // Leaves a message time to appear, so that its absence means something.
    Pass(0.5);
    EXPECT_FALSE(Sees(kSaid));
}

TEST_F(FishHudJourney, AtTheHighestLevelThePanelOffersNoMore) {
    // The last index of LELTOMUL, so there is no level above it to unlock.
    Me().cannonLevel = static_cast<int>(LELTOMUL.size()) - 1;
    EnterFishRoom();
    Click("UIGame/levelUp");
    See("已是最高炮倍");
    EXPECT_FALSE(Has("mulNumGO"));
    Shot("UIGame-levelHighest", 0.6);
}

TEST_F(FishHudJourney, ALevelIsUnlockedAndASkinSwitched) {
    Me().cannonLevel = 2;
    Record().GrantSkin(1, 3700);
    EnterFishRoom();
    Pass(5);
    Click("UIGame/levelUp");
    Shot("UIGame-levelUp", 1.2);
    Click("jieSuo");
    Wait("shengjipaotaijinbi");
    Shot("UIGame-levelUpDone");
    EXPECT_GT(PointOf("shengjipaotaijinbi/label").y, PointOf("gun_bl/mul").y) << "it shows above the cannon";
    EXPECT_EQ(Me().cannonLevel, 3);
    EXPECT_EQ(TextOf("gun_bl/mul"), std::to_string(CannonMultiple(3)));
    // The choice of level wraps around. Level 3 is the highest unlocked, so one step up lands on
    // the room's lowest level, and one step down from there returns to 3.
    Click("gun_bl/add");
    EXPECT_EQ(My().CurGunLv(), Room().Config().RoomMinLv());
    Click("gun_bl/reduce");
    EXPECT_EQ(My().CurGunLv(), 3);
    ExpectSeatsMatchLedger();

    Click("gunParentButton");
    Click("UIEmplacementSmall/image#1");
    Wait("gun_bl/Pao1");
    Shot("UIEmplacementSmall", 3);
    Touch({1000, 600});
    OpenMenu("skins");
    Shot("UIEmplacement");
    Click("UIEmplacement/sure");
    Wait("gun_bl/Pao0");
}

TEST_F(FishHudJourney, AtTheRightSeatASealEndsTheChargeAndStopsTheSkills) {
    // Seats the player at the right, which is why the cannon's nodes are looked up under gun_br
    // further down.
    ServerRoom().spec.firstChair = 1;
    Me().SetBalance(Asset::Diamonds, 3);
    EnterFishRoom();
    Click("fireSkill");
    Wait("quick_slider");
    Click("UIGame/levelUp");
    Touch(kOpenSea, 2);
    Shot("UIGame-rightSeat", 0);

    My().SetSealState(true);
    Gone("quick_slider");
    Click("lockSkill");
    Shot("UIGame-sealed", 1);
    // The one request is the fire skill's from before the seal; the lock pressed while sealed sent
    // none.
    EXPECT_EQ(Uses(), 1u);
    My().SetSealState(false);
    Click("lockSkill");
    Until([&] { return Uses() == 2; });
    Click("gun_br/gunParentButton");
    Pass(1);
    Click("haved");
    EXPECT_EQ(AudioMgr::PlayingCount(AudioConfig::Click_button), 1) << "the tab already shown still clicks";
    Click("noHaved");
    Shot("UIEmplacementSmall-notOwned");
    EXPECT_NEAR(PointOf("UIEmplacementSmall/image").x, PointOf("UIEmplacementSmall/strip").x, 1)
        << "the one skin not owned stands in the middle of its strip";
}

TEST_F(FishHudJourney, TheMenuShowsTheCodexAndChangesTableOnceInFiveSeconds) {
    EnterFishRoom();
    OpenMenu("codex");
    See("小黄鱼");
    Shot("UIFishFpectrum");
    const Vec2 screen = Screen::Instance().Size();
    // Each swipe drags upward from 28% to 72% of the height, moving the list on towards its end,
    // where the bosses stand.
    for (int swipe = 0; swipe < 4; ++swipe) Drag({screen.x / 2, screen.y * 0.28f}, {screen.x / 2, screen.y * 0.72f});
    See("娜迦女王");
    Shot("UIFishFpectrum-bosses", 1.5);
    Click("UIFishFpectrum/_Close");

    const int table = Table().Number();
    // The menu opened for the codex is still out, so the entry is clicked directly; OpenMenu would
    // press the arrow again.
    Click("changeTable");
    See("changeTableCD", "5");
    Until([&] { return Table().Number() != table; });
    const int next = Table().Number();
    Click("changeTable");
    Gone("changeTableCD");
    // Read after the countdown has gone, so the second press must have been dropped and not kept
    // until a change was allowed again.
    EXPECT_EQ(Table().Number(), next);
    Touch(kOpenSea);
    Catch(Release(FishType::HAIGUI));
    ExpectSeatsMatchLedger();
}

TEST_F(FishHudJourney, LeavingDestroysTheHudFromItsOwnClick) {
    EnterFishRoom();
    Catch(Release(FishType::SHAYU));
    // The HUD goes away as a result of a click on one of its own buttons, so handling that click
    // must not touch the HUD afterwards.
    OpenMenu("leave");
    Wait("UINormalGame");
    ExpectLedgerShown();
}

TEST_F(FishHudJourney, WithRewardFishLeavingAsksFirst) {
    // Five reward fish are needed, so with 3 the dialog asks for 5 - 3 = 2 more. With all 5 it
    // speaks of the points instead.
    Record().lottery.byFishCnt = 3;
    EnterFishRoom();
    OpenMenu("leave");
    See("只要再获得2条奖励鱼");
    Shot("UIBackHall");
    Click("goOn_Btn");

    Record().lottery.byFishCnt = 5;
    Record().lottery.FishPoint = 6'000;
    // Changing the record alters only the practice side; the push is what tells the seated client
    // about it.
    Table().PushRecord(MySeat(), CMD_S_UpdateUserFishInfo::kLottery);
    Step(2);
    Click("leave");
    See("条鱼积分，即可进行");
    Shot("UIBackHall-pool");
    Click("Back_Btn");
    Wait("UINormalGame");
}

TEST_F(FishHudJourney, AnIdlePlayerIsWarnedAndThenTakenOut) {
    patience = 140;
    EnterFishRoom();
    Wait("UIHintExit");
    Shot("UIHintExit", 2);
    Touch(kOpenSea);
    // The touch must take the warning away and keep the player in the room. After it a whole idle
    // spell has to run again before the second warning, which is left unanswered and leads out.
    Pass(12);
    EXPECT_FALSE(Has("UIHintExit"));
    Wait("UIHintExit");
    Wait("UINormalGame");
}

TEST_F(FishHudJourney, TheDebugSettingBringsTheTuningPanel) {
    Step();
    // Has to be set before the room is entered, as the panel is expected to be there from then on.
    Settings::Instance().SetInt(GameCMD::kSetting, 1);
    EnterFishRoom();
    const float pace = SceneConst::Instance().FireCD;
    Click("btn_show");
    Type("bullet_Limit", "7");
    // Not a number, so the edit must leave FireCD as it was, while the "7" before it is taken
    // over.
    Type("bullet_CD", "quick");
    Press(Key::Enter);
    EXPECT_EQ(SceneConst::Instance().bulletLimit, 7);
    EXPECT_EQ(SceneConst::Instance().FireCD, pace);
    Shot("UIWG");
    Log::Info("a line for the viewer");
    Click("btn_Report");
    See("a line for the viewer");
    Shot("UIWG-log");
}

}  // namespace
}  // namespace tidehall
