// The ranking boards. Rows come in one or more messages, and the player's own place closes the answer.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_GP_QueryRankings : PacketBase {
    uint32_t dwUserID{};
    uint8_t bQueryType{};  // the board, 1 to 3
    PACKET_FIELDS(dwUserID, bQueryType)
};

struct CMD_GP_QueryRankings_List : PacketBase {
    uint8_t bQueryType{};
    uint8_t bVipLevel{};
    uint16_t Ranking{};
    uint32_t dwUserID{};
    int64_t llCount{};
    FixedAscii<MaxLenght_HeadImageURL> szHttpHead;
    FixedText<LEN_NICKNAME> szNickName;
    PACKET_FIELDS(bQueryType, bVipLevel, Ranking, dwUserID, llCount, szHttpHead, szNickName)
};

struct QueryRankingsList : PacketBase {
    PayloadList<CMD_GP_QueryRankings_List> list;
    PACKET_FIELDS(list)
};

struct CMD_GP_QueryRankings_SelfandEnd : PacketBase {
    uint32_t dwCurRank{};
    int64_t llCount{};
    PACKET_FIELDS(dwCurRank, llCount)
};

struct CMD_GP_C_ActivityRankingList : PacketBase {
    uint32_t dwUserID{};
    FixedText<LEN_PASSWORD> szPassword;
    int32_t nActivityId{};
    PACKET_FIELDS(dwUserID, szPassword, nActivityId)
};

struct CMD_GP_S_QueryActivityRankingsFail : PacketBase {
    FixedText<MaxLenght_ErrorDescirbe> szDescribeString;
    PACKET_FIELDS(szDescribeString)
};

struct DBO_MB_QueryActivityRankings_List : PacketBase {
    uint16_t Ranking{};
    int64_t llCount{};
    FixedAscii<MaxLenght_HeadImageURL> szHttpHead;
    FixedText<LEN_NICKNAME> szNickName;
    PACKET_FIELDS(Ranking, llCount, szHttpHead, szNickName)
};

struct ActivityRankingsList : PacketBase {
    PayloadList<DBO_MB_QueryActivityRankings_List> list;
    PACKET_FIELDS(list)
};

struct DBO_MB_QueryActivityRankings_SelfandEnd : PacketBase {
    uint32_t dwCurRank{};
    int64_t llCount{};
    int64_t llTotalScore{};
    PACKET_FIELDS(dwCurRank, llCount, llTotalScore)
};

}  // namespace tidehall
