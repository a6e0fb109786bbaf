// How a fish room fills the sea: its state on arrival, new fish, and tides.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/records/fish_types.h"
#include "net/protocol/wire_list.h"

namespace tidehall {

// A fish that is already swimming.
struct CMD_Fish : PacketBase {
    int32_t PathID{};
    FishType FishKind{};
    int32_t FishID{};
    int32_t GroupID{};
    uint32_t FishMul{};
    uint32_t LeftTime{};
    uint32_t ScenceID{};
    uint32_t ScenceNum{};
    uint8_t CurHP{};
    uint8_t TotalHP{};
    uint8_t Stage{};
    PACKET_FIELDS(PathID, FishKind, FishID, GroupID, FishMul, LeftTime, ScenceID, ScenceNum, CurHP, TotalHP, Stage)
};

// The arrays are indexed by chair.
struct CMD_S_GameStatus : PacketBase {
    uint8_t IsOffLine{};
    std::array<int64_t, GAME_PLAYER> FishScores{};
    SceneKind CurScecneKind{};
    uint32_t ScencePassTime{};
    uint32_t ScenceLeftTime{};
    uint32_t CurBulletID{};
    std::array<uint32_t, GAME_PLAYER> CurBulletMuls{};
    std::array<uint32_t, GAME_PLAYER> CurLockTime{};
    uint32_t CurForzenTime{};
    std::array<uint32_t, GAME_PLAYER> CurCrazyTime{};
    Grid<uint32_t, GAME_PLAYER, kFishSkillCount> CurSkillTime{};
    std::array<uint32_t, GAME_PLAYER> CurAddMulTime{};
    std::array<int64_t, GAME_PLAYER> ExAccumulativeScore{};
    CountedList<CMD_Fish, int32_t, MaxFishCount, wire::CountRule{.negative = wire::NegativeCount::IsEmpty}> Fishs;
    PACKET_FIELDS(IsOffLine, FishScores, CurScecneKind, ScencePassTime, ScenceLeftTime, CurBulletID, CurBulletMuls,
                  CurLockTime, CurForzenTime, CurCrazyTime, CurSkillTime, CurAddMulTime, ExAccumulativeScore, Fishs)
};

// A new fish.
struct CMD_S_FishTrace_3DRP : PacketBase {
    int32_t path_id{};
    FishType fish_kind{};
    int32_t fish_id{};
    uint8_t bGroup{};
    uint32_t fish_score{};
    uint8_t HP{};
    uint8_t Stage{};
    PACKET_FIELDS(path_id, fish_kind, fish_id, bGroup, fish_score, HP, Stage)
};

struct FishTracList : PacketBase {
    PayloadList<CMD_S_FishTrace_3DRP> list;
    PACKET_FIELDS(list)
};

// A tide begins. On the wire both lists are padded to MaxFishCount entries; here they hold the fish in use.
struct CMD_S_SwitchScene : PacketBase {
    SceneKind scene_kind{};
    std::vector<FishType> fish_kind;
    std::vector<int32_t> fish_id;  // as long as fish_kind

    void FromData(PacketReader& in);
    void ToData(PacketWriter& out) const;
};

struct CMS_S_ResetBulletID_3DRP : PacketBase {
    uint16_t chair_id{};
    uint32_t user_id{};
    uint32_t bullet_id{};  // the seat's bullets go on from this id
    PACKET_FIELDS(chair_id, user_id, bullet_id)
};

}  // namespace tidehall
