// The hall's lucky wheel. Its requests carry only the low 16 bits of the user id.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_LotteryData_Request : PacketBase {
    uint16_t dUserId{};
    FixedAscii<LEN_PASSWORD> n_Password;
    PACKET_FIELDS(dUserId, n_Password)
};

struct CMD_GP_Lottery_Request : PacketBase {
    uint16_t dUserId{};
    FixedAscii<LEN_PASSWORD> n_Password;
    PACKET_FIELDS(dUserId, n_Password)
};

struct CMD_GP_LotteryData_return : PacketBase {
    int32_t nLuckyValue{};
    std::array<int32_t, MAX_Lottery_COUNT> nType{};  // picks the slot's picture
    std::array<int32_t, MAX_Lottery_COUNT> nNum{};
    std::array<int32_t, MAX_Lottery_COUNT> nGoodType{};  // picks the icon
    std::array<FixedText<MAX_Lottery_DETAIL_INFO>, MAX_Lottery_COUNT> szLotteryDetail{};
    int32_t nTotalCount{};
    PACKET_FIELDS(nLuckyValue, nType, nNum, nGoodType, szLotteryDetail, nTotalCount)

    // The slots in use, and never more than the arrays hold.
    size_t SlotCount() const { return FirstEntries(nType, nTotalCount).size(); }
};

struct CMD_GP_Lottery_retun : PacketBase {
    uint8_t bType{};  // the winning slot, from 1
    int32_t nLuckyValue{};
    PACKET_FIELDS(bType, nLuckyValue)
};

struct CMD_GP_LotteryFail_retun : PacketBase {
    FixedText<MaxLenght_ErrorDescirbe> szDescribeString;
    PACKET_FIELDS(szDescribeString)
};

}  // namespace tidehall
