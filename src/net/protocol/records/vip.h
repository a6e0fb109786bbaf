// VIP levels and the month card. Money paid is in fen.
#pragma once

#include "net/protocol/packet_base.h"

namespace tidehall {

struct CMD_GP_VIP_GamerMessage : PacketBase {
    int32_t nGame_GetVIP{};      // the current level
    int32_t nGame_CommingVIP{};  // the next level
    int64_t llGame_GetVIPMoney{};
    int64_t llGame_CommingVIPMoney{};
    int64_t llGame_GetSelfMoney{};  // all that the player has paid
    int32_t nGame_AwardMonthDay{};
    int32_t nGame_AwardCount{};
    int32_t nGame_ReliefGoldCount{};
    int32_t nGame_ReliefGoldLimit{};
    int32_t nGame_CannonLimit{};
    int32_t nGame_EverydayFirstLoginGold{};
    int32_t nGame_PurchaseAddSentPercent{};
    int32_t nGame_AbilityAddTime{};
    uint8_t bGame_CreateClub{};
    uint8_t bGame_AutoAbility{};
    uint8_t bGame_AbilityFury{};
    PACKET_FIELDS(nGame_GetVIP, nGame_CommingVIP, llGame_GetVIPMoney, llGame_CommingVIPMoney, llGame_GetSelfMoney,
                  nGame_AwardMonthDay, nGame_AwardCount, nGame_ReliefGoldCount, nGame_ReliefGoldLimit,
                  nGame_CannonLimit, nGame_EverydayFirstLoginGold, nGame_PurchaseAddSentPercent, nGame_AbilityAddTime,
                  bGame_CreateClub, bGame_AutoAbility, bGame_AbilityFury)
};

// The level has risen, and these props come with it.
struct CMD_GP_PurchaseVIPGrade_Message : PacketBase {
    int32_t n_LastGrade{};
    int32_t n_NowGrade{};
    int32_t n_FrozenNumber{};
    int32_t n_FuryNumber{};
    int32_t n_LockNumber{};
    PACKET_FIELDS(n_LastGrade, n_NowGrade, n_FrozenNumber, n_FuryNumber, n_LockNumber)
};

struct CMD_GP_MonthCard_AllMessage : PacketBase {
    uint8_t b_IsGetPermission{};  // 1 when the player holds a card
    uint8_t b_IsAutoCannon{};
    uint8_t b_IsCompleteGet{};  // 1 when today's award was taken
    int64_t n_TimeDataline{};   // the card's end, Unix seconds
    int64_t n_SentGoldCount{};
    int64_t n_SentDiamondCount{};
    int64_t n_SentGoodsFreezeCount{};
    int64_t n_SentGoodsLockCount{};
    uint32_t n_AddRedBaoCount{};
    uint32_t n_MonthCardPrice{};
    PACKET_FIELDS(b_IsGetPermission, b_IsAutoCannon, b_IsCompleteGet, n_TimeDataline, n_SentGoldCount,
                  n_SentDiamondCount, n_SentGoodsFreezeCount, n_SentGoodsLockCount, n_AddRedBaoCount, n_MonthCardPrice)
};

}  // namespace tidehall
