// What a client asks of a fish room.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/records/fish_types.h"
#include "net/protocol/wire_list.h"

namespace tidehall {

struct CMD_C_UserFire_3DRP : PacketBase {
    uint32_t bullet_id{};
    enBulletType bullet_kind{};
    float angle{};  // degrees
    int32_t bullet_mulriple{};
    int32_t lock_fishid{};  // 0 when none
    PACKET_FIELDS(bullet_id, bullet_kind, angle, bullet_mulriple, lock_fishid)
};

struct CMD_C_CatchFish : PacketBase {
    uint16_t chair_id{};
    CountedList<int32_t, uint32_t, MaxFishCount> catch_fish_id;  // the fish that the net touched
    enBulletType bullet_kind{};
    uint32_t bullet_id{};
    int32_t bullet_mulriple{};
    PACKET_FIELDS(chair_id, catch_fish_id, bullet_kind, bullet_id, bullet_mulriple)
};

struct CMD_C_CatchSweepFish : PacketBase {
    uint16_t chair_id{};
    int32_t fish_id{};                                           // the bomb or sweep fish
    CountedList<int32_t, uint32_t, MaxFishCount> catch_fish_id;  // the fish it takes along
    PACKET_FIELDS(chair_id, fish_id, catch_fish_id)
};

struct CMD_C_SwitchCannon : PacketBase {
    uint8_t byType{};
    PACKET_FIELDS(byType)
};

struct CMD_C_UseProp : PacketBase {
    FishPropType eType{};
    uint16_t wCnt{};
    PACKET_FIELDS(eType, wCnt)
};

struct CMD_C_BuyProp : PacketBase {
    FishPropType eType{};
    uint16_t wCnt{};
    PACKET_FIELDS(eType, wCnt)
};

struct CMD_C_Lottery : PacketBase {
    uint8_t Level{};
    PACKET_FIELDS(Level)
};

struct CMD_C_UseSkill : PacketBase {
    int32_t Type{};
    PACKET_FIELDS(Type)
};

// From the debug panel.
struct CMD_C_TestScence : PacketBase {
    static constexpr int32_t kTide = 1;
    static constexpr int32_t kFish = 2;

    int32_t Type{};
    int32_t Value{};  // the kind of tide or fish
    PACKET_FIELDS(Type, Value)
};

}  // namespace tidehall
