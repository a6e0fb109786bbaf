// The configuration that a fish room sends to a player who sits down.
#pragma once

#include "net/protocol/packet_base.h"
#include "net/protocol/records/fish_types.h"
#include "net/protocol/wire_list.h"

namespace tidehall {

struct ScoreParm : PacketBase {
    ScoreType eType{};
    int32_t iScore{};
    PACKET_FIELDS(eType, iScore)
};

struct LotteryParamTrans : PacketBase {
    std::array<ScoreParm, LEN_LUCKY_RESULT> ScoreParms{};
    int32_t Size{};
    int32_t NeedFishCnt{};
    int32_t NeedFishPoint{};
    PACKET_FIELDS(ScoreParms, Size, NeedFishCnt, NeedFishPoint)

    std::span<const ScoreParm> Prizes() const { return FirstEntries(ScoreParms, Size); }
};

struct CannonParam : PacketBase {
    int32_t iLevel{};
    int32_t iMul{};
    int32_t iCoDo{};
    int32_t iAwSc{};
    int32_t iVipLel{};
    int32_t iFactor{};
    double lfADropChance{};
    PACKET_FIELDS(iLevel, iMul, iCoDo, iAwSc, iVipLel, iFactor, lfADropChance)
};

struct SkillParam : PacketBase {
    int32_t Kind{};
    int32_t Contional{};
    int32_t Time{};
    PACKET_FIELDS(Kind, Contional, Time)
};

struct SceneFishParam : PacketBase {
    int32_t FishType{};
    int32_t Count{};
    PACKET_FIELDS(FishType, Count)
};

// One fish tide.
struct ScecnParamTrans : PacketBase {
    int32_t Time{};
    CountedList<SceneFishParam, uint16_t, MaxSceneCount> mSceneFishPramAry;
    PACKET_FIELDS(Time, mSceneFishPramAry)
};

// A tide behind its length in bytes, so that the next one is found whatever this one holds.
struct SizedSceneParam : ScecnParamTrans {
    void FromData(PacketReader& in);
    void ToData(PacketWriter& out) const;
};

struct CMD_S_GameConfig : PacketBase {
    int32_t iMaxLel{};  // the highest cannon level of the room
    int32_t iMinLel{};
    int32_t iRate{};
    int32_t iYuLeiScore{};  // what a torpedo is worth
    std::array<int32_t, kFishPropCount> iAPropCost{};
    CountedList<LotteryParamTrans, uint8_t, 10> vALotteryParamTrans;
    CountedList<CannonParam, uint8_t, 100> vACP;
    CountedList<SizedSceneParam, uint8_t, 100> vASP;
    CountedList<SkillParam, uint8_t, kFishSkillCount, wire::CountRule{.refusal = CodecError::TooManyEntries}> vASK;
    PACKET_FIELDS(iMaxLel, iMinLel, iRate, iYuLeiScore, iAPropCost, vALotteryParamTrans, vACP, vASP, vASK)
};

}  // namespace tidehall
