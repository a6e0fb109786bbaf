/*
 * Plays ten and a half at a practice table as a better, as the banker and as one who joins late. A
 * round runs through free time, betting, the banker's draw, the players' draw and the end, and the
 * tests move the table along these phases by skipping. Cards are set on the table before the skip
 * that deals them, and single messages are pushed where a test needs a state that play would not
 * give. The checks compare the client's texts with the table's own books.
 */
#include "engine/animation/animator.h"
#include "engine/ui/image.h"
#include "games/banker/common/banker_game.h"
#include "journeys/hundred/table_journey.h"
#include "practice/games/ten_half_table.h"

namespace tidehall {
namespace {

class TenAndAHalf : public TableJourney<practice::TenHalfTable, ERoomStateIng::TenThirty> {
protected:
    // Bets 10,000 against a banker who stands on eight, and draws all the cards after the first.
    void PlayHand(std::deque<uint8_t> cards) {
        // The steps must keep this order: the chip counts only in the betting phase, and both
        // hands must be set before the skip that deals them.
        SkipToBetting();
        Click("chips2");
        Step(2);
        Table().nextBankerCards = {0x08};
        Table().nextPlayerCards = cards;
        SkipTo(sdb::GAME_SCENE_CUSTOM_SELECT);
        // Starts at 1 because the first card is dealt without asking. Two cards mean one click,
        // and a hand of one card means none.
        for (size_t card = 1; card < cards.size(); ++card) Click("yaopai");
        Pass(0.5);
        // Slots count from 0, so the last of n cards lies in slot n - 1.
        EXPECT_TRUE(Has("playerGroup/slots" + std::to_string(cards.size() - 1)));
    }

    void ExpectOwnPoints(std::string_view picture) {
        EXPECT_TRUE(Find<Image>("playerGroup/points").GetSprite().Path().ends_with(picture)) << picture;
    }

