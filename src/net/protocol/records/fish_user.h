// What a player owns in the fish rooms, and the update that changes a part of it.
#pragma once

#include "net/protocol/packet_base.h"

namespace tidehall {

struct tagUserCannon : PacketBase {
    uint8_t byCannonLevel{};  // an index into LELTOMUL
    uint8_t SkinCnt{};        // as the server states it: may exceed the arrays
    std::array<uint8_t, MaxCannonSkin> IsValids{};
    std::array<int32_t, MaxCannonSkin> SkinTimes{};
    std::array<uint8_t, MaxCannonSkin> IsForevers{};
    uint8_t byCurrentUserCannon{};
    PACKET_FIELDS(byCannonLevel, SkinCnt, IsValids, SkinTimes, IsForevers, byCurrentUserCannon)
};

struct tagUserProp : PacketBase {
    int32_t wForzen{};
    int32_t wLock{};
    int32_t wCall{};
    int32_t wCrazy{};
    int32_t Torpedo{};
    PACKET_FIELDS(wForzen, wLock, wCall, wCrazy, Torpedo)
};

struct tagUserRedPack : PacketBase {
    uint8_t byMaxCnt{};
    uint8_t byCurCnt{};
    uint32_t llScore{};
    PACKET_FIELDS(byMaxCnt, byCurCnt, llScore)
};

struct tagUserLottery : PacketBase {
    int32_t byFishCnt{};  // reward fish caught
    int32_t FishPoint{};
    uint8_t byMaxCnt{};  // draws allowed
    uint8_t byCurCnt{};  // draws used
    int64_t llTelFare{};
    int64_t llScore{};
    int64_t llDoScore{};
    PACKET_FIELDS(byFishCnt, FishPoint, byMaxCnt, byCurCnt, llTelFare, llScore, llDoScore)
};

struct tagUserRelief : PacketBase {
    uint8_t byMaxCnt{};
    uint8_t byCurCnt{};
    int64_t llScore{};
    PACKET_FIELDS(byMaxCnt, byCurCnt, llScore)
};

struct tagUserActivity : PacketBase {
    std::array<int32_t, MaxActivity> ActivityScore{};
    PACKET_FIELDS(ActivityScore)
};

struct UserFishInfo : PacketBase {
    int32_t llDoScore{};  // diamonds
    int32_t llTelFare{};  // phone credit
    int64_t dwFishExpence{};
    int32_t dwMCTime{};  // month-card time
    int64_t dwVIPExpence{};
    tagUserCannon vCannon;
    tagUserProp vProperty;
    tagUserRedPack vRedPack;
    tagUserLottery vLottery;
    tagUserRelief vRelief;
    tagUserActivity vActivity;
    PACKET_FIELDS(llDoScore, llTelFare, dwFishExpence, dwMCTime, dwVIPExpence, vCannon, vProperty, vRedPack, vLottery,
                  vRelief, vActivity)
};

// Carries only the members of UserFishInfo whose bit is set in nMask.
struct CMD_S_UpdateUserFishInfo : UserFishInfo {
    enum MemberType : uint32_t {
        kDoScore = 0x1,
        kTelFare = 0x2,
        kFishExpence = 0x4,
        kMCTime = 0x8,
        kVIPExpence = 0x10,
        kCannon = 0x20,
        kProperty = 0x40,
        kRedPack = 0x80,
        kLottery = 0x100,
        kRelief = 0x200,
        kActivity = 0x800,
        kAll = 0xFFFFFFFF,
    };

    uint32_t nMask{};  // after a short payload, the bits of the members that did not arrive are clear
    uint32_t nIDUser{};

    void FromData(PacketReader& in);
    void ToData(PacketWriter& out) const;

    // Copies the members that this update carries into a player's data.
    void UpdateInfo(UserFishInfo& vInfo) const;
};

}  // namespace tidehall
