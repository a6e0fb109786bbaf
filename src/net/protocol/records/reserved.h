// Layouts that the servers know, but that no command of this client carries.
#pragma once

#include "net/protocol/records/fish_types.h"
#include "net/protocol/records/quest.h"

namespace tidehall {

struct CMD_S_Quick : PacketBase {
    uint16_t wChair{};
    uint16_t dwTime{};
    PACKET_FIELDS(wChair, dwTime)
};

struct CMD_S_SealTime : PacketBase {
    uint16_t wChairId{};
    uint32_t dwUserSealTime{};
    PACKET_FIELDS(wChairId, dwUserSealTime)
};

struct CMD_S_SnakeFishState : PacketBase {
    int32_t path_id{};
    FishType fish_kind{};
    int32_t fish_id{};
    uint32_t fish_score{};
    uint16_t stage{};
    uint16_t deathcount{};
    uint16_t all_deathcount{};
    uint32_t LeftTime{};
    PACKET_FIELDS(path_id, fish_kind, fish_id, fish_score, stage, deathcount, all_deathcount, LeftTime)
};

struct CMD_GP_QuestWantAward : CMD_Base_QuestWantAward {};

struct CMD_GP_ReturnResourceUpdate_Message : PacketBase {
    uint8_t b_IsAcceptSuccess{};
    FixedText<128> t_ResourceAddress;
    PACKET_FIELDS(b_IsAcceptSuccess, t_ResourceAddress)
};

struct CMD_GP_RecordsQuery_returnwreqwre : PacketBase {
    std::array<FixedText<10>, 10> szRecordsDetail{};
    PACKET_FIELDS(szRecordsDetail)
};

}  // namespace tidehall