    // Expects the balance since sitting down, not the win of this round. The 2.2 s let the result
    // be shown and booked before the gold is read.
    void FinishRound(int64_t gold) {
        SkipTo(sdb::GAME_SCENE_GAME_END);
        Pass(2.2);
        ExpectGold(gold);
        EXPECT_EQ(TextOf("e_Gold"), GameUtils::MoneyGetStr(Table().BankerGold()));
    }
};

TEST_F(TenAndAHalf, HandsThatStopBustAndReachFiveCardsArePaid) {
    SitDown();
    Shot("UIGameSDB-free");
    SkipToBetting();
    Shot("UIGameSDB-betting", 6);
    // The coins fly and lie upright.
    const auto [turned, shown] = TurnedChips();
    EXPECT_EQ(turned, 0);
    EXPECT_GT(shown, 0);
    // Nine against the banker's eight wins the 10,000 bet. The player stops by hand, so the draw
    // button has to go.
    PlayHand({0x14, 0x25});
    Shot("UIGameSDB-drawing", 2);
    Click("tingpai");
    Gone("yaopai");
    ExpectOwnPoints("bt_9");
    FinishRound(kGold + 10'000);
    Shot("UIResult");

    // A hand that goes bust ends by itself, without a click on tingpai. The lost 10,000 brings the
    // balance back to kGold.
    PlayHand({0x19, 0x27});
    EXPECT_FALSE(Has("yaopai"));
    ExpectOwnPoints("bt_bp");
    FinishRound(kGold);

    // Five cards without going bust pay three times the bet, 30,000, whatever the banker holds in
    // points.
    PlayHand({0x01, 0x1B, 0x22, 0x3D, 0x13});
    ExpectOwnPoints("bt_whj");
    FinishRound(kGold + 30'000);
    Shot("UIResult-five");
    Click("closeMask");
    Shot("UIGameSDB-end", 1);

    // A round sat out: only the banker's side is shown.
    SkipToBetting();
    Table().nextBankerCards = {0x08};
    SkipTo(sdb::GAME_SCENE_GAME_END);
    // Stops early to catch the sound while it plays. With the 1.4 s below this makes the same 2.2
    // s that FinishRound waits.
    Pass(0.8);
    EXPECT_EQ(AudioMgr::PlayingCount("SDB/SDBxian21"), 1);
    Pass(1.4);
    EXPECT_TRUE(Has("bankerCard/slots0"));
    EXPECT_FALSE(Has("playerScore"));
    Shot("UIResult-sat-out");
}

TEST_F(TenAndAHalf, ThePlayerBanksAndStepsDown) {
    SitDown(90'000'000);
    Click("upZhuang");
    See("申请上庄，请排队等待");
    // Robots come first in the queue, so whole rounds are skipped until the own chair has the
    // bank. While waiting, the button offers to step down.
    while (Table().Banker() != &MyChair()) {
        EXPECT_TRUE(Has("stepDownFace"));
        SkipToFree();
    }
    SkipToBetting();
    EXPECT_FALSE(Has("chouMa"));
    Pass(5);
    // Set before the banker's phase begins; the second card is dealt on the click.
    Table().nextBankerCards = {0x03, 0x16};
    SkipTo(sdb::GAME_SCENE_BANKER_SELECT);
    Click("yaopai");
    // In the bank the own cards lie in enemyGroup, where a better sees the banker's.
    Wait("enemyGroup/slots1");
    Shot("UIGameSDB-banking");
    Click("tingpai");
    Wait("playerGroup/points");
    // Asked for in mid-round. The message of success comes only with the end of the round.
    Click("upZhuang");
    SkipTo(sdb::GAME_SCENE_CUSTOM_SELECT);
    // The banker's own points must be gone when the players begin to draw.
    EXPECT_FALSE(Has("playerGroup/points"));
    SkipTo(sdb::GAME_SCENE_GAME_END);
    Pass(2.2);
    Shot("UIResult-banker");
    EXPECT_EQ(UserData::Instance().Gold(), Me().Gold());
    See("下庄成功");
    EXPECT_TRUE(Has("applyFace"));
    EXPECT_TRUE(TextOf("rank").ends_with("/" + std::to_string(Table().Queue().size() - 1)));
}

// The text reads own place, a slash and the queue's length. The test pushes the messages itself
// and follows both numbers through every change, including one for a chair that is not in the
// queue.
TEST_F(TenAndAHalf, TheQueueTextFollowsThoseWhoComeAndGo) {
    SitDown();
    SkipToBetting();
    ASSERT_EQ(TextOf("rank"), "0/1");
    const uint16_t first = Table().Queue().back()->chair, me = MyChair().chair;
    constexpr uint16_t kAhead = 90, kBehind = 91, kStranger = 92;
    const auto apply = [&](uint16_t chair) { Push(hundred::SUB_S_APPLY_BANKER, sdb::CMD_S_ApplyBanker{{}, chair}); };
    const auto cancel = [&](uint16_t chair) {
        Push(hundred::SUB_S_CANCEL_BANKER, hundred::CMD_S_CancelBanker{{}, chair});
    };
    const auto promote = [&](uint16_t chair) {
        Push(hundred::SUB_S_CHANGE_BANKER, hundred::CMD_S_ChangeBanker{{}, chair});
    };

    // With the one already waiting the queue is first, 90, me, 91, so the text is 3/4.
    for (const uint16_t chair : {kAhead, me, kBehind}) apply(chair);
    // A chair that is not listed takes nobody off.
    cancel(kStranger);
    EXPECT_EQ(TextOf("rank"), "3/4");
    // Someone ahead leaves, so both numbers fall.
    cancel(kAhead);
    EXPECT_EQ(TextOf("rank"), "2/3");
    // The new banker leaves the queue, and again both numbers fall by one.
    promote(first);
    EXPECT_EQ(TextOf("rank"), "1/2");
    EXPECT_TRUE(Has("stepDownFace"));
    promote(me);
    EXPECT_EQ(TextOf("rank"), "1/1");
    promote(INVALID_CHAIR);
    // Each change of banker so far took one off the length. Here there are more changes than
    // entries, and the text has to stop at 0/0.
    promote(INVALID_CHAIR);
    EXPECT_EQ(TextOf("rank"), "0/0");
    EXPECT_EQ(TextOf("e_Name"), "无人坐庄");

    // The last banker stays known after the bank falls vacant: the result still books against that banker.
    const int64_t bankerGold = SDBGameMgr::Instance()->My()->LScore();
    // The own chair was the last real banker, so the loss of 700 comes off the own gold although
    // nobody holds the bank now.
    Push(hundred::SUB_S_GAME_END, sdb::CMD_S_GameEnd{.cbTimeLeave = 5, .lBankerScore = -700, .lUserScore = 12'000});
    Pass(2.2);
    EXPECT_EQ(TextOf("ScoreAni"), "12000");
    EXPECT_EQ(TextOf("e_Gold"), GameUtils::MoneyGetStr(bankerGold - 700));

    // Only the server's cancel takes the own entry off the list; until then the button steps down.
    EXPECT_TRUE(Has("stepDownFace"));
    cancel(me);
    See("下庄成功");
    EXPECT_TRUE(Has("applyFace"));
}

// The list is compared with the client's first player; the seats are then tested with one of them
// emptied by a message.
TEST_F(TenAndAHalf, TheListNamesThePlayersAndAnEmptiedSeatOpensNobody) {
    SitDown();
    Click("tableBtn");
    Shot("UIGameSDB-players");
    EXPECT_GT(Count("playerTable/nick"), 1);
    const BankerPlayer& first = *SDBGameMgr::Instance()->Players().front();
    EXPECT_EQ(TextOf("playerTable/nick"), first.NickName());
    EXPECT_EQ(TextOf("playerTable/gold"), std::to_string(first.LScore()));
    Click("tableClose");

    SkipToBetting();
    hundred::CMD_S_UpdateOccupySeat update;
    // Copies the seats as they are and empties the first alone, so the second still holds a player
    // and serves as the counter-check.
    update.wOccupySeatChairIDArray = Table().Seats();
    update.wOccupySeatChairIDArray[0] = INVALID_CHAIR;
    Push(hundred::SUB_S_UPDATE_OCCUPYSEAT, update);
    Click("chairArray0/head");
    EXPECT_FALSE(Has("UIPlayerInfo"));
    Click("chairArray1/head");
    Wait("UIPlayerInfo");
}

TEST_F(TenAndAHalf, TheBettingClockShowsTheNearestSecond) {
    SitDown();
    SkipToBetting();
    const int seconds = Table().TimeLeft();
    EXPECT_EQ(TextOf("clockTime"), std::to_string(seconds));
    Pass(0.6);
    EXPECT_EQ(TextOf("clockTime"), std::to_string(seconds - 1));

    // It shows 3 from 3.5 s left, but shakes only once less than 3 s are left.
    const auto clip = [&] { return std::string(Find<Animator>("clock").CurrentClip()); };
    // Stops at about 3.5 s left. After 0.4 s more there are 3.1 s and the clock is still; after
    // another 0.2 s there are 2.9 s and it shakes.
    Until([&] { return TextOf("clockTime") == "3"; });
    EXPECT_EQ(clip(), "idel");
    Pass(0.4);
    EXPECT_EQ(clip(), "idel");
    Pass(0.2);
    EXPECT_EQ(clip(), "SDBCloceAnimator");
}

TEST_F(TenAndAHalf, TheChipsAreLimitedByThisRoundsBanker) {
    SitDown();
    SkipToBetting();
    // Sets the banker's gold by a score message and then starts a round with that banker, in this
    // order, because the limit is worked out for the round that begins.
    const auto beginAgainst = [&](int64_t gold) {
        const practice::Player& banker = *Table().Queue().back();
        CMD_GR_UserScore score{.dwUserID = banker.account.userId};
        score.UserScore.lScore = gold;
        Room().Broadcast(MDM_GR_USER, SUB_GR_USER_SCORE, score);
        Push(hundred::SUB_S_GAME_START, sdb::CMD_S_GameStart{.cbTimeLeave = 9, .wBankerUser = banker.chair});
    };
    // A third of the banker's gold may be bet: 30,000 / 3 = 10,000, which chip 2 just meets and
    // chip 3 exceeds.
    beginAgainst(30'000);
    EXPECT_EQ(TextOf("remainBet"), "10000");
    EXPECT_TRUE(CanClick("chips2"));
    EXPECT_FALSE(CanClick("chips3"));
    // 299 / 3 = 99 is too little for even the smallest chip, so the whole row is hidden.
    beginAgainst(299);
    EXPECT_FALSE(Has("chouMa"));
}

TEST_F(TenAndAHalf, AChipThatTheGoldLeftNoLongerCoversGoesUpInSparks) {
    SitDown(1'900);
    SkipToBetting();
    // Leaves 1,900 - 1,000 = 900, less than the 1,000 of this chip, which therefore disappears;
    // chip 0 is still covered.
    Click("chips1");
    Until([&] { return TextOf("playerBet") == "1000"; });
    EXPECT_FALSE(Has("chips1"));
    EXPECT_TRUE(Has("chouMaEffect"));
    EXPECT_TRUE(Has("chouMaLine"));
    EXPECT_TRUE(CanClick("chips0"));
    Shot("UIGameSDB-chip-sparks", 0.1);
}

TEST_F(TenAndAHalf, ABettingRoundThatIsJoinedCountsTheBetsAlreadyLaid) {
    SitDownWithBetLaid(0, 10'000);
    EXPECT_EQ(TextOf("playerBet"), "10000");
    EXPECT_EQ(TextOf("mm_Gold"), GameUtils::MoneyGetStr(kGold - 10'000));
    // Robots bet too, so the total can lag behind the table for a moment and is waited for.
    Until([&] { return TextOf("allBet") == std::to_string(SumMoney(Table().Totals())); });
    // The rest is a third of the banker's gold less all bets on the table, not just the own one.
    const int64_t cap = Table().BankerGold() / 3;
    EXPECT_EQ(TextOf("remainBet"), GameUtils::MoneyToNum(cap - SumMoney(Table().Totals())));
}

TEST_F(TenAndAHalf, ARoundJoinedAfterItsBettingShowsTheBetsLaid) {
    // Joined while the banker draws, while the players draw, and at the result.
    for (int skips = 2; skips <= 4; ++skips) {
        PrepareTable([=, this](practice::TenHalfTable& table) {
            // The first skip opens the betting, as the bet can be laid only then; the loop below
            // goes on to the phase that is wanted.
            table.SkipPhase();
            table.PlaceBet(*table.FindPlayer(Me().userId), 0, 10'000);
            for (int skip = 1; skip < skips; ++skip) table.SkipPhase();
        });
        skips == 2 ? SitDown() : EnterFromPanel();
        const int64_t total = SumMoney(Table().Totals());
        EXPECT_EQ(TextOf("allBet"), std::to_string(total));
        // At the result no more can be bet, so the rest is 0 and the own stake is not looked at.
        if (skips == 4) {
            EXPECT_EQ(TextOf("remainBet"), "0");
        } else {
            EXPECT_EQ(TextOf("playerBet"), "10000");
            EXPECT_EQ(TextOf("mm_Gold"), GameUtils::MoneyGetStr(kGold - 10'000));
            EXPECT_EQ(TextOf("remainBet"), GameUtils::MoneyToNum(Table().BankerGold() / 3 - total));
        }
        Click("menuClosed");
        Click("backBtns/closeBtn");
        Wait("UISmalGame");
    }
}

TEST_F(TenAndAHalf, ItCanBeEnteredInEachPhaseAndLeftInMidDeal) {
    for (int skips = 0; skips < 5; ++skips) {
        PrepareTable([=](practice::TenHalfTable& table) {
            for (int skip = 0; skip < skips; ++skip) table.SkipPhase();
        });
        skips == 0 ? SitDown() : EnterFromPanel();
        // Banker's cards lie on the table in the two drawing phases alone, after two or three
        // skips.
        EXPECT_EQ(Has("enemyGroup/slots0"), skips == 2 || skips == 3);
        // The menu is opened beforehand, so the way out is one click once the cards have come.
        Click("menuClosed");
        SkipTo(sdb::GAME_SCENE_BANKER_SELECT);
        // Cards that come quicker than their flights each still show in their own slot; the sixth and seventh do not.
        for (int card = 0; card < 7; ++card) Push(sdb::SUB_S_CONTINUE_CARD, sdb::CMD_S_GetCard{.cbCard = 250});
        Step(12);
        for (int slot = 0; slot < sdb::kMostCards; ++slot) EXPECT_TRUE(Has("playerGroup/slots" + std::to_string(slot)));
        // A count far beyond the slots must neither stop the client nor keep the player from
        // leaving.
        Push(sdb::SUB_S_STOP_CARD, sdb::CMD_S_StopCard{.cbCount = 200});
        Click("backBtns/closeBtn");
        Wait("UISmalGame");
        ExpectLedgerShown();
    }
}

TEST_F(TenAndAHalf, APlayerWhoLosesEverythingIsTakenOut) {
    SitDown(10'000);
    Click("menuClosed");
    Click("guizeBut");
    Shot("UIGameSDB-rules");
    Click("closeRules");
    Click("menuCatcher");
    // Draws nothing beyond the first card and so loses the full 10,000 to the banker's eight.
    PlayHand({0x02});
    SkipTo(sdb::GAME_SCENE_GAME_END);
    // The player is taken out when the table goes on from the end to the next phase, not at the
    // result itself.
    Table().SkipPhase();
    See("金币不足，自动退出房间");
    Wait("UISmalGame");
    EXPECT_EQ(Me().Gold(), 0);
}

}  // namespace
}  // namespace tidehall
