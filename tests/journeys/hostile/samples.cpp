#include "app/account/hall_request.h"
#include "base/clock.h"
#include "journeys/hostile/hostile_journey.h"
#include "net/protocol/games/fruit_slot.h"
#include "net/protocol/games/hundred.h"
#include "net/protocol/games/ten_half.h"
#include "net/protocol/records/exchange.h"
#include "net/protocol/records/fish_requests.h"
#include "net/protocol/records/guild.h"
#include "net/protocol/records/logon.h"
#include "net/protocol/records/lucky_draw.h"
#include "net/protocol/records/mail.h"
#include "net/protocol/records/profile.h"
#include "net/protocol/records/quest.h"
#include "net/protocol/records/rankings.h"
#include "net/protocol/records/redeem_code.h"
#include "net/protocol/records/room.h"
#include "net/protocol/records/share.h"
#include "net/protocol/records/shop.h"
#include "net/protocol/records/sign_in.h"
#include "net/protocol/records/vip.h"
#include "net/transport/tcp_client_mgr.h"
#include "practice/commerce/calendar.h"
#include "practice/commerce/post_office.h"
#include "practice/commerce/redeem_codes.h"
#include "practice/fish/fish_record.h"
#include "practice/fish/props.h"
#include "practice/fish/red_packs.h"
#include "practice/fish/wealth_god.h"
#include "practice/games/banker_table.h"
#include "practice/guild/guilds.h"
#include "practice/hall/lobby.h"
#include "practice/tasks/time_limit_task.h"

