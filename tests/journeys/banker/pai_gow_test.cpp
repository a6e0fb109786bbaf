/*
 * Plays pai gow at a practice table as a better, as the banker and as a newcomer, through the
 * phases of free time, betting and the end. Tests fix the deal or push server messages themselves,
 * so the amounts on the screen can be worked out beforehand. A deal must be set before the skip
 * that plays it. Gold is compared on both sides, since the client shows bets as spent before the
 * server has settled the round.
 */
#include "app/boot/stored_keys.h"
#include "engine/platform/settings.h"
#include "engine/ui/image.h"
#include "framework/audio/audio_mgr.h"
#include "journeys/hundred/table_journey.h"
#include "practice/games/pai_gow_table.h"

namespace tidehall {
namespace {

class PaiGow : public TableJourney<practice::PaiGowTable, ERoomStateIng::HLZZ> {
protected:
    // The banker has seven points. The left and the opposite door win, and the right door loses.
    static constexpr hlzz::Hands kDeal = {{{0x12, 0x05}, {0x1C, 0x1C}, {0x1B, 0x08}, {0x1A, 0x14}}};

    // Chips 0, 1 and 2 are worth 100, 1,000 and 10,000. The steps let the bet reach the server and
    // come back before the texts are read.
    void Bet(int chip, int area) {
        Click("chips" + std::to_string(chip));
        Click("area" + std::to_string(area));
        Step(2);
    }
};

TEST_F(PaiGow, ARoundIsPlayedOutAndPaidAndItsBetsCanBeRepeated) {
    SitDown();
    Shot("UIGameHLZZ-free");
    SkipToBetting();
    // The bets add up to 10,000 + 1,000 + 1,000 + 100 = 12,100, which is taken off the gold shown
    // while betting.
    Bet(2, 0);
    Bet(1, 1);
    Bet(1, 2);
    Bet(0, 4);
    EXPECT_EQ(TextOf("areaOwn0"), "10,000");
    EXPECT_EQ(TextOf("mm_Gold"), GameUtils::MoneyGetStr(kGold - 12'100));
    EXPECT_FALSE(CanClick("chips4"));
    Shot("UIGameHLZZ-betting", 7);
    // The coins fly and lie upright.
    const auto [turned, shown] = TurnedChips();
    EXPECT_EQ(turned, 0);
    EXPECT_GT(shown, 0);

    // Has to be in place before the phase is skipped, because the table deals on the way to the
    // end.
    Table().nextDeal = kDeal;
    SkipToEnd();
    Shot("UIGameHLZZ-dice", 3);
    Wait("cardAniFace");
    Shot("UIGameHLZZ-reveal");
    Wait("cardType");
    EXPECT_TRUE(Find<Image>("handName1").GetSprite().Path().ends_with("text_st"));
    EXPECT_TRUE(Find<Image>("handName0").GetSprite().Path().ends_with("text_dian_7"));
    See("UIHLZZResult", "+10,900");
    Shot("UIHLZZResult");
    Click("UIHLZZResult/mask");
    Shot("UIGameHLZZ-hands", 1.5);
    EXPECT_EQ(Count("dealer/Light"), 2);
    ExpectGold(kGold + 10'900);
    EXPECT_EQ(TextOf("e_Gold"), GameUtils::MoneyGetStr(Table().BankerGold()));

    // Repeats the bets of the last round with one button. The same deal pays the same again: 2 x
    // 10,900 = 21,800 over the start.
    SkipToBetting();
    Click("XUYA");
    Step(2);
    Table().nextDeal = kDeal;
    SkipToEnd();
    Pass(5);
    SkipToFree();
    ExpectGold(kGold + 21'800);
    // The tiles of the round are cleared away once the free phase has begun.
    EXPECT_FALSE(Has("tiles0"));
    Click("record");
    Shot("UIHLZZRecord");
    // One entry for each of the two rounds played.
    EXPECT_EQ(Count("imageData0"), 2);
}

// The clock shows the time left to the nearest second; the last seconds tick a second after it shows 4, and on.
TEST_F(PaiGow, TheBettingClockRoundsAndTicksFromFour) {
    SitDown();
    SkipToBetting();
    const int seconds = Table().TimeLeft();
    const auto ticking = [] { return AudioMgr::PlayingCount(AudioConfig::NiuNiu_Timeout) > 0; };
    EXPECT_EQ(TextOf("clockTime"), std::to_string(seconds));
    // With 0.6 s gone the rest rounds down to one second less.
    Pass(0.6);
    EXPECT_EQ(TextOf("clockTime"), std::to_string(seconds - 1));
    // Leaves 5 - 0.6 = 4.4 s, which still rounds to 4. The clock has shown 4 since 4.5 s, so the
    // ticking is due at 3.5 s: silent at 3.9 s, heard at 3.45 s.
    Pass(seconds - 5);
    EXPECT_EQ(TextOf("clockTime"), "4");
    Pass(0.5);
    EXPECT_FALSE(ticking());
    Pass(0.45);
    EXPECT_TRUE(ticking());
}

TEST_F(PaiGow, ABettingRoundThatIsJoinedCountsTheOwnBetsAlreadyLaid) {
    // The bet was laid in the player's name before the client joined, so the client has to learn
    // of it from the table's state; the next chip adds to it.
    SitDownWithBetLaid(0, 10'000);
    EXPECT_EQ(TextOf("areaOwn0"), "10,000");
    EXPECT_EQ(TextOf("mm_Gold"), GameUtils::MoneyGetStr(kGold - 10'000));
    Bet(1, 0);
    EXPECT_EQ(TextOf("areaOwn0"), "11,000");
    EXPECT_EQ(TextOf("mm_Gold"), GameUtils::MoneyGetStr(kGold - 11'000));
}

TEST_F(PaiGow, ThePlayerBanksAndStepsDown) {
    // Enough gold to be let into the queue; the last test shows a player with 1,000 being refused.
    constexpr int64_t kBank = 90'000'000;
    SitDown(kBank);
    Click("upZhuang");
    See("你的排名");
    while (Table().Banker() != &MyChair()) SkipToFree();
    EXPECT_EQ(TextOf("e_Name"), Me().nickName);
    SkipToBetting();
    // The banker lays no bets, so the chips stay hidden.
    EXPECT_FALSE(Has("chouMa"));
    Pass(8);
    // The button that asked for the bank now asks to leave it. The step down takes effect when the
    // round is over.
    Click("upZhuang");
    See("已发送下庄请求");
    SkipToEnd();
    // Leaves the end phase time to be played out and the new banker to take over.
    Pass(22);
    EXPECT_NE(Me().Gold(), kBank);
    EXPECT_EQ(UserData::Instance().Gold(), Me().Gold());
    EXPECT_EQ(TextOf("e_Gold"), GameUtils::MoneyGetStr(Me().Gold()));
    Wait("applyFace");
    See("上庄人数");
}

TEST_F(PaiGow, ABankerWhoNeverQueuedIsToldTheQueuesLength) {
    SitDown();
    constexpr uint16_t kFirst = 90, kSecond = 91;
    // The message carries the queue's length. A change of banker carries none, so the client takes
    // one off by itself: 3 becomes 2.
    Push(hundred::SUB_S_APPLY_BANKER, hlzz::CMD_S_ApplyBanker{{}, kFirst, 3});
    EXPECT_EQ(TextOf("rank"), "上庄人数：3");
    Push(hundred::SUB_S_CHANGE_BANKER, hlzz::CMD_S_ChangeBanker{{}, MyChair().chair, kGold});
    EXPECT_EQ(TextOf("rank"), "上庄人数：2");
    EXPECT_TRUE(Has("stepDownFace"));
    // The length in the next message replaces the client's own count.
    Push(hundred::SUB_S_APPLY_BANKER, hlzz::CMD_S_ApplyBanker{{}, kSecond, 3});
    EXPECT_EQ(TextOf("rank"), "上庄人数：3");
    Push(hundred::SUB_S_CANCEL_BANKER, hlzz::CMD_S_CancelBanker{{}, kFirst, 2});
    EXPECT_EQ(TextOf("rank"), "上庄人数：2");
}

TEST_F(PaiGow, ItCanBeEnteredInEachPhaseAndLeftInMidDeal) {
    for (int skips = 0; skips < 3; ++skips) {
        // Moves the table on before the player comes, so the client enters at the free phase, in
        // betting (one skip) or at the end (two).
        PrepareTable([=](practice::PaiGowTable& table) {
            for (int skip = 0; skip < skips; ++skip) table.SkipPhase();
        });
        // The first round opens the game from the hall; later ones start from the panel that the
        // last exit returned to.
        skips == 0 ? SitDown() : EnterFromPanel();
        EXPECT_EQ(Has("chouMa"), skips == 1);
        SkipToEnd();
        // Area 200 lies far outside the table's areas. The client must get over such a bet and
        // still be able to leave.
        Push(hundred::SUB_S_PLACE_JETTON, hlzz::CMD_S_PlaceJetton{.cbJettonArea = 200, .lJettonScore = 5});
        Pass(4);
        Click("menuClosed");
        Click("backBtns/closeBtn");
        Wait("UISmalGame");
        EXPECT_FALSE(Has("UIHLZZResult"));
        ExpectLedgerShown();
    }
}

TEST_F(PaiGow, APlayerWhoLosesEverythingIsTakenOut) {
    SitDown(1000);
    Click("upZhuang");
    See("不可以上庄");
    Click("UIMessageBox/SureButton");
    Click("menuClosed");
    Click("guizeBut");
    Shot("UIHLZZGUize");
    Click("UIHLZZGUize/closeBtn");
    Click("setBut");
    Click("UIHLZZSet/volume");
    // The click lands near the middle of the slider, so the volume is close to one half; the
    // stored value must equal the one in use.
    EXPECT_NEAR(AudioMgr::GetVoice(AudioMgr::AudioType::back), 0.5, 0.05);
    EXPECT_EQ(Settings::Instance().GetFloat(StoredKey::kMusicVolume, 0), AudioMgr::GetVoice(AudioMgr::AudioType::back));
    Click("UIHLZZSet/close");
    Gone("UIHLZZSet");
    Click("menuCatcher");
    Click("tableBtn");
    Shot("UIGameHLZZ-players");
    Click("tableClose");

    SkipToBetting();
    // Stakes the whole 1,000 on area 4, which loses under this deal. With no gold left the player
    // is put back to the panel.
    Bet(1, 4);
    Table().nextDeal = kDeal;
    SkipToEnd();
    Wait("UISmalGame");
    EXPECT_EQ(Me().Gold(), 0);
}

}  // namespace
}  // namespace tidehall
