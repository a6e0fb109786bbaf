// The request, the result and the error that many hall features share.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_CommonSupplement_RequestStruct : PacketBase {
    uint32_t n_ClientID{};
    FixedAscii<LEN_PASSWORD> n_Password;  // the stored logon credential
    PACKET_FIELDS(n_ClientID, n_Password)
};

struct CMD_GP_CommonOperateComplete_Message : PacketBase {
    uint8_t b_IsAcceptSuccess{};  // 1 when done
    int64_t ll_GetGoldNumber{};
    PACKET_FIELDS(b_IsAcceptSuccess, ll_GetGoldNumber)
};

// Which operation failed.
enum CommonErrorMessage_MessageLayerType_Enum : int32_t {
    CommonErrorMessage_ShopPropMessage = 300,
    CommonErrorMessage_ShopGamerMessage,
    CommonErrorMessage_ShopPurchaseRMB,
    CommonErrorMessage_ShopPurchaseProp,
    CommonErrorMessage_VIPPropMessage,
    CommonErrorMessage_VIPGamerMessage,
    CommonErrorMessage_FirstPurchase,
    CommonErrorMessage_MonthMessage,
    CommonErrorMessage_MonthComplete,
    CommonErrorMessage_HallShareMessage,
    CommonErrorMessage_HallShareComplete,
    CommonErrorMessage_ShopPurchaseRMBCreate,
    CommonErrorMessage_ShopPurchaseRMBCheck,
    CommonErrorMessage_HallCustomServiceMessage,
    CommonErrorMessage_ChannelRequestErrorMessage,
    CommonErrorMessage_ShareFriendsComplete,
    CommonErrorMessage_GamerBuildInfo,
    CommonErrorMessage_ShowRedPoint,
};

struct CMD_GP_CommonErrorMessage_ResponseStruct : PacketBase {
    int32_t n_DataBaseResult{};
    CommonErrorMessage_MessageLayerType_Enum n_MessageLayerType{};
    FixedText<MaxLenght_ErrorDescirbe> n_ErrorMessage;
    PACKET_FIELDS(n_DataBaseResult, n_MessageLayerType, n_ErrorMessage)
};

// Despite its name this is the review flag: 1 is review mode.
struct CMD_GP_FirstPurchase_Message : PacketBase {
    uint8_t isFirstPurchaseFlag{};
    PACKET_FIELDS(isFirstPurchaseFlag)
};

// Each flag is 1 when the matter is done; anything else shows a red point.
struct CMD_GP_ShowRedPoint_Message : PacketBase {
    uint8_t isNewerGiftComplete{};
    uint8_t isMonthGiftComplete{};
    uint8_t isMailReadComplete{};
    uint8_t isSignInComplete{};
    int32_t missionActive{};
    PACKET_FIELDS(isNewerGiftComplete, isMonthGiftComplete, isMailReadComplete, isSignInComplete, missionActive)
};

}  // namespace tidehall
