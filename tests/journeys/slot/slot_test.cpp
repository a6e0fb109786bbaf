/*
 * Plays the slot game against the practice server's slot machine, from the hall to the game and
 * back. Spin can fix the grid of the next result, and WaitForStop compares the gold on screen with
 * the server's account once the reels are still. Enter must come first, since Spin looks up the
 * table at which the player sits.
 */
#include "games/hundred/slot/slot_reel.h"
#include "games/hundred/slot/ui_mini_sglb_view.h"
#include "journeys/hall_journey.h"
#include "practice/games/slot_machine.h"

namespace tidehall {
namespace {

class FruitSlot : public HallJourney {
protected:
    void Enter() {
        LogIn();
        Click("UIHall/smaleBtn");
        Click("UISmalGame/SGLB");
        Wait("UISGLB");
        WaitForLoading();
    }

    bool IsSpinning() { return Find<UIMiniSGLBView>("UISGLB").IsSpinning(); }

    // The grid goes to the server before the click that asks for a result. It is assigned even
    // when empty, so a grid from an earlier spin cannot linger. Waiting until the reels turn keeps
    // a following WaitForStop from taking the rest before the spin for its end.
    void Spin(std::optional<slot::ReelGrid> grid = {}) {
        dynamic_cast<practice::SlotMachine&>(*Server().Get<practice::Rooms>().TableOf(Me())).nextGrid = grid;
        Click("Self-motion");
        Until([&] { return IsSpinning(); });
    }

    void WaitForStop() {
        Until([&] { return !IsSpinning(); });
        EXPECT_EQ(TextOf("myMoney"), std::to_string(Me().Gold()));
    }

    void Leave() {
        Click("OpenMenu");
        Pass(0.5);
        Click("ExitGame");
        Wait("UISmalGame");
        ExpectLedgerShown();
    }
};

TEST_F(FruitSlot, TheReelsStopOnTheServersGridAndTheWinShowsOnlyThen) {
    Enter();
    Click("PledgeMax");
    EXPECT_EQ(TextOf("pledgeMoney"), "81000");
    Shot("UISGLB-lines", 2.5);

    const slot::ReelGrid grid{{{0, 4, 12}, {1, 13, 12}, {2, 4, 12}, {3, 4, 7}, {5, 9, 10}}};
    const std::string before = TextOf("myMoney");
    Spin(grid);
    Shot("UISGLB-spinning");
    EXPECT_EQ(TextOf("myMoney"), before);
    EXPECT_FALSE(CanClick("PledgeLine"));
    WaitForStop();
    for (int reel = 0; reel < slot::RESULT_Horizontal; ++reel) {
        EXPECT_EQ(Find<MinGameSGLBListRenderer>("fruitsListData" + std::to_string(reel)).Showing(), grid[reel]);
    }
    EXPECT_EQ(Count("Cabinet/Frame"), 4);
    // The win is shown less the stake: 30 * 9000 = 270000, minus the pledge of 81000, gives
    // 189000.
    EXPECT_EQ(TextOf("earnMoney"), std::to_string(30 * 9000 - 81000));
    EXPECT_EQ(TextOf("freeCountText"), "5");
    Wait("winList1");
    Shot("UISGLB-banner");
    Gone("winList1");
    Shot("UISGLB-result");

    // Twelve spins are more than the five free ones just won.
    for (int spin = 0; spin < 12; ++spin) {
        Spin();
        WaitForStop();
    }
    // Leaves while the reels still turn; the ledger must agree with the screen all the same.
    Spin();
    Leave();
}

TEST_F(FruitSlot, HoldingStartPlaysOnUntilItIsPressedAgain) {
    Enter();
    Hold("Self-motion", 2.2);
    Pass(9);
    See("自动中");
    Click("Self-motion");
    Pass(12);
    See("开始");
    // The second press ends the series: the 12 seconds after it add no third request.
    EXPECT_EQ(RoomOf(ERoomStateIng::SGLB).GetService().CountRequests(MDM_GF_GAME, slot::SUB_C_START_GAME), 2);
    WaitForStop();
}

TEST_F(FruitSlot, ARefusedSpinMovesNothing) {
    Enter();
    Me().SetBalance(practice::Asset::Gold, 10);
    // Clicks directly, because Spin would wait for reels that never start.
    Click("Self-motion");
    See("金币不够！");
    EXPECT_FALSE(IsSpinning());
    Click("UIMessageBox/SureButton");

    Click("OpenMenu");
    Shot("UISGLB-menu");
    Click("OpenRuleView");
    Shot("UISGLB-rules");
    Click("CloseRuleView");
    Click("OpenMenu");
    Pass(0.5);
    Click("OpenSetting");
    Shot("UISGLB-settings");
    Click("CloseSettingView");
    Leave();
}

}  // namespace
}  // namespace tidehall
