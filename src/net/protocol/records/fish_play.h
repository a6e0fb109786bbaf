// What a fish room reports during play. Each GetErrStr gives the text for the record's error number.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/records/fish_types.h"
#include "net/protocol/records/fish_user.h"
#include "net/protocol/wire_list.h"

namespace tidehall {

// A shot by any seat. bullet_id is signed here but unsigned in CMD_C_UserFire_3DRP, so convert one
// before comparing the two.
struct CMD_S_UserFire_3DRP : PacketBase {
    enBulletType bullet_kind{};
    int32_t bullet_id{};
    uint16_t chair_id{};
    uint16_t android_chairid{};
    float angle{};
    int32_t bullet_mulriple{};
    int32_t lock_fishid{};
    int64_t fish_score{};
    PACKET_FIELDS(bullet_kind, bullet_id, chair_id, android_chairid, angle, bullet_mulriple, lock_fishid, fish_score)
};

// One fish hit by one seat. The HP and stage fields matter for the kinds that IsSnake accepts,
// which take several catches. FishKind may hold a number that FishType does not name, so check it
// before using it as an index.
struct CMD_S_CatchFish : PacketBase {
    uint16_t ChairID{};
    int32_t FishID{};
    FishType FishKind{};
    int64_t FishScore{};
    int64_t AwardScore{};
    uint8_t CurHP{};
    uint8_t TotalHP{};
    uint8_t Stage{};
    uint8_t ExtraMul{};
    uint8_t ExAddMul{};
    int64_t ExAccumulativeScore{};
    PACKET_FIELDS(ChairID, FishID, FishKind, FishScore, AwardScore, CurHP, TotalHP, Stage, ExtraMul, ExAddMul,
                  ExAccumulativeScore)
};

// Names only the seat and the sweep fish. The fish taken along are listed in CMD_C_CatchSweepFish,
// which has the same two fields in front.
struct CMD_S_CatchSweepFish_3DRP : PacketBase {
    uint16_t chair_id{};
    int32_t fish_id{};
    PACKET_FIELDS(chair_id, fish_id)
};

struct CMD_S_CatchSweepFishResult_3DRP : PacketBase {
    uint16_t chair_id{};
    int32_t fish_id{};  // the sweep fish
    int64_t fish_score{};
    int64_t award_score{};
    // The fish taken along, at most MaxFishCount of them. The list carries its own count, so it
    // can be empty.
    CountedList<int32_t, uint32_t, MaxFishCount> catch_fish_id;
    int64_t extra_score{};
    PACKET_FIELDS(chair_id, fish_id, fish_score, award_score, catch_fish_id, extra_score)
};

struct CMD_S_ExtraCatch : PacketBase {
    uint16_t wChair{};
    int32_t iFishID{};
    int64_t llDoScore{};
    int64_t llTelFare{};
    uint8_t byLotCnt{};
    tagUserProp vUserProp;
    std::array<int32_t, MaxActivity> nActivityPropCnt{};
    PACKET_FIELDS(wChair, iFishID, llDoScore, llTelFare, byLotCnt, vUserProp, nActivityPropCnt)
};

// The client's request holds only byType; the seat is added here so that a receiver knows whose
// cannon changes.
struct CMD_S_SwitchCannon : PacketBase {
    uint16_t wChair{};
    uint8_t byType{};
    PACKET_FIELDS(wChair, byType)
};

struct CMD_S_LevelUpCannon : PacketBase {
    uint16_t wChair{};
    uint8_t byLevel{};
    int64_t llDoScore{};
    // A separate amount from llDoScore, which counts diamonds in UserFishInfo. There llDoScore has
    // 32 bits and here 64, so storing it narrows the value.
    int64_t llSCORE{};
    PACKET_FIELDS(wChair, byLevel, llDoScore, llSCORE)
};

struct CMD_S_LevelUpCannonError : PacketBase {
    uint8_t byErr{};
    PACKET_FIELDS(byErr)

