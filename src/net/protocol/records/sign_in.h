// The seven-day sign-in and its streak boxes. Days and boxes count from 1.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_C_AllSignInfo : PacketBase {
    uint32_t dwUserID{};
    PACKET_FIELDS(dwUserID)
};

struct CMD_GP_S_AllSignInfo : PacketBase {
    uint32_t dwAllSignInfo{};  // bit d: day d + 1 is signed
    uint8_t cbToday{};
    uint8_t cbSignTotal{};
    std::array<char16_t, 4> cAwardNum{};    // the numbers of the opened boxes, as digits
    std::array<uint32_t, 8> dwAwardInfo{};  // gold, then diamonds, for each box
    PACKET_FIELDS(dwAllSignInfo, cbToday, cbSignTotal, cAwardNum, dwAwardInfo)
};

struct CMD_GP_C_Sign : PacketBase {
    uint32_t dwUserID{};
    uint8_t cbSignType{};  // 1 today, 2 making up a missed day
    uint8_t cbDays{};
    uint32_t dwConsumeGoldCnt{};
    uint8_t cbSrewardType{};
    uint32_t dwRewardCnt{};
    uint8_t cbVipLeve{};
    PACKET_FIELDS(dwUserID, cbSignType, cbDays, dwConsumeGoldCnt, cbSrewardType, dwRewardCnt, cbVipLeve)
};

struct CMD_GP_S_SignSuccess : PacketBase {
    uint8_t cbToday{};
    uint8_t cbSignTotal{};
    PACKET_FIELDS(cbToday, cbSignTotal)
};

struct CMD_GP_S_SignFail : PacketBase {
    FixedText<MaxLenght_ErrorDescirbe> arrc;
    PACKET_FIELDS(arrc)
};

// Opens a streak box; the answer echoes it.
struct CMD_GP_S_Award : PacketBase {
    uint32_t dwUserID{};
    uint8_t bAwardNum{};
    FixedText<LEN_PASSWORD> szPassword;
    PACKET_FIELDS(dwUserID, bAwardNum, szPassword)
};

}  // namespace tidehall
