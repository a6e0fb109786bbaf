// The size that the servers expect of every record that has a fixed one.
#include "net/protocol/records/custom_user_data.h"
#include "net/protocol/records/exchange.h"
#include "net/protocol/records/fish_config.h"
#include "net/protocol/records/fish_events.h"
#include "net/protocol/records/fish_play.h"
#include "net/protocol/records/fish_requests.h"
#include "net/protocol/records/fish_scene.h"
#include "net/protocol/records/fish_types.h"
#include "net/protocol/records/fish_user.h"
#include "net/protocol/records/guild.h"
#include "net/protocol/records/hall_common.h"
#include "net/protocol/records/join_game.h"
#include "net/protocol/records/logon.h"
#include "net/protocol/records/lucky_draw.h"
#include "net/protocol/records/mail.h"
#include "net/protocol/records/profile.h"
#include "net/protocol/records/quest.h"
#include "net/protocol/records/rankings.h"
#include "net/protocol/records/redeem_code.h"
#include "net/protocol/records/reserved.h"
#include "net/protocol/records/room.h"
#include "net/protocol/records/room_user.h"
#include "net/protocol/records/server_list.h"
#include "net/protocol/records/share.h"
#include "net/protocol/records/shop.h"
#include "net/protocol/records/sign_in.h"
#include "net/protocol/records/vip.h"

