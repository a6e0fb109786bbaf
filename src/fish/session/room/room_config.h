// The configuration of a fish room, and the lookups in it. Before the room has sent one it is blank.
#pragma once

#include "net/protocol/records/fish_config.h"

namespace tidehall {

class RoomConfig {
public:
    RoomConfig() = default;
    explicit RoomConfig(CMD_S_GameConfig record);

    const CMD_S_GameConfig& Record() const { return m_record; }

    // --- Cannon levels

    // Null for a level that was not sent.
    const CannonParam* GetCannonParem(int lv) const;
    // 1 for a level that was not sent.
    int GetCannonMulriple(int lv) const;
    // 0 for a multiplier that no level has.
    int GetCannonLv(int mul) const;
    // The highest level of the room whose multiplier is within the limit, or else the room's lowest.
    int AutoSuit(int64_t limit) const;

    int RoomMaxLv() const { return m_record.iMaxLel; }
    int RoomMinLv() const { return m_record.iMinLel; }
    int RoomMaxMul() const { return GetCannonMulriple(RoomMaxLv()); }
    int RoomMinMul() const { return GetCannonMulriple(RoomMinLv()); }

    // --- The rest. What does not exist is 0, null or empty.

    // In diamonds.
    int GetPropCost(FishPropType prop) const;
    const LotteryParamTrans* GetLotteryConfig(int level) const;
    const ScoreParm* GetLotteryPrize(int level, int index) const;
    // The kind of each fish of a tide, in the order of their numbers.
    std::vector<FishType> TideKinds(SceneKind tide) const;

private:
    struct LevelOfMul {
        int mul;
        int level;
    };

    CMD_S_GameConfig m_record;
    // In the order in which the multipliers first appear.
    std::vector<LevelOfMul> m_levels;
};

}  // namespace tidehall
