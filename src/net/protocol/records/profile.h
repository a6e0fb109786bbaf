// The player's own data: the refresh, the name change, real-name certification and feedback.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_SEARCH_PERSONALMESSAGE_request : PacketBase {
    uint32_t wUserId{};
    PACKET_FIELDS(wUserId)
};

struct CMD_GP_SEARCH_PERSONALMESSAGE_return : PacketBase {
    int64_t lDiamondCount{};
    int64_t lUserScore{};
    int32_t nUserLevel{};
    int64_t llFishExp{};
    int64_t llExperienceUp{};
    int64_t llExperienceDown{};
    int32_t nLevelCannon{};
    int32_t cbRenameCard{};
    FixedText<128> MessageDetail;
    PACKET_FIELDS(lDiamondCount, lUserScore, nUserLevel, llFishExp, llExperienceUp, llExperienceDown, nLevelCannon,
                  cbRenameCard, MessageDetail)
};

struct CMD_GP_PERSONALMESSAGE_CHANGE : PacketBase {
    uint32_t wUserId{};
    FixedText<LEN_NICKNAME> szUserName;
    PACKET_FIELDS(wUserId, szUserName)
};

struct CMD_GP_PERSONALMESSAGE_CHANGE_return : PacketBase {
    FixedText<LEN_NICKNAME> szUserName;
    int32_t cbRenameCard{};  // the cards left
    PACKET_FIELDS(szUserName, cbRenameCard)
};

struct CMD_GP_PersonalMessage_changeFail_return : PacketBase {
    FixedText<MaxLenght_ErrorDescirbe> szDescribeString;
    PACKET_FIELDS(szDescribeString)
};

struct CMD_GP_C_AuthenticationInfo : PacketBase {
    uint32_t dwUserID{};
    FixedText<LEN_PASSWORD> szPassword;
    FixedText<LEN_PASS_PORT_ID> szIDNumber;
    uint32_t dwRewardGoldCnt{};
    PACKET_FIELDS(dwUserID, szPassword, szIDNumber, dwRewardGoldCnt)
};

struct CMD_GP_S_AuthenticationSuccess : PacketBase {
    uint32_t dwRewardCnt{};  // gold
    PACKET_FIELDS(dwRewardCnt)
};

struct CMD_GP_S_AuthennticationFail : PacketBase {
    FixedText<MaxLenght_ErrorDescirbe> szDescribeString;
    PACKET_FIELDS(szDescribeString)
};

struct CMD_GP_CLIECK_FEEDBACK_request : PacketBase {
    uint16_t dUserId{};  // the low 16 bits of the user id
    FixedAscii<LEN_PASSWORD> szPassword;
    FixedText<LEN_QUESTION> szDescribe;
    FixedText<LEN_COMPELLATION> szName;
    FixedText<LEN_MOBILE_PHONE> szContact;
    PACKET_FIELDS(dUserId, szPassword, szDescribe, szName, szContact)
};

struct CMD_GP_CLIECK_FEEDBACK_return : PacketBase {
    FixedText<MaxLenght_ErrorDescirbe> szDescribeString;
    PACKET_FIELDS(szDescribeString)
};

}  // namespace tidehall