namespace tidehall {
namespace {

using practice::Asset;
using enum FishType;
using Member = CMD_S_UpdateUserFishInfo;

constexpr uint8_t kZeroByte[1]{};
constexpr int64_t kDiamonds = 100'000;
constexpr int kRewardFishForADraw = 5;
// Enough for the plain fish that a bomb takes along.
constexpr int kSchool = 6;
constexpr uint32_t kPartialRecords[]{Member::kCannon,   Member::kProperty,
                                     Member::kLottery,  Member::kRelief | Member::kRedPack,
                                     Member::kActivity, Member::kDoScore | Member::kTelFare};

void Ask(CommandId main, CommandId sub, const auto& request) {
    Send(SocketType_Room, main, sub, request);
}

void Ask(CommandId sub, const auto& request) {
    Ask(MDM_GF_GAME, sub, request);
}

}  // namespace

void HostileJourney::ProvokeTheFishRoom() {
    const double luck = std::exchange(FishRooms().luck, kAlwaysCatch);
    // Before any tide, which refuses a freeze and a summons.
    Props();
    Catches();
    Rewards();
    Unprompted();
    for (const SceneKind tide : {SceneKind::SCENE_KIND_1, SceneKind::SCENE_KIND_4}) {
        Sea().StartTide(tide);
        Skip(2);
    }
    FishRooms().luck = luck;
}

int HostileJourney::Spawn(FishType kind) {
    const int id = Sea().Spawn(kind);
    Step(2);
    return id;
}

void HostileJourney::Shoot(std::initializer_list<int32_t> fishIds) {
    const auto multiplier = static_cast<int32_t>(ServerRoom().spec.config.nLevelCannonMin);
    const uint32_t bullet = m_bulletId++;
    Ask(SUB_C_USER_FIRE, CMD_C_UserFire_3DRP{.bullet_id = bullet, .angle = 90, .bullet_mulriple = multiplier});
    CMD_C_CatchFish net{.chair_id = MySeat().chair, .bullet_id = bullet, .bullet_mulriple = multiplier};
    for (const int32_t id : fishIds) net.catch_fish_id.push_back(id);
    Ask(SUB_C_CATCH_FISH, net);
    Step(2);
}

void HostileJourney::Props() {
    Me().SetBalance(Asset::Diamonds, kDiamonds);
    using enum FishPropType;
    for (const FishPropType prop : {PropForzen, PropLock, PropCall, PropCrazy, PropTorpedo}) {
        Ask(SUB_C_BUY_PROP, CMD_C_BuyProp{.eType = prop, .wCnt = 1});
        Ask(SUB_C_USE_PROP, CMD_C_UseProp{.eType = prop, .wCnt = 1});
        Step(2);
    }
    // Refusals: no such prop, and none to use.
    Ask(SUB_C_BUY_PROP, CMD_C_BuyProp{.eType = PropCnt, .wCnt = 1});
    Ask(SUB_C_USE_PROP, CMD_C_UseProp{.eType = PropLock, .wCnt = 0});

    // Sealed, then refused the rapid fire that was not earned, then granted it all the same.
    Ask(SUB_C_USE_SKILL, CMD_C_UseSkill{.Type = static_cast<int32_t>(FishSkill::Seal)});
    Ask(SUB_C_USE_SKILL, CMD_C_UseSkill{.Type = static_cast<int32_t>(FishSkill::RapidFire)});
    Step(2);
    Table().Get<practice::Props>().Grant(MySeat(), practice::Props::Boon::RapidFire, practice::Props::kRapidFireTime);

    for (const uint8_t cannon : {1, 0}) Ask(SUB_C_SWITCH_CANNON, CMD_C_SwitchCannon{.byType = cannon});
    Ask(SUB_C_LEVELUP_CANNON, ByteView(kZeroByte));
    Step(2);
    Me().SetBalance(Asset::Diamonds, 0);
    Ask(SUB_C_LEVELUP_CANNON, ByteView(kZeroByte));
    Step(2);
    Me().SetBalance(Asset::Diamonds, kDiamonds);
}

void HostileJourney::Catches() {
    // The first catch brings a new level.
    Me().experience = practice::ExperienceOfLevel(Me().Level() + 1) - 1;
    const int32_t plain = Spawn(XIAOHUANGYU);
    Shoot({plain});

    // A snake loses one of its lives a catch; a boss drops diamonds and makes the news.
    const int32_t snake = Spawn(SHEYAO);
    for (int catches = 0; catches < 2; ++catches) Shoot({snake});
    const int32_t boss = Spawn(JINLONG);
    Shoot({boss});

    // The wealth god adds to what is caught in his period.
    Table().Get<practice::WealthGod>().Bless(MySeat());
    Step(2);
    Shoot({Spawn(HAIGUI)});

    // A net over several fish.
    const int32_t school = Sea().Spawn(XIAOCAOYU, kSchool);
    Step(2);
    Shoot({school, school + 1, school + 2});

    // A bomb, answered with the plain fish in reach; a king, left unanswered until the server gives up waiting.
    const int32_t bomb = Spawn(QIZHI);
    Shoot({bomb});
    CMD_C_CatchSweepFish sweep{.chair_id = MySeat().chair, .fish_id = bomb};
    for (int fish = 3; fish < kSchool; ++fish) sweep.catch_fish_id.push_back(school + fish);
    Ask(SUB_C_CATCH_SWEEP_FISH, sweep);
    Shoot({Spawn(YUWANG3)});
    Skip(4);

    for (int fish = 0; fish < kRewardFishForADraw; ++fish) Shoot({Spawn(JIANYU)});
}

void HostileJourney::Rewards() {
    // Too few reward fish for the dearest draw, then a draw.
    Ask(SUB_C_LOTTERY, CMD_C_Lottery{.Level = 5});
    Ask(SUB_C_LOTTERY, CMD_C_Lottery{.Level = 0});
    Ask(SUB_C_RELIEF, ByteView(kZeroByte));
    Step(2);

    // Too early, then in time, then for the second time.
    Table().Get<practice::RedPacks>().Announce();
    Step(2);
    Ask(MDM_GR_CUSTOM, SUB_C_StarRedPack, ByteView(kZeroByte));
    Skip(practice::RedPacks::kCountDownSeconds + 0.5);
    Ask(MDM_GR_CUSTOM, SUB_C_StarRedPack, ByteView(kZeroByte));
    Skip(practice::RedPacks::kOpenSeconds + 0.5);

    Table().Get<practice::TimeLimitTask>().Start();
    Table().Announce("海底捞月活动开始了");
    for (const uint32_t member : kPartialRecords) Table().PushRecord(MySeat(), member);
    // The wealth god's period ends.
    Skip(practice::WealthGod::kPeriodSeconds);
}

void HostileJourney::ProvokeTheRoomLogon() {
    Ask(MDM_GR_USER, SUB_GR_USER_SITDOWN, CMD_GR_UserSitDown{});
    Ask(MDM_GR_USER, SUB_GR_C_ChangeTable, ByteView());
    Ask(MDM_GR_LOGON, SUB_GR_LOGON_MOBILE, CMD_GR_LogonUserID{.dwUserID = Me().userId, .szPassword = "?"});
    Step(2);
}

void HostileJourney::ProvokeTheHall() {
    // The practice shop's price of a month card.
    constexpr int64_t kMonthCardFen = 2800;
    SendToHall(MDM_GP_CUSTOM, SUB_GP_VIP_GetGamerVIP_Client_Request, {}, Hint::No);
    for (const uint8_t board : {1, 2, 3}) {
        SendToHall(MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS, CMD_GP_QueryRankings{.bQueryType = board}, Hint::No);
    }
    // An order at the wrong price, which is refused, and one at the right price.
    for (const int64_t fen : {int64_t{1}, kMonthCardFen}) {
        SendToHall(MDM_GP_CUSTOM, SUB_GP_Purchase_Success_Client_Request,
                   CMD_GP_PurchaseShopRMB_RequestStruct{
                       .n_ShopType = GoodsTypeOrder_MonthCard, .n_ShopPrice = fen, .n_PayType = PayType_WeiXin},
                   Hint::No);
    }
    Step(2);
    // While the hall's link is open.
    practice::Lobby& lobby = Server().Get<practice::Lobby>();
    lobby.PushGold(Me(), 1'000);
    lobby.PushDiamonds(Me(), 10);
    const CMD_Base_QuestActiveChanged activity{.active_ = Me().activity};
    for (const CommandId sub : {CommandId{SUB_GP_QUEST_ACTIVE_CHANGED}, CommandId{SUB_S_QUEST_ActiveChanged}}) {
        lobby.Push(Me(), MDM_GP_CUSTOM, sub, activity);
    }
    Step(2);
    HallWindows();
    Guilds();
    // The room's link is not open in every screen, but its lasting handlers are there.
    Learn(SocketType_Room, MDM_GR_CUSTOM, SUB_S_QUEST_ActiveChanged, activity);
}

// What the hall's windows ask for, refused and granted.
void HostileJourney::HallWindows() {
    constexpr int kDays = 7;
    constexpr int kBoxes = 3;
    // The shop's number for the lock.
    constexpr int32_t kShopLock = 14;
    using Sign = CMD_GP_S_Award;
    const auto custom = [](CommandId sub, const auto& request) { SendToHall(MDM_GP_CUSTOM, sub, request, Hint::No); };
    const auto ask = [](CommandId sub) { SendToHall(MDM_GP_CUSTOM, sub, {}, Hint::No); };

    // A name that is blank, then one that a rename card pays for.
    Me().SetBalance(Asset::RenameCard, 1);
    for (const char* name : {"", "潮汐船长"}) {
        custom(SUB_GP_PersonalMessage_Request, CMD_GP_PERSONALMESSAGE_CHANGE{.szUserName = name});
    }
    for (int time = 0; time < 2; ++time) custom(SUB_GP_REQUESTAUTHENTICATION, CMD_GP_C_AuthenticationInfo{});
    custom(SUB_GP_CLICK_FEEDBACK_Request, CMD_GP_CLIECK_FEEDBACK_request{.szDescribe = "你好"});
    for (int time = 0; time < 2; ++time) ask(SUB_GP_ShareFriendsComplete_Client_Request);
    ask(SUB_GP_HallShareComplete_Client_Request);
    Step(2);

    // A month card's daily award, then the refusal of a second one.
    Me().monthCardEnd = Clock::Current().UnixSeconds() + int64_t{practice::kDaySeconds} * 30;
    for (int time = 0; time < 2; ++time) ask(SUB_GP_MonthCardComplete_Client_Request);
    Me().SetBalance(Asset::PhoneCredit, 1'000'000);
    for (const uint32_t prize : {1u, 99u}) {
        custom(SUB_GP_ExchangeItem_Client_Request, CMD_GP_Exchange_Message{.dw_Exchange_Type = prize});
    }
    Me().SetBalance(Asset::Diamonds, kDiamonds);
    for (const int32_t prop : {kShopLock, 0}) {
        custom(SUB_GP_PurchaseShopProp_Client_Request,
               CMD_GP_PurchaseShopProp_RequestStruct{.n_ShopIndex = prop, .n_ShopCount = 1});
    }
    Step(2);

    // Mail listed in more than one message, the welcome letter (the first) read and taken; a draw with diamonds and
    // one without; the days and boxes of the sign-in; redeem codes.
    for (size_t letter = 0; letter < CMD_GP_QueryMail_return{}.cmdMailList.RowsPerMessage(); ++letter) {
        Server().Get<practice::PostOffice>().Deliver(Me(), {.text = "你好", .gold = 100});
    }
    SendToHall(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERY, CMD_GP_QueryMail{}, Hint::No);
    for (const MailOperation operation : {MailOperation::Read, MailOperation::Take}) {
        SendToHall(MDM_GP_USER_SERVICE, SUB_GP_MAIL_QUERYDETAIL,
                   CMD_GP_QueryMailDetail{.bType = operation, .Recordid = 1}, Hint::No);
    }
    for (const int64_t diamonds : {kDiamonds, int64_t{0}}) {
        Me().SetBalance(Asset::Diamonds, diamonds);
        custom(SUB_GP_Lottery_Request, CMD_GP_Lottery_Request{});
        Step(2);
    }
    for (uint8_t day = 1; day <= kDays; ++day) {
        custom(SUB_GP_REQUESTSIGN, CMD_GP_C_Sign{.cbSignType = 1, .cbDays = day});
    }
    for (uint8_t box = 1; box <= kBoxes; ++box) custom(SUB_GP_REQUESTAWARD, Sign{.bAwardNum = box});
    for (const std::string_view code : {std::string_view("NOSUCHCODE"), practice::RedeemCodes::kCode}) {
        custom(SUB_GP_USE_REDEEM_CODE, CMD_GP_C_UseRedeemCode{.szRedeemCode = std::string(code)});
    }
    custom(SUB_GP_ACTIVITY_RANKING_LIST, CMD_GP_C_ActivityRankingList{.nActivityId = -1});
    // A logon that is refused.
    Send(SocketType_Login, MDM_MB_LOGON, SUB_GP_LOGON_ACCOUNTS,
         CMD_MB_LogonAccounts{.szPassword = "?", .szAccounts = "nobody"}, Hint::No);
    Me().SetBalance(Asset::Diamonds, kDiamonds);
    Step(2);

    // What follows a payment, a new VIP level and a claimed share, which the windows of this screen need not reach.
    practice::Lobby& lobby = Server().Get<practice::Lobby>();
    lobby.Push(Me(), MDM_GP_CUSTOM, SUB_GP_PurchaseShopRMBSuccessBack_Server_Response,
               CMD_GP_HallShareComplete_Message{.b_IsAcceptSuccess = 1});
    lobby.Push(Me(), MDM_GP_CUSTOM, SUB_GP_HallShareComplete_Server_Response,
               CMD_GP_HallShareComplete_Message{.b_IsAcceptSuccess = 1, .ll_GetGoldNumber = 300});
    lobby.Push(
        Me(), MDM_GP_CUSTOM, SUB_GP_Purchase_VIPUpGrade_Server_Send,
        CMD_GP_PurchaseVIPGrade_Message{
            .n_LastGrade = Me().vipLevel, .n_NowGrade = Me().vipLevel + 1, .n_FrozenNumber = 5, .n_LockNumber = 5});
    lobby.Push(Me(), MDM_GP_CUSTOM, SUB_GP_SIGNAWARD, Sign{.dwUserID = Me().userId, .bAwardNum = 1});
    // An update offered with a link on this machine, and none.
    for (const uint8_t none : {0, 1}) {
        lobby.Push(Me(), MDM_MB_LOGON, SUB_MB_UPDATE_NOTIFY,
                   CMD_GP_UpdateNotify{.nResUpdate = none,
                                       .cbAdviceUpdate = 1,
                                       .dwCurrentVersion = 0x0101'0000,
                                       .arrcURL_Web = "http://127.0.0.1:1/",
                                       .arrcURL6_Web = "http://127.0.0.1:1/tidehall.apk"});
    }
    Step(2);
}

// A guild founded, joined, searched for and shopped in, with the refusals of each.
void HostileJourney::Guilds() {
    const auto ask = [](CommandId sub, const auto& request) {
        SendToHall(MDM_GP_USER_SERVICE, sub, request, Hint::No);
    };
    // Enough to found a guild.
    constexpr int kFounderVipLevel = 6;
    const int vipLevel = std::exchange(Me().vipLevel, kFounderVipLevel);
    Me().SetBalance(Asset::Diamonds, practice::Guilds::kFoundingDiamonds * 2);
    for (int time = 0; time < 2; ++time) ask(SUB_GP_CREATEGUILD_DO, CMD_GP_CreateGuild{.szGuildName = "潮汐之家"});
    Step(2);
    const std::deque<practice::Guild>& all = Server().Get<practice::Guilds>().All();
    const uint32_t own = all.back().number;
    for (const uint32_t guild : {all.front().number, own}) {
        ask(SUB_GP_JOINGUILD_DO, CMD_GP_JoinGuild{.dwGuilID = guild});
        ask(SUB_GP_SEARCHGUILD_DO, CMD_GP_SearchGuild{.dwGuilID = guild});
        ask(SUB_GP_GUERYGUILDGIFT, CMD_GP_SearchGift{.dwGuilID = guild});
        ask(SUB_GP_RECORDSQUERY_DO, CMD_GP_RecordsQuery{.dwGuilID = guild, .dwPage = 1});
        ask(SUB_GP_BUYGIFT, CMD_GP_Buy_Gift{.bGiftType = 1, .wCount = 1, .dwGuilID = guild});
        ask(SUB_GP_FINDGUILDUSER, CMD_GP_FindGuildUser{.dwFindUserGameID = Me().gameId, .dwGuilID = guild});
    }
    ask(SUB_GP_FINDGUILDUSER, CMD_GP_FindGuildUser{.dwFindUserGameID = 0, .dwGuilID = own});
    ask(SUB_GP_SEARCHGUILD_DO, CMD_GP_SearchGuild{.dwGuilID = 60'000});
    Step(2);
    Me().vipLevel = vipLevel;
    Me().SetBalance(Asset::Diamonds, kDiamonds);
}

void HostileJourney::ProvokeTheTable(std::string_view game) {
    constexpr int64_t kBankerGold = 100'000'000'000;
    constexpr int64_t kTooMuch = 1'000'000'000'000;
    // Free, betting and the show, with room to spare for the games that have more.
    constexpr int kPhasesARound = 5;
    if (game == "SGLB") {
        // A spin, and one on no line.
        for (const uint8_t lines : {1, 0}) {
            Ask(slot::SUB_C_START_GAME, slot::CMD_C_StartGame{.cbJettonLine = lines, .cbJettonMultiple = 1});
        }
        Step(2);
        return;
    }
    Ask(hundred::SUB_C_PLACE_JETTON, hundred::CMD_C_PlaceJetton{.cbJettonArea = 1, .lJettonScore = kTooMuch});
    for (const uint8_t seat : {0, 200}) {
        Ask(hundred::SUB_C_OCCUPYSEAT, hundred::CMD_C_OccupySeat{.cbOccupySeatIndex = seat});
    }
    // In the bank's queue and out of it, then the bank itself, and out of it again.
    const int64_t gold = Me().Gold();
    Me().SetBalance(Asset::Gold, kBankerGold);
    Ask(hundred::SUB_C_APPLY_BANKER, ByteView());
    Ask(hundred::SUB_C_CANCEL_BANKER, ByteView());
    Step(2);
    Ask(hundred::SUB_C_APPLY_BANKER, ByteView());
    auto& table = dynamic_cast<practice::BankerTable&>(*Server().Get<practice::Rooms>().TableOf(Me()));
    const auto rounds = [&](int count) {
        for (int phase = 0; phase < count * kPhasesARound; ++phase) {
            table.SkipPhase();
            Step(2);
        }
    };
    rounds(table.rules.termRounds + 1);
    Ask(hundred::SUB_C_CANCEL_BANKER, ByteView());
    rounds(1);
    Me().SetBalance(Asset::Gold, gold);
    // The player's own stop is heard only while the player holds cards.
    if (game == "SDB") Learn(SocketType_Room, MDM_GF_GAME, sdb::SUB_S_STOP_CARD, sdb::CMD_S_StopCard{{}, 2, 11, 0});
}

// What this server never says by itself.
void HostileJourney::Unprompted() {
    practice::Service& room = RoomService();
    room.Broadcast(MDM_GF_GAME, SUB_S_RESET_BULLET_ID,
                   CMS_S_ResetBulletID_3DRP{.chair_id = MySeat().chair, .user_id = Me().userId, .bullet_id = 4'000});
    room.Broadcast(MDM_GF_GAME, SUB_S_ACTIVITY_STATE,
                   CMD_S_ActivityState{.nType = 0, .bTimeState = 1, .bValidState = 1});
    room.Broadcast(MDM_CM_SYSTEM, SUB_CM_SYSTEM_MESSAGE,
                   CMD_CM_SystemMessage{.type = SMT_TABLE_ROLL | SMT_EJECT, .szString = "系统维护@稍后再来"});
    room.Broadcast(MDM_GF_FRAME, SUB_GF_SYSTEM_MESSAGE,
                   CMD_CM_SystemMessage{.type = SMT_EJECT | SMT_CLOSE_ROOM, .szString = "房间即将关闭"});
    Step(2);
}

}  // namespace tidehall
