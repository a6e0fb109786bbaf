/*
 * Walks through the guild window as a founder, a member, a newcomer and a player whose server
 * stays silent. Each test enters from the hall, works the window's own buttons and answers the
 * message boxes in the order they come up. Results are then compared with the practice server's
 * guilds and accounts, or with the number of requests it received. Since an open box has to be
 * answered before the next step, the order of the steps matters.
 */
#include "engine/ui/list_view.h"
#include "hall/guild/union/union_items.h"
#include "journeys/commerce/commerce_journey.h"
#include "practice/guild/guilds.h"

namespace tidehall {
namespace {

class GuildWindow : public CommerceJourney {
protected:
    void Enter() {
        LogIn();
        Click("UIHall/guild");
    }
    practice::Guild& Guild(size_t index) { return Server().Get<practice::Guilds>().All().at(index); }
    // Counts the requests of one sub-command, which shows whether a page or a shop came from the
    // server or from what the client already held.
    size_t AskedOfGuild(uint16_t sub) { return Hall().CountRequests(MDM_GP_USER_SERVICE, sub); }

    // Leaves the answer box to the caller, because a refused name and an accepted one bring
    // different texts.
    void Create(std::string_view name) {
        Type("UIUnion/createInput", name);
        Click("UIUnion/clickCreateButton");
    }
};

TEST_F(GuildWindow, CreateAGuildBuyATorpedoAndGiveIt) {
    Me().SetBalance(Asset::Torpedo, 0);
    const int64_t diamonds = Me().Diamonds();
    const practice::Account& pal = *Guild(0).leader;
    Enter();
    Shot("UIUnion_menu", 0.8);
    Click("UIUnion/Button-CreateUnionData");
    // A name with a space and a name in use are refused before the third is accepted. The single
    // charge of 2000 diamonds checked below also shows that the refusals cost nothing.
    Create("a b");
    Answer("包含特殊字符！");
    Create("东海龙宫");
    Answer("已被使用");
    Shot("UIUnion_create");
    Create("七海霸主无敌舰队");
    Answer("创建成功");
    EXPECT_EQ(Me().Diamonds(), diamonds - 2000);
    EXPECT_EQ(TextOf("UIUnion/szGuildName"), "七海霸主无敌舰队");
    EXPECT_FALSE(CanClick("UIUnion/ExitUnionButton"));

    Click("UIUnion/tooggleList1");
    Shot("UIUnion_settings");
    Click("UIUnion/setButton");
    Answer("设置成功！");
    Click("UIUnion/公会商店");
    Shot("UIUnion_shop");
    EXPECT_EQ(Count("UIUnion/goods"), 6);
    EXPECT_FALSE(Sees("蛋糕"));

    Click("UIUnion/buyBT");
    // The count is capped at 9999: at 500 each the window shows 9999 x 500 = 4999500, not the
    // 6000000 of 12000 pieces.
    Type("buyWindow/inputCount", "12000");
    See("buyWindow", "4999500");
    Click("buyWindow/BuyWindow-buy");
    Answer("购买失败！");
    Type("buyWindow/inputCount", "1");
    // Raw text is added to the field where Type would replace it, so 1 becomes 14. The add button
    // makes it 15, and 15 x 500 gives the 7500 below.
    Input::Instance().TypeText("4");
    Click("buyWindow/BuyWindow-add");
    See("buyWindow", "7500");
    Shot("UIUnion_buy");
    Click("buyWindow/BuyWindow-buy");
    Answer("购买成功！");
    EXPECT_EQ(TextOf("UIUnion/llContribution"), "2500");
    Until([] { return UnionItems::Instance().FishTorpedoCount() == 15; });

    Click("UIUnion/giveBT");
    // The gift's count is written out even at 1, unlike the purchase's, which leaves it to the placeholder.
    EXPECT_EQ(TextOf("sendWindow/inputCount"), "1");
    Click("sendWindow/SendWindow-buy");
    Answer("没有邮寄目标！");
    Type("sendWindow/sendInput", std::to_string(pal.gameId));
    Click("sendWindow/SendWindow-FindPlay");
    See("sendWindow", pal.nickName);
    // One more than the 15 just bought, so the gift has to be refused.
    Type("sendWindow/inputCount", "16");
    Shot("UIUnion_send");
    Click("sendWindow/SendWindow-buy");
    Answer("请先购买足够的鱼雷！");
    // An empty field counts as one piece: the gift goes through and 15 torpedoes become 14.
    Type("sendWindow/inputCount", "");
    EXPECT_EQ(TextOf("sendWindow/inputCount"), "");
    Click("sendWindow/SendWindow-buy");
    Answer("赠送成功！");
    EXPECT_EQ(Me().Balance(Asset::Torpedo), 14);

    Click("UIUnion/我的物品");
    EXPECT_EQ(TextOf("OwnView/Time"), "14");
    Click("UIUnion/购买记录");
    See("BuyDataView", "赠送给 " + pal.nickName);
    Click("UIUnion/Colose");
    LeaveBy("UIUnion/Colose");

    // The client's copy of the guild goods belongs to the login and must go with it.
    UserData::Instance().Reset();
    EXPECT_TRUE(UnionItems::Instance().Items().empty());
}

TEST_F(GuildWindow, AMemberShopsAndPagesThroughTheRecords) {
    Enter();
    Click("UIUnion/Button-MyUnionData");
    Click("UIUnion/goods#2/buyBTMax");
    Type("buyWindow/inputCount", "3");
    Click("buyWindow/BuyWindow-buy");
    Answer("购买成功！");
    EXPECT_FALSE(Has("UIUnion/giveBT"));
    EXPECT_FALSE(CanClick("UIUnion/商品设置"));
    Shot("UIUnion_member");
    Click("UIUnion/我的物品");
    See("OwnView", "钻戒");
    // Both are accepted, since the days left may already have dropped from three to two.
    EXPECT_TRUE(Sees("2天") || Sees("3天"));
    Shot("UIUnion_items");

    // The first page of records is requested before its tab is opened, so wait for that request
    // before clicking.
    Until([this] { return AskedOfGuild(SUB_GP_RECORDSQUERY_DO) == 1; });
    Click("UIUnion/购买记录");
    See("BuyDataView", "1/3");
    Shot("UIUnion_records");

    // Records read further down start from the top when the player comes back to them.
    auto& records = *Find("UIUnion/unionBuyDataList").GetComponent<ListView>();
    Drag("UIUnion/unionBuyDataList", {0, 200});
    // Without a real scroll here, the later check for offset 0 would prove nothing.
    ASSERT_GT(records.Offset().y, 0);
    Click("UIUnion/公会商店");
    Click("UIUnion/购买记录");
    EXPECT_EQ(records.Offset().y, 0);
    See("BuyDataView", "1/3");
    // The third click finds no further page and stays at 3/3. Three requests in total are the
    // first page and two turns; neither that click nor the return to the tab adds one.
    for (const char* counter : {"2/3", "3/3", "3/3"}) {
        Click("UIUnion/nextPage");
        See("BuyDataView", counter);
    }
    EXPECT_EQ(AskedOfGuild(SUB_GP_RECORDSQUERY_DO), 3u);

    // A shop that is known is not asked for again.
    const size_t shopQueries = AskedOfGuild(SUB_GP_GUERYGUILDGIFT);
    // The other guild's shop is new and costs one request; going back to the first costs none.
    Click("UIUnion/guild#1");
    Click("UIUnion/guild#0");
    See("ShopView", "城堡");
    EXPECT_EQ(AskedOfGuild(SUB_GP_GUERYGUILDGIFT), shopQueries + 1);
    Click("UIUnion/Colose");
    LeaveBy("UIUnion/Colose");
}

TEST_F(GuildWindow, JoinOneAndLeaveThemAll) {
    Enter();
    Click("UIUnion/Button-CreateUnionData");
    Click("UIUnion/CreateUnion-Add");
    Click("UIUnion/offer#1/applyButton");
    Answer("人数已满");
    Shot("UIUnion_join");
    // Nothing has been typed yet, so the search must fail before a real guild number is tried.
    Click("UIUnion/AddSeekUnion");
    Answer("公会ID不存在");
    Type("UIUnion/addInput", std::to_string(Guild(10).number));
    Click("UIUnion/AddSeekUnion");
    See("addView", "5/50");
    Click("UIUnion/applyButton");
    Answer("加入成功！");
    // Looking at the other tab does not lose the new guild.
    Click("UIUnion/CreateUnion-Create");
    Click("UIUnion/CreateUnion-Add");
    Click("UIUnion/Colose");

    Click("UIUnion/Button-MyUnionData");
    Click("UIUnion/guild#2");
    // The new guild is third in the player's list. After each exit the window moves to the one
    // before it without a click, and leaving the last brings the notice that there is none.
    for (const size_t guild : {10, 1, 0}) {
        See("UIUnion/szGuildName", Guild(guild).name);
        Click("UIUnion/ExitUnionButton");
        Click("UIMessageBox/确定");
        Answer(guild == 0 ? "暂无公会！" : "退出成功！");
        EXPECT_FALSE(Guild(guild).members.contains(Me().userId));
    }
    Click("UIUnion/Button-MyUnionData");
    Answer("暂无公会！");
}

TEST_F(GuildWindow, StrayRepliesChangeNothingAndSilenceLeadsToTheHall) {
    Hall().Refuse(MDM_GP_USER_SERVICE, SUB_GP_QUERYGUILDLIST_DO);
    Enter();
    Pass(1);
    // The guild list is still awaited. None of these replies answers that request, so they must
    // neither open a box nor end the wait; the disconnect notice comes later, from the silence
    // itself.
    Hall().Broadcast(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_FAILURE, Bytes(3));
    Hall().Broadcast(MDM_GP_USER_SERVICE, SUB_GP_RECORDSQUERY_INFO, CMD_GP_RecordsQuery_return{});
    Hall().Broadcast(MDM_GP_USER_SERVICE, SUB_GP_QUERYGUILDGIFT_INFO, CMD_GP_QueryGuildGift_return{});
    Hall().Broadcast(MDM_GP_USER_SERVICE, SUB_GP_GUILD_INFO, CMD_GP_QueryGuild_return{});
    Pass(3);
    EXPECT_FALSE(Has("UIMessageBox"));
    Answer("断开连接,返回主界面");
    WaitForHall();
    EXPECT_FALSE(Has("UIUnion"));
}

}  // namespace
}  // namespace tidehall
