// The hall's share campaign.
#pragma once

#include "net/protocol/packet_base.h"

namespace tidehall {

struct CMD_GP_HallShare_Message : PacketBase {
    uint8_t b_isAbleAccept{};             // 1 when gold may be claimed
    uint32_t n_UpgradeNeedCannonLevel{};  // what an invited friend must reach
    uint32_t n_ShareTotalPeopleNumber{};
    uint32_t n_FirstShareGoldNumber{};
    int64_t ll_GetSuccessGoldNumber{};  // received so far
    int64_t ll_GetAbleGoldNumber{};     // waiting to be claimed
    uint32_t n_ShareItemGoldNumber{};   // for each friend
    PACKET_FIELDS(b_isAbleAccept, n_UpgradeNeedCannonLevel, n_ShareTotalPeopleNumber, n_FirstShareGoldNumber,
                  ll_GetSuccessGoldNumber, ll_GetAbleGoldNumber, n_ShareItemGoldNumber)
};

// Also confirms a payment.
struct CMD_GP_HallShareComplete_Message : PacketBase {
    uint8_t b_IsAcceptSuccess{};
    int64_t ll_GetGoldNumber{};
    PACKET_FIELDS(b_IsAcceptSuccess, ll_GetGoldNumber)
};

}  // namespace tidehall
