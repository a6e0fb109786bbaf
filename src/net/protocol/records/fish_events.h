// The events of a fish room: red packs, time-limited tasks and the arrival of a VIP.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/wire_list.h"
#include "net/protocol/wire_text.h"

namespace tidehall {

struct CMD_S_RdyRedPack : PacketBase {
    uint32_t dwLeftTime{};  // until the red packs start
    PACKET_FIELDS(dwLeftTime)
};

struct CMD_S_StartRedPack : PacketBase {
    uint32_t dwAliveTime{};  // how long they stay
    PACKET_FIELDS(dwAliveTime)
};

struct CMD_S_SendRedPack : PacketBase {
    uint8_t byMaxCnt{};
    uint8_t byCurCnt{};
    uint16_t nChair{};
    int64_t llScore{};
    PACKET_FIELDS(byMaxCnt, byCurCnt, nChair, llScore)
};

struct CMD_S_EndRedPack : PacketBase {
    PACKET_FIELDS()
};

struct CMD_S_RedPackError : PacketBase {
    enum Reason : uint8_t { MaxCnt, TimeOut, NoRedPack };

    uint8_t byErr{};
    PACKET_FIELDS(byErr)

    const char* GetErrStr() const;
};

struct CMD_S_SVipInfo : PacketBase {
    uint8_t VipLevel{};
    FixedText<LEN_NICKNAME> NickName;
    PACKET_FIELDS(VipLevel, NickName)
};

constexpr int kTimeLimitSlots = 3;

// One player's progress in the time-limited task.
struct stTask : PacketBase {
    uint8_t chair_id_{};
    uint8_t done_cnt_{};
    std::array<uint8_t, kTimeLimitSlots> done_tasks_{};  // the numbers (from 1) of the slots done, 0 for none
    PACKET_FIELDS(chair_id_, done_cnt_, done_tasks_)
};

struct CMD_S_UpdateTimeLimitTasks : PacketBase {
    uint32_t left_time_{};  // seconds
    uint8_t player_cnt_{};
    std::array<uint8_t, kTimeLimitSlots> random_fish_idx_{};  // for each slot, an index into its fish kinds
    std::array<stTask, GAME_PLAYER> player_tasks_{};
    PACKET_FIELDS(left_time_, player_cnt_, random_fish_idx_, player_tasks_)

    std::span<const stTask> Players() const { return FirstEntries(player_tasks_, player_cnt_); }
};

}  // namespace tidehall
