/*
 * Checks the ranking window and the Christmas board against the practice server, both with its own
 * rows and with replies broadcast by hand. Refusing a request leaves the client waiting, which
 * lets a test deliver an answer too late, in part or after a retry. Counting requests tells a
 * board shown from memory from one that was asked for again.
 */
#include "net/protocol/records/rankings.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "framework/resources/head_tool.h"
#include "journeys/commerce/commerce_journey.h"

namespace tidehall {
namespace {

class Rankings : public CommerceJourney {
protected:
    size_t Queries() { return Hall().CountRequests(MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS); }

    // Two rows of the points board, the second place first.
    void SendBoard(uint32_t ownPlace) {
        // Ranking counts from zero, and the rows go out in the wrong order, so 甲 reaches row 0
        // only if the client sorts them. The finish message closes the list and brings the
        // player's own place.
        QueryRankingsList rows;
        rows.list.push_back({.bQueryType = 1, .Ranking = 1, .dwUserID = 2, .szNickName = "乙"});
        rows.list.push_back({.bQueryType = 1, .bVipLevel = 200, .Ranking = 0, .dwUserID = 1, .szNickName = "甲"});
        Hall().Broadcast(MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS_RETURN, rows);
        Hall().Broadcast(MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS_RETURN_finish,
                         CMD_GP_QueryRankings_SelfandEnd{.dwCurRank = ownPlace});
    }
};

TEST_F(Rankings, ThreeBoardsAreReusedForAHundredSeconds) {
    Me().SetBalance(Asset::Gold, 99'000'000);
    LogIn();
    Click("UIHall/rankings");
    EXPECT_EQ(Find<ListView>("UIRank/list").ItemCount(), 50);
    EXPECT_EQ(Count("UIRank/cup"), 3);
    EXPECT_EQ(TextOf("UIRank/row#3/ranking"), "4");
    // Heads arrive after their rows, so the picture waits until the default one has been replaced.
    Until([this] { return Find<Image>("UIRank/row#3/head").GetSprite() != HeadTool::DefaultHead(); });
    Shot("UIRank");
    Click("UIRank/ZongJiFen");
    Click("UIRank/CaiFu");
    See("UIRank/self", "99000000");
    EXPECT_EQ(TextOf("UIRank/self/ranking"), "1");
    EXPECT_EQ(TextOf("UIRank/row#0/nickName"), Me().nickName);
    Shot("UIRank_wealth");

    Click("UIRank/JiFen");
    // Three boards have cost three requests. After 90 seconds a return is still served from
    // memory; ten more pass the hundred, and the next visit makes the fourth.
    Pass(90);
    EXPECT_FALSE(Sees("99000000"));
    EXPECT_EQ(Queries(), 3u);
    Pass(10);
    Click("UIRank/CaiFu");
    Until([this] { return Queries() == 4; });
    LeaveBy("UIRank/Close");
}

TEST_F(Rankings, ALateAnswerIsIgnoredAndARetryAsksAgain) {
    Hall().Refuse(MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS);
    LogIn();
    Click("UIHall/rankings");
    See("网络连接失败，是否重试");
    // The retry question is already up, so these rows belong to a request that was given up and
    // must not build the list.
    SendBoard(1);
    Pass(0.5);
    EXPECT_FALSE(Has("UIRank/list"));

    Click("UIMessageBox/确定");
    // A refused request is counted too, which is why the retry makes two. The server still
    // refuses, so the rows that follow come from the broadcast alone.
    Until([this] { return Queries() == 2; });
    SendBoard(3);
    EXPECT_EQ(TextOf("UIRank/row#0/nickName"), "甲");
    EXPECT_EQ(Count("UIRank/row"), 2);
    EXPECT_TRUE(Sees("未上榜"));

    Click("UIRank/CaiFu");
    Answer("网络连接失败", "取消");
    WaitForHall();
    EXPECT_FALSE(Has("UIRank"));
}

TEST_F(Rankings, TheChristmasBoardCountsCatchesAndARetryReplacesItsRows) {
    LogIn();
    Server().Get<practice::Accounts>().Report(Me(), practice::Deed::CatchFish, 5000);
    Hall().Refuse(MDM_GP_CUSTOM, SUB_GP_ACTIVITY_RANKING_LIST);
    Click("UIHall/btn_shengdan");
    Pass(1);
    // Three rows arrive without an end. The retry must drop them before it fills the list: 50
    // items are expected, not 53.
    ActivityRankingsList part;
    part.list.resize(3);
    Hall().Broadcast(MDM_GP_CUSTOM, SUB_GP_QUERY_ACTIVITY_RINKINGS_RETURN, part);
    Hall().Restore(MDM_GP_CUSTOM, SUB_GP_ACTIVITY_RANKING_LIST);
    Answer("当前网络状态不佳");

    EXPECT_EQ(Find<ListView>("UIShengDan/diList").ItemCount(), 50);
    EXPECT_EQ(TextOf("UIShengDan/txt_selfrank"), "第1名");
    EXPECT_EQ(TextOf("UIShengDan/row#0/ranking"), "1");
    Shot("UIShengDan");
    Hall().Broadcast(MDM_GP_CUSTOM, SUB_GP_QUERY_ACTIVITY_RANKING_LIST_FAIL,
                     CMD_GP_S_QueryActivityRankingsFail{.szDescribeString = "活动已结束"});
    Answer("活动已结束");
    EXPECT_FALSE(Has("UIShengDan"));
}

TEST_F(Rankings, TheChristmasBoardOpensInAFishRoomAfterTheHallLinkHasGoneIdle) {
    LogIn();
    Click("UIHall/FastBeginGame_Btn");
    Wait("UIGame");
    // Long enough in the room for the hall link to go idle; the board must still get its rows
    // afterwards.
    Pass(20);
    Shot("UIGame_christmas");
    Click("UIGame/shengdan");
    Wait("UIShengDan/row");
    Shot("UIShengDan_room");
    Click("UIShengDan/closeBtn");
    Gone("UIShengDan");
    EXPECT_FALSE(Has("UIHall"));
}

}  // namespace
}  // namespace tidehall