namespace tidehall {

// logon.h
static_assert(kWireSize<CMD_MB_LogonAccounts> == 241);
// Compared at compile time, so a field that is added, dropped or given another width stops the
// build here instead of failing a test run.
static_assert(kWireSize<CMD_MB_LogonWX> == 187);
// A record whose length hangs on its content, such as CMD_MB_LogonSuccess with its counted bytes,
// has no number to compare here and is checked against literal bytes in records_test.cpp.
static_assert(kWireSize<CMD_MB_RegisterAccounts> == 445);

// reserved.h
static_assert(kWireSize<CMD_S_Quick> == 4);
static_assert(kWireSize<CMD_S_SealTime> == 6);
static_assert(kWireSize<CMD_S_SnakeFishState> == 26);
static_assert(kWireSize<CMD_GP_QuestWantAward> == 12);
// Odd totals are normal, as fields are written without padding. sizeof the struct may be larger
// and must not be used in its place.
static_assert(kWireSize<CMD_GP_ReturnResourceUpdate_Message> == 257);
static_assert(kWireSize<CMD_GP_RecordsQuery_returnwreqwre> == 200);

// custom_user_data.h
static_assert(kWireSize<SignConfigItem> == 17);
// Thirty entries of the 17 bytes above make 510, and AllVipMultipleData starts right behind them.
static_assert(kWireSize<SignConfigDataInfo> == 550);
static_assert(kWireSize<HundredGameSwitch> == 6);
// The sign-in data starts at 327 and takes 550 bytes, the game switches take 6 up to 883, and two
// numbers of four bytes end at 891. A new size for either nested record therefore moves this
// number as well.
static_assert(kWireSize<CustomUserDataInfo> == 891);

// server_list.h
static_assert(kWireSize<tagGameKind> == 158);
// One byte for the room level and four for each of the two cannon levels.
static_assert(kWireSize<ServerCustomConfigInfo> == 9);
// 148 bytes, then a block of 32 and two bytes for the size in use make 182. The nine bytes above
// travel inside that block with 23 spare, so a configuration that grows within it leaves this
// number alone.
static_assert(kWireSize<tagGameServer> == 182);
// Two bytes, a four-byte address and a two-byte port. A gateway list accepts 25 of these and
// refuses 26.
static_assert(kWireSize<GatewayServerInfo4> == 8);

// join_game.h
static_assert(kWireSize<RequestJoinGameCustomData> == 26);

// room.h
static_assert(kWireSize<CMD_GR_LogonUserID> == 159);
static_assert(kWireSize<CMD_GR_LogonSuccess> == 8);
static_assert(kWireSize<CMD_GR_UserSitDown> == 70);
static_assert(kWireSize<CMD_GR_UserStandUp> == 5);
static_assert(kWireSize<CMD_GF_GameOption> == 9);
static_assert(kWireSize<CMD_GF_GameStatus> == 2);

// room_user.h
static_assert(kWireSize<tagUserGift> == 16);
// Eight 16-bit numbers, as in the Windows structure of that name.
static_assert(kWireSize<SYSTEMTIME> == 16);
// tmBeginDate starts at byte 21, and its 16 bytes end the record: 21 + 16 = 37.
static_assert(kWireSize<tagUserEquipment> == 37);
// A two-byte size and a two-byte kind, which stand ahead of each text behind a user's fixed
// fields.
static_assert(kWireSize<tagDataDescribe> == 4);
static_assert(kWireSize<tagUserStatus> == 6);
static_assert(kWireSize<CMD_GR_UserStatus> == 10);
static_assert(kWireSize<tagUserScore> == 68);
static_assert(kWireSize<CMD_GR_UserScore> == 72);

// fish_user.h
static_assert(kWireSize<tagUserCannon> == 183);
static_assert(kWireSize<tagUserProp> == 20);
static_assert(kWireSize<tagUserRedPack> == 6);
static_assert(kWireSize<tagUserLottery> == 34);
static_assert(kWireSize<tagUserRelief> == 10);
static_assert(kWireSize<tagUserActivity> == 40);
// An update with all its mask bits set brings exactly these 321 bytes behind its first eight, so a
// change to one of the parts alters the update's layout too.
static_assert(kWireSize<UserFishInfo> == 321);

// fish_requests.h
static_assert(kWireSize<CMD_C_UserFire_3DRP> == 17);
static_assert(kWireSize<CMD_C_SwitchCannon> == 1);
static_assert(kWireSize<CMD_C_UseProp> == 3);
static_assert(kWireSize<CMD_C_BuyProp> == 3);
static_assert(kWireSize<CMD_C_Lottery> == 1);
static_assert(kWireSize<CMD_C_UseSkill> == 4);
static_assert(kWireSize<CMD_C_TestScence> == 8);

// fish_config.h
static_assert(kWireSize<ScoreParm> == 5);
// Ten prizes of 5 bytes, the four-byte Size that says how many of them count, and 8 bytes more: 50
// + 4 + 8 = 62. All ten places are sent even if Size is 1.
static_assert(kWireSize<LotteryParamTrans> == 62);
// lfADropChance is a double in the last 8 bytes, behind 24 others.
static_assert(kWireSize<CannonParam> == 32);
// Three numbers of four bytes, the last of them Time.
static_assert(kWireSize<SkillParam> == 12);
// A tide takes 6 bytes and 8 for each of these, so one with two entries has a length of 22.
static_assert(kWireSize<SceneFishParam> == 8);

// fish_scene.h
static_assert(kWireSize<CMD_Fish> == 35);
// 4 + 4 + 4 + 1 + 4 + 1 + 1. A FishTracList consists of such rows alone, so the payload's length
// tells how many there are: 57 bytes are three.
static_assert(kWireSize<CMD_S_FishTrace_3DRP> == 19);
static_assert(kWireSize<CMS_S_ResetBulletID_3DRP> == 10);

// fish_play.h
static_assert(kWireSize<CMD_S_UserFire_3DRP> == 29);
// ExAccumulativeScore starts at 31 and takes the last 8 bytes.
static_assert(kWireSize<CMD_S_CatchFish> == 39);
static_assert(kWireSize<CMD_S_CatchSweepFish_3DRP> == 6);
static_assert(kWireSize<CMD_S_ExtraCatch> == 83);
static_assert(kWireSize<CMD_S_SwitchCannon> == 3);
static_assert(kWireSize<CMD_S_LevelUpCannon> == 19);
static_assert(kWireSize<CMD_S_LevelUpCannonError> == 1);
static_assert(kWireSize<CMD_S_FishFrozen> == 4);
static_assert(kWireSize<CMD_S_BulletInfo> == 6);
static_assert(kWireSize<CMD_S_SetLock> == 6);
static_assert(kWireSize<CMD_S_UseTorpedo> == 16);
static_assert(kWireSize<CMD_S_CallFish> == 26);
static_assert(kWireSize<CMD_S_UsePropRS> == 8);
static_assert(kWireSize<CMD_S_BuyProp> == 13);
static_assert(kWireSize<CMD_S_BuyPropError> == 2);
static_assert(kWireSize<CMD_S_Lottery> == 4);
// Just byErr, the number that GetErrStr turns into a text.
static_assert(kWireSize<CMD_S_LotteryError> == 1);
static_assert(kWireSize<CMD_S_Relief> == 6);
static_assert(kWireSize<CMD_S_UsrLelUp> == 31);
static_assert(kWireSize<CMD_S_UsrScoreChange> == 6);
static_assert(kWireSize<CMD_S_SetExTime> == 6);
static_assert(kWireSize<CMD_S_SetSKCnt> == 10);
static_assert(kWireSize<CMD_S_UseSkillRS> == 7);
static_assert(kWireSize<CMD_S_SetSkState> == 10);
static_assert(kWireSize<CMD_S_AllActivityState> == 20);
static_assert(kWireSize<CMD_S_ActivityState> == 6);

// fish_events.h
static_assert(kWireSize<CMD_S_RdyRedPack> == 4);
static_assert(kWireSize<CMD_S_StartRedPack> == 4);
static_assert(kWireSize<CMD_S_SendRedPack> == 12);
// No bytes at all on the wire, although an empty C++ struct has a sizeof of at least 1.
static_assert(kWireSize<CMD_S_EndRedPack> == 0);
static_assert(kWireSize<CMD_S_RedPackError> == 1);
static_assert(kWireSize<CMD_S_SVipInfo> == 65);
static_assert(kWireSize<stTask> == 5);
// The size does not depend on player_cnt_: the places for four players are sent whatever it
// claims, and Players() never gives more than those four.
static_assert(kWireSize<CMD_S_UpdateTimeLimitTasks> == 28);

// hall_common.h
static_assert(kWireSize<CMD_GP_CommonSupplement_RequestStruct> == 37);
static_assert(kWireSize<CMD_GP_CommonOperateComplete_Message> == 9);
static_assert(kWireSize<CMD_GP_CommonErrorMessage_ResponseStruct> == 264);
static_assert(kWireSize<CMD_GP_FirstPurchase_Message> == 1);
static_assert(kWireSize<CMD_GP_ShowRedPoint_Message> == 8);

// shop.h
static_assert(kWireSize<ShopItemInfo> == 32);
static_assert(kWireSize<CMD_GP_PurchaseShopRMB_RequestStruct> == 54);
static_assert(kWireSize<CMD_GP_WeChatClientOrder> == 1108);
static_assert(kWireSize<CMD_GP_PurchaseShopRMBBack_RequestStruct> == 122);
static_assert(kWireSize<CMD_GP_PurchaseShopProp_RequestStruct> == 45);
static_assert(kWireSize<CMD_GP_FirstPurchaseSearch_ResponseStruct> == 28);

// vip.h
static_assert(kWireSize<CMD_GP_VIP_GamerMessage> == 67);
static_assert(kWireSize<CMD_GP_PurchaseVIPGrade_Message> == 20);
static_assert(kWireSize<CMD_GP_MonthCard_AllMessage> == 51);

// sign_in.h
static_assert(kWireSize<CMD_GP_C_AllSignInfo> == 4);
static_assert(kWireSize<CMD_GP_S_AllSignInfo> == 46);
static_assert(kWireSize<CMD_GP_C_Sign> == 16);
static_assert(kWireSize<CMD_GP_S_SignSuccess> == 2);
// Several refusals in the headers below have the same 256 bytes, so one of them decoded as another
// would not be noticed by its length.
static_assert(kWireSize<CMD_GP_S_SignFail> == 256);
static_assert(kWireSize<CMD_GP_S_Award> == 71);

// exchange.h
static_assert(kWireSize<CMD_GP_Exchange_Message> == 8);
static_assert(kWireSize<CMD_GP_Exchange_Open> == 64);
static_assert(kWireSize<CMD_GP_Exchange_Item> == 26);
static_assert(kWireSize<CMD_GP_Exchange_Record> == 26);
// Thirty times the 26 bytes of the record above, with nothing left over.
static_assert(kWireSize<CMD_GP_Exchange_RecordList> == 780);

// lucky_draw.h
static_assert(kWireSize<CMD_GP_LotteryData_Request> == 35);
static_assert(kWireSize<CMD_GP_Lottery_Request> == 35);
// Twenty entries each of nType, nNum and nGoodType end at 244, and nTotalCount takes the last four
// bytes, from 2244.
static_assert(kWireSize<CMD_GP_LotteryData_return> == 2248);
static_assert(kWireSize<CMD_GP_Lottery_retun> == 5);
static_assert(kWireSize<CMD_GP_LotteryFail_retun> == 256);

// redeem_code.h
static_assert(kWireSize<CMD_GP_C_UseRedeemCode> == 100);
// nTwoCanonTime is the last field: it starts at 44 and takes four bytes.
static_assert(kWireSize<CMD_GP_S_UseRedeemCodeSuccess> == 48);
static_assert(kWireSize<CMD_GP_S_UseRedeemCodeFail> == 256);

// quest.h
static_assert(kWireSize<CMD_Base_QuestWantAward> == 12);
static_assert(kWireSize<CMD_Base_RequestModifyQuest> == 2072);
static_assert(kWireSize<CMD_Base_QuestActiveChanged> == 20);
static_assert(kWireSize<CMD_Base_QuestGoldChanged> == 16);
static_assert(kWireSize<CMD_Base_QuestItemChanged> == 20);
static_assert(kWireSize<CMD_Base_QuestPlayedTime> == 8);
static_assert(kWireSize<CMD_GP_GreenHand_Message> == 44);

// profile.h
static_assert(kWireSize<CMD_GP_SEARCH_PERSONALMESSAGE_request> == 4);
static_assert(kWireSize<CMD_GP_SEARCH_PERSONALMESSAGE_return> == 308);
static_assert(kWireSize<CMD_GP_PERSONALMESSAGE_CHANGE> == 68);
static_assert(kWireSize<CMD_GP_PERSONALMESSAGE_CHANGE_return> == 68);
static_assert(kWireSize<CMD_GP_PersonalMessage_changeFail_return> == 256);
static_assert(kWireSize<CMD_GP_C_AuthenticationInfo> == 112);
static_assert(kWireSize<CMD_GP_S_AuthenticationSuccess> == 4);
static_assert(kWireSize<CMD_GP_S_AuthennticationFail> == 256);
static_assert(kWireSize<CMD_GP_CLIECK_FEEDBACK_request> == 603);
static_assert(kWireSize<CMD_GP_CLIECK_FEEDBACK_return> == 256);

// share.h
static_assert(kWireSize<CMD_GP_HallShare_Message> == 33);
static_assert(kWireSize<CMD_GP_HallShareComplete_Message> == 9);

// mail.h
static_assert(kWireSize<CMD_GP_QueryMail> == 136);
static_assert(kWireSize<CMD_GP_QueryMailChild_return> == 166);
static_assert(kWireSize<CMD_GP_QueryMailDetail> == 141);
static_assert(kWireSize<MailDetailGiftchild> == 9);
static_assert(kWireSize<CMD_GP_QueryMailDetail_return> == 450);

// rankings.h
static_assert(kWireSize<CMD_GP_QueryRankings> == 5);
static_assert(kWireSize<CMD_GP_QueryRankings_List> == 336);
static_assert(kWireSize<CMD_GP_QueryRankings_SelfandEnd> == 12);
static_assert(kWireSize<CMD_GP_C_ActivityRankingList> == 74);
static_assert(kWireSize<CMD_GP_S_QueryActivityRankingsFail> == 256);
static_assert(kWireSize<DBO_MB_QueryActivityRankings_List> == 330);
static_assert(kWireSize<DBO_MB_QueryActivityRankings_SelfandEnd> == 20);

// guild.h
static_assert(kWireSize<CMD_GP_CreateGuild> == 200);
static_assert(kWireSize<CMD_GP_QueryGuild> == 8);
static_assert(kWireSize<CMD_GP_JoinGuild> == 140);
static_assert(kWireSize<CMD_GP_ExitGuild> == 140);
static_assert(kWireSize<CMD_GP_Buy_Gift> == 143);
static_assert(kWireSize<CMD_GP_Send_Gift> == 147);
static_assert(kWireSize<CMD_GP_FindGuildUser> == 144);
static_assert(kWireSize<CMD_GP_SearchGift> == 8);
static_assert(kWireSize<CMD_GP_Set_Gift> == 146);
static_assert(kWireSize<CMD_GP_QueryGuildlist> == 4);
static_assert(kWireSize<CMD_GP_RecordsQuery> == 144);
static_assert(kWireSize<CMD_GP_SearchGuild> == 8);
static_assert(kWireSize<CMD_GP_QueryGuild_return> == 182);
// llContribution takes the last eight bytes, from 145. With an odd length like this, rows that
// follow each other put their numbers at unaligned places, which is one more reason to decode them
// field by field.
static_assert(kWireSize<tagGuildList> == 153);
static_assert(kWireSize<CMD_GP_QueryGuildlist_return> == 4772);
static_assert(kWireSize<CMD_GP_FindGuildUser_return> == 68);
static_assert(kWireSize<tagGuildGift> == 138);
static_assert(kWireSize<tagPlayerGift> == 5);
static_assert(kWireSize<CMD_GP_QueryGuildGift_return> == 1001);
static_assert(kWireSize<CMD_GP_ST_Gift_return> == 26);
static_assert(kWireSize<CMD_GP_RecordsQuery_return> == 4004);
static_assert(kWireSize<tagGuildinfo> == 81);
static_assert(kWireSize<DBO_GP_OperateFailure> == 260);

}  // namespace tidehall