    const char* GetErrStr() const;
};

// Has no seat, because the freeze applies to the whole room: CMD_S_GameStatus likewise keeps one
// CurForzenTime but a lock time for each chair.
struct CMD_S_FishFrozen : PacketBase {
    uint32_t dwTime{};
    PACKET_FIELDS(dwTime)
};

struct CMD_S_BulletInfo : PacketBase {
    uint16_t wChair{};
    uint32_t dwTime{};
    PACKET_FIELDS(wChair, dwTime)
};

struct CMD_S_SetLock : PacketBase {
    uint16_t wChair{};
    uint32_t dwTime{};
    PACKET_FIELDS(wChair, dwTime)
};

struct CMD_S_UseTorpedo : PacketBase {
    uint16_t wChair{};
    uint16_t wCnt{};
    int64_t llScore{};
    uint32_t dwTime{};
    PACKET_FIELDS(wChair, wCnt, llScore, dwTime)
};

// Brings the id, path and kind of a fish as CMD_S_FishTrace_3DRP does, and adds the seat and a
// point.
struct CMD_S_CallFish : PacketBase {
    uint16_t wChair{};
    int32_t iFishID{};
    int32_t iPathID{};
    int32_t iX{};
    int32_t iY{};
    FishType eFK{};
    uint32_t dwTime{};
    PACKET_FIELDS(wChair, iFishID, iPathID, iX, iY, eFK, dwTime)
};

// Serves for success and failure alike, so look at byErr before using the rest: 0 is success, 1
// too few props, 2 a failed use.
struct CMD_S_UsePropRS : PacketBase {
    uint8_t byErr{};
    uint16_t wChair{};
    uint32_t dwTime{};
    // PropCnt and higher numbers can arrive too; check against kFishPropCount before indexing with
    // it.
    FishPropType enPropType{};
    PACKET_FIELDS(byErr, wChair, dwTime, enPropType)

    const char* GetErrStr() const;
};

// Reports a purchase that went through. A refusal has its own record, CMD_S_BuyPropError, which
// names the prop but no seat.
struct CMD_S_BuyProp : PacketBase {
    uint16_t wChair{};
    FishPropType eType{};
    uint16_t wCnt{};
    int64_t llDoScore{};
    PACKET_FIELDS(wChair, eType, wCnt, llDoScore)
};

struct CMD_S_BuyPropError : PacketBase {
    uint8_t byErr{};
    FishPropType eType{};
    PACKET_FIELDS(byErr, eType)

    const char* GetErrStr() const;
};

struct CMD_S_Lottery : PacketBase {
    uint16_t wChair{};
    uint8_t Level{};
    uint8_t Index{};
    PACKET_FIELDS(wChair, Level, Index)
};

struct CMD_S_LotteryError : PacketBase {
    uint8_t byErr{};
    PACKET_FIELDS(byErr)

    const char* GetErrStr() const;
};

struct CMD_S_Relief : PacketBase {
    uint16_t wChair{};
    int32_t lScore{};
    PACKET_FIELDS(wChair, lScore)
};

struct CMD_S_UsrLelUp : PacketBase {
    uint16_t wChair{};
    uint8_t byLel{};
    uint32_t dwAwSc{};
    uint32_t dwAwDo{};
    tagUserProp vAwProp;
    PACKET_FIELDS(wChair, byLel, dwAwSc, dwAwDo, vAwProp)
};

struct CMD_S_UsrScoreChange : PacketBase {
    uint16_t wChair{};
    // Signed, so it can also carry a loss.
    int32_t nScore{};
    PACKET_FIELDS(wChair, nScore)
};

struct CMD_S_SetExTime : PacketBase {
    uint16_t wChair{};
    uint32_t dwTime{};
    PACKET_FIELDS(wChair, dwTime)
};

// Holds one count for each of the kFishSkillCount skills. That constant is written by hand beside
// the FishSkill enum, so a new skill means changing both, and it makes this record and
// CMD_S_GameStatus longer on the wire.
struct CMD_S_SetSKCnt : PacketBase {
    uint16_t Chair{};
    std::array<int32_t, kFishSkillCount> SkillCnt{};
    PACKET_FIELDS(Chair, SkillCnt)
};

// ErrNo 0 is success. Type is a plain integer, not a FishSkill, so a value outside 0 and 1 has to
// be caught before it indexes the skill arrays.
struct CMD_S_UseSkillRS : PacketBase {
    uint8_t ErrNo{};
    uint16_t Chair{};
    int32_t Type{};
    PACKET_FIELDS(ErrNo, Chair, Type)

    const char* GetErrStr() const;
};

struct CMD_S_SetSkState : PacketBase {
    uint16_t Chair{};
    int32_t Type{};
    uint32_t Time{};
    PACKET_FIELDS(Chair, Type, Time)
};

// The two arrays run in parallel: the same index in both describes one activity.
// CMD_S_ActivityState changes a single entry.
struct CMD_S_AllActivityState : PacketBase {
    std::array<uint8_t, MaxActivity> bTimeState{};
    std::array<uint8_t, MaxActivity> bValidState{};
    PACKET_FIELDS(bTimeState, bValidState)
};

struct CMD_S_ActivityState : PacketBase {
    // Signed and unchecked by the record; it must lie in 0 to MaxActivity - 1 before it selects an
    // entry.
    int32_t nType{};
    uint8_t bTimeState{};
    uint8_t bValidState{};
    PACKET_FIELDS(nType, bTimeState, bValidState)
};

}  // namespace tidehall
