// Redeem codes.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_C_UseRedeemCode : PacketBase {
    uint32_t dwUserID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_REDEEMCODE> szRedeemCode;
    PACKET_FIELDS(dwUserID, szPassword, szRedeemCode)
};

struct CMD_GP_S_UseRedeemCodeSuccess : PacketBase {
    int64_t llGoldCnt{};
    int64_t llDiamondCnt{};
    int32_t lFrozenCnt{};
    int32_t lLockCnt{};
    int32_t lCallCnt{};
    int32_t lCrazyCnt{};
    int32_t lTelFareCnt{};
    uint32_t dwTorpedoCnt{};
    int32_t nOneCanonTime{};  // seconds of a cannon skin, -1 for good
    int32_t nTwoCanonTime{};
    PACKET_FIELDS(llGoldCnt, llDiamondCnt, lFrozenCnt, lLockCnt, lCallCnt, lCrazyCnt, lTelFareCnt, dwTorpedoCnt,
                  nOneCanonTime, nTwoCanonTime)
};

struct CMD_GP_S_UseRedeemCodeFail : PacketBase {
    FixedText<MaxLenght_ErrorDescirbe> arrc;
    PACKET_FIELDS(arrc)
};

}  // namespace tidehall
