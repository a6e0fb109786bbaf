// The main and sub command of every message, with the record it carries. A number means something only together
// with its socket. The betting games declare their own sub commands under MDM_GF_GAME.
#pragma once

#include <cstdint>

namespace tidehall {

// Both sockets: the link keep-alive. Main commands 300 and 400 are in gateway_messages.h.
constexpr uint16_t MDM_KN_COMMAND = 0;
constexpr uint16_t SUB_KN_DETECT_SOCKET = 1;
constexpr uint16_t SUB_KN_VALIDATE_SOCKET = 2;

// Login socket: logon.
constexpr uint16_t MDM_MB_LOGON = 100;
constexpr uint16_t SUB_GP_LOGON_ACCOUNTS = 2;     // CMD_MB_LogonAccounts
constexpr uint16_t SUB_GP_REGISTER_ACCOUNTS = 3;  // CMD_MB_RegisterAccounts
constexpr uint16_t SUB_GP_WECHAT_ACCOUNTS = 4;    // CMD_MB_LogonWX
constexpr uint16_t SUB_MB_LOGON_SUCCESS = 100;    // CMD_MB_LogonSuccess
constexpr uint16_t SUB_MB_LOGON_FAILURE = 101;    // CMD_MB_LogonFailure
constexpr uint16_t SUB_MB_UPDATE_NOTIFY = 200;    // CMD_GP_UpdateNotify

// Login socket: game kinds, room servers and their gateways.
constexpr uint16_t MDM_MB_SERVER_LIST = 101;
constexpr uint16_t SUB_MB_LIST_KIND = 101;       // tagGameKindList
constexpr uint16_t SUB_MB_LIST_SERVER = 102;     // GameServerList
constexpr uint16_t SUB_GP_GatewayServer2 = 110;  // CMD_GP_GatewayServer2
constexpr uint16_t SUB_MB_LIST_FINISH = 200;     // unused

// Login socket: joining a game.
constexpr uint16_t MDM_GP_Manager = 5;
constexpr uint16_t SUB_GP_C_RequestJoinGame = 110;  // CMD_GP_C_RequestJoinGame
constexpr uint16_t SUB_GP_S_RequestJoinGame = 110;  // CMD_GP_S_RequestJoinGame

// Login socket: rankings, mail and guilds.
constexpr uint16_t MDM_GP_USER_SERVICE = 3;
constexpr uint16_t SUB_GP_CUSTOM_Begin_g = 10701;                // unused
constexpr uint16_t SUB_GP_QUERY_RINKINGS = 10702;                // CMD_GP_QueryRankings
constexpr uint16_t SUB_GP_QUERY_RINKINGS_RETURN = 10703;         // QueryRankingsList
constexpr uint16_t SUB_GP_QUERY_RINKINGS_RETURN_finish = 10704;  // CMD_GP_QueryRankings_SelfandEnd
constexpr uint16_t SUB_GP_MAIL_QUERY = 10751;                    // CMD_GP_QueryMail
constexpr uint16_t SUB_GP_MAIL_QUERY_RETURN = 10752;             // CMD_GP_QueryMail_return
constexpr uint16_t SUB_GP_MAIL_QUERY_RETURN_finish = 10753;      // CMD_GP_QueryMail_return
constexpr uint16_t SUB_GP_MAIL_QUERYDETAIL = 10754;              // CMD_GP_QueryMailDetail
constexpr uint16_t SUB_GP_MAIL_QUERYDETAIL_RETURN = 10755;       // CMD_GP_QueryMailDetail_return
constexpr uint16_t SUB_GP_CREATEGUILD_DO = 10851;                // CMD_GP_CreateGuild
constexpr uint16_t SUB_GP_QUERYGUILD_DO = 10852;                 // CMD_GP_QueryGuild
constexpr uint16_t SUB_GP_JOINGUILD_DO = 10853;                  // CMD_GP_JoinGuild
constexpr uint16_t SUB_GP_EXITGUILD_DO = 10854;                  // CMD_GP_ExitGuild
constexpr uint16_t SUB_GP_BUYGIFT = 10855;                       // CMD_GP_Buy_Gift
constexpr uint16_t SUB_GP_SENDGIFT = 10856;                      // CMD_GP_Send_Gift
constexpr uint16_t SUB_GP_FINDGUILDUSER = 10859;                 // CMD_GP_FindGuildUser
constexpr uint16_t SUB_GP_GUERYGUILDGIFT = 10860;                // CMD_GP_SearchGift
constexpr uint16_t SUB_GP_SETGIFT = 10861;                       // CMD_GP_Set_Gift
constexpr uint16_t SUB_GP_QUERYGUILDLIST_DO = 10862;             // CMD_GP_QueryGuildlist
constexpr uint16_t SUB_GP_RECORDSQUERY_DO = 10863;               // CMD_GP_RecordsQuery
constexpr uint16_t SUB_GP_SEARCHGUILD_DO = 10864;                // CMD_GP_SearchGuild
constexpr uint16_t SUB_GP_GUILD_INFO = 10871;                    // CMD_GP_QueryGuild_return
constexpr uint16_t SUB_GP_FINDGUILDUSER_INFO = 10874;            // CMD_GP_FindGuildUser_return
constexpr uint16_t SUB_GP_QUERYGUILDGIFT_INFO = 10875;           // CMD_GP_QueryGuildGift_return
constexpr uint16_t SUB_GP_ST_GIFT_INFO = 10877;                  // CMD_GP_ST_Gift_return
constexpr uint16_t SUB_GP_GUILDLIST_INFO = 10878;                // CMD_GP_QueryGuildlist_return
constexpr uint16_t SUB_GP_RECORDSQUERY_INFO = 10879;             // CMD_GP_RecordsQuery_return
constexpr uint16_t SUB_GP_SEARCHGUILD_INFO = 10880;              // tagGuildinfoList
constexpr uint16_t SUB_GP_OPERATE_SUCCESS = 900;                 // no payload
constexpr uint16_t SUB_GP_OPERATE_FAILURE = 901;                 // DBO_GP_OperateFailure
constexpr uint16_t SUB_GP_USERNAME_CHANGE = 10901;               // unused
constexpr uint16_t SUB_GP_USERNAME_CHANGE_RETURN = 10902;        // unused

// Login socket: hall features. SUB_S_QUEST_ActiveChanged arrives here too.
constexpr uint16_t MDM_GP_CUSTOM = 10001;
enum SUB_GP_SupplementHall_ENUM : uint16_t {
    SUB_GP_VIP_GetVIPMessage_Client_Request = 101,            // unused
    SUB_GP_VIP_GetVIPMessage_Server_Response = 102,           // unused
    SUB_GP_VIP_GetGamerVIP_Client_Request = 103,              // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_VIP_GetGamerVIP_Server_Response = 104,             // CMD_GP_VIP_GamerMessage
    SUB_GP_Shop_GetShopMessage_Client_Request = 105,          // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_Shop_GetShopMessage_Server_Response = 106,         // CMD_GP_ShopProperty
    SUB_GP_Shop_GetGamerShop_Client_Request = 107,            // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_Shop_GetGamerShop_Server_Response = 108,           // CMD_GP_Shop_GamerMessage
    SUB_GP_Purchase_Success_Client_Request = 109,             // CMD_GP_PurchaseShopRMB_RequestStruct
    SUB_GP_Purchase_Success_Server_Response = 110,            // CMD_GP_WeChatClientOrder
    SUB_GP_Purchase_VIPUpGrade_Server_Send = 111,             // CMD_GP_PurchaseVIPGrade_Message
    SUB_GP_Purchase_LevelUpGrade_Server_Send = 112,           // unused
    SUB_GP_MonthCard_Client_Request = 113,                    // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_MonthCard_Server_Response = 114,                   // CMD_GP_MonthCard_AllMessage
    SUB_GP_MonthCardComplete_Client_Request = 115,            // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_MonthCardComplete_Server_Response = 116,           // CMD_GP_MonthCard_AllMessage
    SUB_GP_FirstPurchase_Client_Request = 117,                // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_FirstPurchase_Server_Response = 118,               // CMD_GP_FirstPurchase_Message
    SUB_GP_QUEST_OPER_STATE = 119,                            // unused
    SUB_GP_QUEST_UPDATE = 120,                                // CMD_Base_QuestUpdate
    SUB_GP_QUEST_WANT_AWARD = 121,                            // CMD_Base_QuestWantAward
    SUB_GP_REQUEST_MODIFY_QUEST = 122,                        // CMD_Base_RequestModifyQuest
    SUB_GP_QUEST_ACTIVE_CHANGED = 123,                        // CMD_Base_QuestActiveChanged
    SUB_GP_QUEST_GOLD_CHANGED = 124,                          // CMD_Base_QuestGoldChanged
    SUB_GP_QUEST_ITEM_CHANGED = 125,                          // CMD_Base_QuestItemChanged
    SUB_GP_REQUESTALLSIGNINFO = 126,                          // CMD_GP_C_AllSignInfo
    SUB_GP_REQUESTSIGN = 127,                                 // CMD_GP_C_Sign
    SUB_GP_REQUESTAWARD = 128,                                // CMD_GP_S_Award
    SUB_GP_REQUESTAUTHENTICATION = 129,                       // CMD_GP_C_AuthenticationInfo
    SUB_GP_Exchange_Client_Request = 130,                     // CMD_GP_Exchange_Message
    SUB_GP_Exchange_Server_Response = 131,                    // CMD_GP_Exchange_Open
    SUB_GP_ExchangeItem_Client_Request = 132,                 // CMD_GP_Exchange_Message
    SUB_GP_ExchangeItem_Server_Response = 133,                // CMD_GP_Exchange_Item
    SUB_GP_ExchangeRecord_Client_Request = 134,               // CMD_GP_Exchange_Message
    SUB_GP_ExchangeRecord_Server_Response = 135,              // CMD_GP_Exchange_RecordList
    SUB_GP_PersonalMessage_Request = 136,                     // CMD_GP_PERSONALMESSAGE_CHANGE
    SUB_GP_PersonalMessage_Respones = 137,                    // CMD_GP_PERSONALMESSAGE_CHANGE_return
    SUB_GP_PersonalMessage_FailRespones = 138,                // CMD_GP_PersonalMessage_changeFail_return
    SUB_GP_SEARCH_PERSONAL_Request = 139,                     // CMD_GP_SEARCH_PERSONALMESSAGE_request
    SUB_GP_SEARCH_PERSONAL_Respones = 140,                    // CMD_GP_SEARCH_PERSONALMESSAGE_return
    SUB_GP_CLICK_FEEDBACK_Request = 141,                      // CMD_GP_CLIECK_FEEDBACK_request
    SUB_GP_CLICK_REEDBACK_Respones = 142,                     // CMD_GP_CLIECK_FEEDBACK_return
    SUB_GP_GreenHand_Request = 143,                           // CMD_GP_GreenHand_Message
    SUB_GP_GreenHand_Response = 144,                          // CMD_GP_GreenHand_Message
    SUB_GP_GreenHand_Update = 145,                            // CMD_GP_GreenHand_Message
    SUB_GP_HallShare_Client_Request = 146,                    // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_HallShare_Server_Response = 147,                   // CMD_GP_HallShare_Message
    SUB_GP_HallShareComplete_Client_Request = 148,            // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_HallShareComplete_Server_Response = 149,           // CMD_GP_HallShareComplete_Message
    SUB_GP_PurchaseShopProp_Client_Request = 150,             // CMD_GP_PurchaseShopProp_RequestStruct
    SUB_GP_PurchaseShopProp_Server_Response = 151,            // CMD_GP_CommonOperateComplete_Message
    SUB_GP_CommonErrorMessage_Server_Response = 152,          // CMD_GP_CommonErrorMessage_ResponseStruct
    SUB_GP_PurchaseShopRMBSuccessBack_Client_Request = 153,   // CMD_GP_PurchaseShopRMBBack_RequestStruct
    SUB_GP_PurchaseShopRMBSuccessBack_Server_Response = 154,  // CMD_GP_HallShareComplete_Message
    SUB_GP_HallCustomServiceMessage_Client_Request = 155,     // unused
    SUB_GP_HallCustomServiceMessage_Server_Response = 156,    // unused
    SUB_GP_Lottery_Request = 157,                             // CMD_GP_Lottery_Request
    SUB_GP_LotterySuccess_Response = 158,                     // CMD_GP_Lottery_retun
    SBU_GP_LotteryFail_Response = 159,                        // CMD_GP_LotteryFail_retun
    SUB_GP_LotteryData_Request = 160,                         // CMD_GP_LotteryData_Request
    SUB_GP_LotteryData_Response = 161,                        // CMD_GP_LotteryData_return
    SUB_GP_RealChannelPay_Client_Request = 162,               // unused
    SUB_GP_RealChannelPay_Server_Response = 163,              // unused
    SUB_GP_FirstPurchaseSearch_Client_Request = 201,          // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_FirstPurchaseSearch_Server_Response = 202,         // CMD_GP_FirstPurchaseSearch_ResponseStruct
    SUB_GP_ShareFriendsComplete_Client_Request = 203,         // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_ShareFriendsComplete_Server_Response = 204,        // CMD_GP_CommonOperateComplete_Message
    SUB_GP_GamerBuildInfo_Client_Request = 205,               // CMD_GP_GamerBuildInfo_RequestStruct
    SUB_GP_GamerBuildInfo_Server_Response = 206,              // unused
    SUB_GP_USE_REDEEM_CODE = 207,                             // CMD_GP_C_UseRedeemCode
    SUB_GP_GamerShowRedPoint_Client_Request = 208,            // CMD_GP_CommonSupplement_RequestStruct
    SUB_GP_GamerShowRedPoint_Server_Response = 209,           // CMD_GP_ShowRedPoint_Message
    SUB_GP_ACTIVITY_RANKING_LIST = 300,                       // CMD_GP_C_ActivityRankingList
    SUB_GP_QUERY_ACTIVITY_RANKING_LIST_FAIL = 301,            // CMD_GP_S_QueryActivityRankingsFail
    SUB_GP_QUERY_ACTIVITY_RINKINGS_RETURN = 302,              // ActivityRankingsList
    SUB_GP_QUERY_ACTIVITY_RINKINGS_RETURN_finish = 303,       // DBO_MB_QueryActivityRankings_SelfandEnd
};
constexpr uint16_t SUB_GP_ALLSIGNINFORESULT = 10951;        // CMD_GP_S_AllSignInfo
constexpr uint16_t SUB_GP_SIGNSUCCESS = 10952;              // CMD_GP_S_SignSuccess
constexpr uint16_t SUB_GP_SIGNFAIL = 10953;                 // CMD_GP_S_SignFail
constexpr uint16_t SUB_GP_AUTHENTICATIONSUCCESS = 10954;    // CMD_GP_S_AuthenticationSuccess
constexpr uint16_t SUB_GP_AUTHENTICATIONFAIL = 10955;       // CMD_GP_S_AuthennticationFail
constexpr uint16_t SUB_GP_SIGNAWARD = 10956;                // CMD_GP_S_Award
constexpr uint16_t SUB_GP_USE_REDEEM_CODE_FAIL = 10957;     // CMD_GP_S_UseRedeemCodeFail
constexpr uint16_t SUB_GP_USE_REDEEM_CODE_SUCCESS = 10958;  // CMD_GP_S_UseRedeemCodeSuccess

// Room socket: logon.
constexpr uint16_t MDM_GR_LOGON = 1;
constexpr uint16_t SUB_GR_LOGON_MOBILE = 2;     // CMD_GR_LogonUserID
constexpr uint16_t SUB_GR_LOGON_SUCCESS = 100;  // CMD_GR_LogonSuccess
constexpr uint16_t SUB_GR_LOGON_FAILURE = 101;  // CMD_GR_LogonFailure
constexpr uint16_t SUB_GR_LOGON_FINISH = 102;   // no payload

// Room socket: seats and the users of the room.
constexpr uint16_t MDM_GR_USER = 3;
constexpr uint16_t SUB_GR_USER_SITDOWN = 3;         // CMD_GR_UserSitDown
constexpr uint16_t SUB_GR_USER_STANDUP = 4;         // CMD_GR_UserStandUp
constexpr uint16_t SUB_GR_C_UserLeaveProgram = 15;  // unused
constexpr uint16_t SUB_GR_C_ChangeTable = 19;       // no payload
constexpr uint16_t SUB_GR_S_ChangeTable = 20;       // CMD_GR_S_ChangeTable
constexpr uint16_t SUB_GR_USER_ENTER = 100;         // tagMobileUserInfoHead
constexpr uint16_t SUB_GR_USER_SCORE = 101;         // CMD_GR_UserScore
constexpr uint16_t SUB_GR_USER_STATUS = 102;        // CMD_GR_UserStatus
constexpr uint16_t SUB_GR_REQUEST_FAILURE = 103;    // CMD_GR_RequestFailure

// Room socket: the frame around every game.
constexpr uint16_t MDM_GF_FRAME = 100;
constexpr uint16_t SUB_GF_GAME_OPTION = 1;       // CMD_GF_GameOption
constexpr uint16_t SUB_GF_USER_READY = 2;        // unused
constexpr uint16_t SUB_GF_GAME_STATUS = 100;     // CMD_GF_GameStatus
constexpr uint16_t SUB_GF_GAME_SCENE = 101;      // the game's own scene record; CMD_S_GameStatus in a fish room
constexpr uint16_t SUB_GF_SYSTEM_MESSAGE = 200;  // CMD_CM_SystemMessage
constexpr uint16_t SUB_GF_ACTION_MESSAGE = 201;  // unused

// Room socket: system messages.
constexpr uint16_t MDM_CM_SYSTEM = 1000;
constexpr uint16_t SUB_CM_SYSTEM_MESSAGE = 1;  // CMD_CM_SystemMessage

// Room socket: the running game. These are the fish room's requests and messages.
constexpr uint16_t MDM_GF_GAME = 200;
enum CMD_CLIENT : uint16_t {
    SUB_C_EXCHANGE_FISHSCORE = 1,   // unused
    SUB_C_USER_FIRE = 2,            // CMD_C_UserFire_3DRP
    SUB_C_CATCH_FISH = 3,           // CMD_C_CatchFish
    SUB_C_CATCH_SWEEP_FISH = 4,     // CMD_C_CatchSweepFish
    SUB_C_HIT_FISH_I = 5,           // unused
    SUB_C_STOCK_OPERATE = 6,        // unused
    SUB_C_USER_FILTER = 7,          // unused
    SUB_C_ANDROID_STAND_UP = 8,     // unused
    SUB_C_FISH20_CONFIG = 9,        // unused
    SUB_C_ANDROID_BULLET_MUL = 10,  // unused
    SUB_C_SWITCH_BULLET = 11,       // unused
    SUB_C_SWITCH_CANNON = 12,       // CMD_C_SwitchCannon
    SUB_C_USE_PROP = 13,            // CMD_C_UseProp
    SUB_C_LEVELUP_CANNON = 14,      // one zero byte
    SUB_C_BUY_PROP = 15,            // CMD_C_BuyProp
    SUB_C_LOTTERY = 16,             // CMD_C_Lottery
    SUB_C_RELIEF = 17,              // one zero byte
    SUB_C_SHARE_GAME = 18,          // one zero byte
    SUB_C_USE_SKILL = 19,           // CMD_C_UseSkill
    SUB_C_SubGame = 100,            // unused
    SUB_C_TASK_GUO = 150,           // CMD_C_TestScence
};
enum CMD_SERVER : uint16_t {
    SUB_S_GAME_CONFIG = 100,              // CMD_S_GameConfig
    SUB_S_FISH_TRACE = 101,               // FishTracList
    SUB_S_EXCHANGE_FISHSCORE = 102,       // unused
    SUB_S_USER_FIRE = 103,                // CMD_S_UserFire_3DRP
    SUB_S_CATCH_FISH = 104,               // CMD_S_CatchFish
    SUB_S_CATCH_SWEEP_FISH = 107,         // CMD_S_CatchSweepFish_3DRP
    SUB_S_CATCH_SWEEP_FISH_RESULT = 108,  // CMD_S_CatchSweepFishResult_3DRP
    SUB_S_HIT_FISH_RP = 109,              // unused
    SUB_S_SWITCH_SCENE = 110,             // CMD_S_SwitchScene
    SUB_S_SCENE_END = 112,                // no payload
    SUB_S_RESET_BULLET_ID = 114,          // CMS_S_ResetBulletID_3DRP
    SUB_S_SWITCH_BULLET = 116,            // unused
    SUB_S_SEND_POWERVALUE = 122,          // unused
    SUB_S_SWITCH_CANNON = 123,            // CMD_S_SwitchCannon
    SUB_S_SWITCH_CANNON_ERROR = 124,      // unused
    SUB_S_FISH_FROZEN = 125,              // CMD_S_FishFrozen
    SUB_S_BULLET_INFO = 126,              // CMD_S_BulletInfo
    SUB_S_SET_LOCK = 127,                 // CMD_S_SetLock
    SUB_S_USE_TORPEDO = 128,              // CMD_S_UseTorpedo
    SUB_S_CALL_FISH = 129,                // CMD_S_CallFish
    SUB_S_USE_PROP_RS = 130,              // CMD_S_UsePropRS
    SUB_S_LEVELUP_CANNON = 131,           // CMD_S_LevelUpCannon
    SUB_S_LEVELUP_CANNON_ERROR = 132,     // CMD_S_LevelUpCannonError
    SUB_S_BUY_PROP = 133,                 // CMD_S_BuyProp
    SUB_S_BUY_PROP_ERROR = 134,           // CMD_S_BuyPropError
    SUB_S_LOTTERY = 135,                  // CMD_S_Lottery
    SUB_S_LOTTERY_ERROR = 136,            // CMD_S_LotteryError
    SUB_S_RELIEF = 137,                   // CMD_S_Relief
    SUB_S_RELIEF_ERROR = 138,             // unused
    SUB_S_CATCH_EXTRA = 139,              // CMD_S_ExtraCatch
    SUB_S_USR_LEL_UP = 140,               // CMD_S_UsrLelUp
    SUB_S_USR_SCORE_CHANGE = 141,         // CMD_S_UsrScoreChange
    SUB_S_SET_EXSCORE = 142,              // CMD_S_SetExTime
    SUB_S_SET_SK_CNT = 143,               // CMD_S_SetSKCnt
    SUB_S_USE_SKILL_RS = 144,             // CMD_S_UseSkillRS
    SUB_S_SET_SK_STATE = 145,             // CMD_S_SetSkState
    SUB_S_ALL_ACTIVITY_STATE = 146,       // CMD_S_AllActivityState
    SUB_S_ACTIVITY_STATE = 147,           // CMD_S_ActivityState
    SUB_S_TASK_GUO = 150,                 // unused
    SUB_S_UPDATE_TIME_LIMIT_TASKS = 160,  // CMD_S_UpdateTimeLimitTasks
    SUB_S_RED_PACK = 160,                 // unused
    SUB_S_RED_PACK_STAR = 161,            // unused
    SUB_S_RED_PACK_SEND = 162,            // unused
    SUB_S_RED_PACK_END = 163,             // unused
    SUB_S_RED_PACK_ERROR = 164,           // unused
    SUB_ON_RECHARGE = 165,                // unused
};

// Room socket: red packs, fish data, quests and the VIP notice.
constexpr uint16_t MDM_GR_CUSTOM = 10001;
enum enCustomSubCmd_C : uint16_t {
    SUB_C_StarRedPack = 1,               // one zero byte
    SUB_C_QUEST_RequestModifyQuest = 2,  // CMD_Base_RequestModifyQuest
    SUB_C_QUEST_WantAward = 3,           // CMD_Base_QuestWantAward
};
enum enCustomSubCmd : uint16_t {
    SUB_S_BeginCmd = 1,               // unused
    SUB_S_RdyRedPack = 2,             // CMD_S_RdyRedPack
    SUB_S_StartRedPack = 3,           // CMD_S_StartRedPack
    SUB_S_SendRedPack = 4,            // CMD_S_SendRedPack
    SUB_S_EndRedPack = 5,             // no payload
    SUB_S_RedPackError = 6,           // CMD_S_RedPackError
    SUB_S_CatchTelFare = 7,           // unused
    SUB_S_UpdateUserFishInfo = 8,     // CMD_S_UpdateUserFishInfo
    SUB_S_QUEST_OperState = 9,        // unused
    SUB_S_QUEST_Update = 10,          // CMD_Base_QuestUpdate
    SUB_S_QUEST_PlayedTime = 11,      // CMD_Base_QuestPlayedTime
    SUB_S_QUEST_ActiveChanged = 12,   // CMD_Base_QuestActiveChanged
    SUB_S_QUEST_GoldChanged = 13,     // unused
    SUB_S_QUEST_DiamondChanged = 14,  // unused
    SUB_S_SVipInfo = 15,              // CMD_S_SVipInfo
    SUB_S_OnReCharge = 16,            // unused
};

}  // namespace tidehall
