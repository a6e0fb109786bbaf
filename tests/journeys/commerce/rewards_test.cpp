/*
 * Plays the ways to be rewarded: sign-in, mail, the draw, exchanged cards and redeem codes,
 * besides the award and level-up popups themselves. A typical test sets up the practice player,
 * logs in, opens a window from the hall and compares the goods that ReceiveAward returns with the
 * expected ones. It then leaves through LeaveBy, which also compares the hall's balances with the
 * ledger. Where the practice server would not produce a case by itself, the test refuses,
 * intercepts or broadcasts messages.
 */
#include "hall/commerce/level_up/grade_up.h"
#include "journeys/commerce/commerce_journey.h"
#include "net/protocol/records/exchange.h"
#include "net/protocol/records/fish_play.h"
#include "net/protocol/records/lucky_draw.h"
#include "net/protocol/records/mail.h"
#include "practice/commerce/post_office.h"
#include "practice/commerce/redeem_codes.h"

namespace tidehall {
namespace {

using enum GoodsType;
using Rewards = CommerceJourney;

// A second Show while the popup is up adds to its goods rather than opening another. Goods of an
// unknown type are dropped, and alone they open nothing, but a known type stays even with the
// amount 0: Gold 5, then type 99 and Diamond 0, leave Gold 5 and Diamond 0.
TEST_F(Rewards, AwardsShareOnePopupThatClosesAfterTheLast) {
    LogIn();
    UIShowAwardWindow::Show({static_cast<GoodsType>(99), 1});
    EXPECT_FALSE(Has("UIShowAwardWindow"));

    UIShowAwardWindow::Show({Gold, 5});
    Pass(2);
    UIShowAwardWindow::Show(Goods{{static_cast<GoodsType>(99), 1}, {Diamond, 0}},
                            {.Get = false, .GetVip = true, .CurVip = 2, .NextVip = 3});
    Shot("UIShowAwardWindow_vip", 2.7);
    EXPECT_EQ(Find<UIShowAwardWindow>("UIShowAwardWindow").ShownGoods(), (Goods{{Gold, 5}, {Diamond, 0}}));
    EXPECT_EQ(TextOf("UIShowAwardWindow/img_mul"), "0");
    Pass(0.8);
    EXPECT_FALSE(Has("UIShowAwardWindow"));

    // Shown directly, without a room: level 12 appears as 13, and 500 in dwAwSc with 2 locks makes
    // two items.
    GradeUp::Show(CMD_S_UsrLelUp{.byLel = 12, .dwAwSc = 500, .vAwProp = {.wLock = 2}});
    EXPECT_EQ(TextOf("renwushengji/grade"), "13");
    EXPECT_EQ(Count("renwushengji/UIGoodsItem"), 2);
    Shot("renwushengji", 0.8);
    Click("renwushengji/receive");
    Gone("renwushengji");
}

TEST_F(Rewards, SignInMakeUpADayAndOpenABox) {
    const int64_t gold = Me().Gold();
    LogIn(Welcome::Show);
    // Before the day is signed, pressing the box only tells what is in it; the same press further
    // down opens it and brings the award.
    Click("UICheck/awardBox0");
    EXPECT_EQ(TextOf("UICheck/goldCount"), "10000");
    Shot("UICheck");
    Click("UICheck/awardInfo");

    Click("UICheck/checkItems3/backGround");
    EXPECT_EQ(ReceiveAward(), (Goods{{Diamond, 20 * 4}}));
    // An earlier day costs 1000 gold and asks first, unlike the day above, which is awarded at
    // once.
    Click("UICheck/checkItems1/backGround");
    Answer("是否消耗1000金币进行补签");
    EXPECT_EQ(ReceiveAward(), (Goods{{Lock, 5 * 4}}));
    Until([&] { return !CanClick("UICheck/checkItems1/backGround"); });

    Click("UICheck/awardBox0");
    EXPECT_EQ(ReceiveAward(), (Goods{{Gold, 10'000}, {Diamond, 10}}));
    EXPECT_FALSE(CanClick("UICheck/awardBox0"));
    Shot("UICheck_done");
    // Only the make-up and the box move the gold, by -1000 and +10'000, so the player ends 9000
    // above the start.
    EXPECT_EQ(Me().Gold(), gold - 1000 + 10'000);
    LeaveBy("UICheck/closeBtn");
    // After a login the activities follow the sign-in.
    Wait("UIQrnActivity");
}

TEST_F(Rewards, MakingUpADayComparesAllOfTheGold) {
    // The low 32 bits of this balance are all zero. A comparison that cut it to 32 bits would see
    // 0 and refuse, while the full one offers the make-up for 1000.
    Me().SetBalance(Asset::Gold, int64_t{1} << 32);
    LogIn();
    Click("UIHall/signIn");
    Click("UICheck/checkItems1/backGround");
    Answer("进行补签", "取消");
    // Changes only what the client believes, to one gold less than the price; the ledger keeps its
    // balance. As the first box was cancelled and the second is a refusal, no sign request may
    // have been sent.
    UserData::Instance().SetUserScore(999);
    Click("UICheck/checkItems1/backGround");
    Answer("金币不够签");
    EXPECT_EQ(Asked(SUB_GP_REQUESTSIGN), 0u);
}

TEST_F(Rewards, MailIsTakenOneByOneOrAllAtOnceAndThenDeleted) {
    LogIn();
    Click("UIHall/mail");
    Click("UILEmail/mail#0");
    See("UIEmailMessage/Time", "2026-12-24      10:00:00");
    Shot("UIEmailMessage", 0.8);
    Click("UIEmailMessage/GetBtn");
    EXPECT_EQ(ReceiveAward(), (Goods{{Gold, 20'000}, {Diamond, 20}}));
    EXPECT_FALSE(CanClick("UIEmailMessage/GetBtn"));
    Click("UIEmailMessage/CloseBtn");
    Shot("UILEmail");

    Click("UILEmail/mail#3");
    See("UIEmailMessage", "见面礼");
    // One query for each of the two mails opened so far.
    EXPECT_EQ(Hall().CountRequests(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERYDETAIL), 2u);
    Click("UIEmailMessage/CloseBtn");

    // So many that the list takes two messages.
    for (int i = 0; i < 120; ++i) Server().Get<practice::PostOffice>().Deliver(Me(), {.gold = 100});
    Click("UILEmail/allGet");
    // The popup adds the goods up by type, so the 120 delivered mails appear as 120 * 100 = 12'000
    // within the single Gold entry.
    EXPECT_EQ(ReceiveAward(), (Goods{{YuLei, 2}, {Gold, 100'000}, {HuaFei, 10}}));

    // The first removal leaves one mail behind. It goes only after allRead, so removing spares
    // what has not been read.
    Click("UILEmail/allRemove");
    Until([&] { return Count("UILEmail/mail") == 1; });
    Click("UILEmail/allRead");
    Click("UILEmail/allRemove");
    Wait("UILEmail/nothingImage");
    Shot("UILEmail_empty");
    LeaveBy("UILEmail/back");
}

// The row of a mail without a sending player shows the guild field; the open mail shows the nick name field for every
// mail.
TEST_F(Rewards, TheOpenMailNamesItsSenderByTheNickName) {
    CMD_GP_QueryMail_return list;
    CMD_GP_QueryMailChild_return& mail = list.cmdMailList.emplace_back();
    mail.Recordid = 7;
    mail.CollectDate = 1'766'570'400;
    mail.GuildName.AssignClipped("排行榜奖励");
    mail.NickName.AssignClipped("海底世界");
    Owner test;
    Hall().Intercept(&test, MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY, [list](practice::Session& session) {
        session.Send(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY_RETURN_finish, list);
    });
    // The answer repeats the type and id of the request and fills in nothing else, so the sender's
    // name in the open mail has to come from the list.
    Hall().Intercept(&test, MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERYDETAIL,
                     [](practice::Session& session, const CMD_GP_QueryMailDetail& request) {
                         session.Send(
                             MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERYDETAIL_RETURN,
                             CMD_GP_QueryMailDetail_return{.bType = request.bType, .Recordid = request.Recordid});
                     });
    LogIn();
    Click("UIHall/mail");
    See("UILEmail/mail#0/Name", "排行榜奖励");
    Click("UILEmail/mail#0");
    See("UIEmailMessage/SendName", "海底世界");
}

TEST_F(Rewards, DrawStopsOnThePrizeThatItAwards) {
    // Exactly the price of one draw: the shown amount falls to 0 as soon as the draw starts,
    // before the prize is known.
    Me().SetBalance(Asset::Diamonds, 200);
    LogIn();
    Click("UIHall/luckyDraw");
    Click("UILuckyLottor/poolBtn");
    Shot("UIHint");
    Click("UIHint/CLose");
    Shot("UILuckyLottor");

    Click("UILuckyLottor/StartLottor");
    EXPECT_EQ(TextOf("UILuckyLottor/MyDiamondText"), "0");
    EXPECT_FALSE(CanClick("UILuckyLottor/Back"));
    // A second press during the draw must do nothing, which the count of one request confirms
    // below.
    Click("UILuckyLottor/StartLottor");
    Wait("UILuckyLottor/Effct");
    Shot("UILuckyLottor_stop");
    // Read before the award is received. The prize differs from draw to draw, so the test compares
    // the caption at the stop with the award's text instead of naming a prize.
    const std::string centred = TextOf("UILuckyLottor/pond0/caption");
    EXPECT_EQ(ReceiveAward().at(0).str, centred);
    EXPECT_EQ(Asked(SUB_GP_Lottery_Request), 1u);
    EXPECT_EQ(TextOf("UILuckyLottor/MyDiamondText"), std::to_string(Me().Diamonds()));

    // A new list replaces the old captions instead of joining them, which leaves one.
    Hall().Broadcast(MDM_GP_CUSTOM, SUB_GP_LotteryData_Response,
                     CMD_GP_LotteryData_return{.szLotteryDetail = {"新奖品"}, .nTotalCount = 1});
    Click("UILuckyLottor/poolBtn");
    See("UIHint", "新奖品");
    EXPECT_EQ(Count("UIHint/caption"), 1);
    Click("UIHint/CLose");
    LeaveBy("UILuckyLottor/Back");
}

TEST_F(Rewards, DrawThatIsRefusedUnansweredOrNonsenseAwardsNothing) {
    LogIn();
    Click("UIHall/luckyDraw");
    const std::string diamonds = TextOf("UILuckyLottor/MyDiamondText");
    // Back cannot be pressed during a draw, so its return marks the end. Only then are the
    // diamonds compared, which must be back at the amount from before.
    const auto expectNothingHappened = [&] {
        Until([&] { return CanClick("UILuckyLottor/Back"); });
        EXPECT_EQ(TextOf("UILuckyLottor/MyDiamondText"), diamonds);
        EXPECT_FALSE(Has("UILuckyLottor/Effct") || Has("UIShowAwardWindow"));
    };

    Hall().Refuse(MDM_GP_CUSTOM, SUB_GP_Lottery_Request);
    Click("UILuckyLottor/StartLottor");
    expectNothingHappened();

    Click("UILuckyLottor/StartLottor");
    // The request is still refused, so this broadcast is the only answer, and its type 200 matches
    // no prize.
    Hall().Broadcast(MDM_GP_CUSTOM, SUB_GP_LotterySuccess_Response, CMD_GP_Lottery_retun{.bType = 200});
    expectNothingHappened();

    Hall().Restore(MDM_GP_CUSTOM, SUB_GP_Lottery_Request);
    // Empties the ledger while the window goes on showing the old amount, so the shortage comes to
    // light only when the draw is asked for.
    Me().SetBalance(Asset::Diamonds, 0);
    Click("UILuckyLottor/StartLottor");
    Answer("钻石不足，无法抽奖");
    expectNothingHappened();
    // LeaveBy compares the hall with the ledger, so the ledger must hold the shown amount again.
    Me().SetBalance(Asset::Diamonds, std::stoll(diamonds));
    LeaveBy("UILuckyLottor/Back");
}

TEST_F(Rewards, ExchangedCardShowsItsCodeAndItsRecord) {
    LogIn();
    Click("UIHall/ticket_btn");
    Shot("UITicketStore");
    Click("UITicketStore/duiHuanJiLuBtn");
    Wait("UITicketRecord/nullImage");
    Click("UITicketRecord/closeBtn");

    Click("UITicketStore/prize#0/DuiHuanBut");
    Shot("UITicketStore_confirm");
    Answer("50元话费卡");
    const std::string code = TextOf("UIpromptItem/codetxt");
    Shot("UIpromptItem");
    // A code that arrives while the window is open replaces the one shown.
    Hall().Broadcast(MDM_GP_CUSTOM, SUB_GP_ExchangeItem_Server_Response,
                     CMD_GP_Exchange_Item{.w_Exchange_Type = ExchangeResult_Card, .c_Exchange_Code = "SECONDCODE"});
    See("UIpromptItem/codetxt", "SECONDCODE");
    Click("UIpromptItem/close_btn");

    Click("UITicketStore/prize#4/DuiHuanBut");
    Click("UIMessageBox/确定");
    // The question and the result are both a UIMessageBox. Answer waits until none is left, so the
    // question has to be gone before the result is answered.
    Until([&] { return Sees("兑换成功") && Count("UIMessageBox") == 1; });
    Answer("兑换成功");
    EXPECT_EQ(TextOf("UITicketStore/liftTopNum"), "61");

    Click("UITicketStore/duiHuanJiLuBtn");
    // The newest exchange comes first: record 0 is the later one, which had no code, and record 1
    // is the card.
    EXPECT_EQ(TextOf("UITicketRecord/record#0/record_code"), "无");
    EXPECT_EQ(TextOf("UITicketRecord/record#1/record_code"), code);
    Shot("UITicketRecord");
    Click("UITicketRecord/record#1/copyCode_Btn");
    See("复制成功");
    // Records there are, though of nothing that this table knows.
    CMD_GP_Exchange_RecordList unknown;
    unknown.record[0] = {.w_Exchange_Item = 99, .dw_Exchange_Time = 1};
    Hall().Broadcast(MDM_GP_CUSTOM, SUB_GP_ExchangeRecord_Server_Response, unknown);
    Until([&] { return !Has("UITicketRecord/record#0"); });
    // The empty picture stands for an empty answer, not for a list without rows: item 99 makes no
    // row, yet it is a record.
    EXPECT_FALSE(Has("UITicketRecord/nullImage"));
    Click("UITicketRecord/closeBtn");
    LeaveBy("UITicketStore/close");
}

TEST_F(Rewards, GoodCodeIsRedeemedAndBadOnesAreNot) {
    LogIn();
    Click("UIHall/service");
    Click("UIHall/redeemCode");
    Shot("UIDuiHuanM");
    Click("UIDuiHuanM/duiHuan");
    See("请输入兑换码");
    Type("UIDuiHuanM/num", "ABCDEFGHIJKLMNO");
    Click("UIDuiHuanM/duiHuan");
    Answer("兑换码不存在");

    Type("UIDuiHuanM/num", practice::RedeemCodes::kCode);
    Click("UIDuiHuanM/duiHuan");
    Shot("UIShowAwardWindow_code", 5);
    // A cannon is granted for a time, so its amount is 0 and the text carries the duration.
    EXPECT_EQ(ReceiveAward().back(), (GoodsData{pao, 0, "24小时"}));
    LeaveBy("UIDuiHuanM/back");
}

}  // namespace
}  // namespace tidehall
