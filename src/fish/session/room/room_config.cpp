/*
 * Answers lookups in the configuration the room has sent. Levels, props and prizes are indexes
 * into its lists, and an index outside them gives the fallback named in the header.
 */
#include "fish/session/room/room_config.h"

#include <algorithm>

#include "base/checked.h"

namespace tidehall {

// Where several levels share a multiplier, the last one wins but the entry keeps its first place:
// levels 0, 1, 2 with multipliers 1, 5, 5 leave (1, 0) and (5, 2).
RoomConfig::RoomConfig(CMD_S_GameConfig record) : m_record(std::move(record)) {
    for (const CannonParam& cannon : m_record.vACP) {
        const auto known = std::ranges::find(m_levels, cannon.iMul, &LevelOfMul::mul);
        if (known == m_levels.end()) {
            m_levels.push_back({cannon.iMul, cannon.iLevel});
        } else {
            known->level = cannon.iLevel;
        }
    }
}

const CannonParam* RoomConfig::GetCannonParem(int lv) const {
    return At(m_record.vACP, lv);
}

int RoomConfig::GetCannonMulriple(int lv) const {
    const CannonParam* cannon = GetCannonParem(lv);
    return cannon ? cannon->iMul : 1;
}

int RoomConfig::GetCannonLv(int mul) const {
    const auto known = std::ranges::find(m_levels, mul, &LevelOfMul::mul);
    return known == m_levels.end() ? 0 : known->level;
}

// Relies on multipliers rising with the level, since it stops at the first one above the limit.
// With multipliers 1, 5, 10 on levels 0, 1, 2, a limit of 7 gives level 1, or 2 if that is the
// room's lowest.
int RoomConfig::AutoSuit(int64_t limit) const {
    int level = 0;
    for (const LevelOfMul& entry : m_levels) {
        if (entry.mul > limit) break;
        level = entry.level;
    }
    return level < RoomMinLv() ? RoomMinLv() : std::min(level, RoomMaxLv());
}

int RoomConfig::GetPropCost(FishPropType prop) const {
    const int32_t* cost = At(m_record.iAPropCost, static_cast<int>(prop));
    return cost ? *cost : 0;
}

const LotteryParamTrans* RoomConfig::GetLotteryConfig(int level) const {
    return At(m_record.vALotteryParamTrans, level);
}

const ScoreParm* RoomConfig::GetLotteryPrize(int level, int index) const {
    const LotteryParamTrans* grade = GetLotteryConfig(level);
    return grade ? At(grade->ScoreParms, index) : nullptr;
}

std::vector<FishType> RoomConfig::TideKinds(SceneKind tide) const {
    std::vector<FishType> kinds;
    const ScecnParamTrans* scene = At(m_record.vASP, static_cast<int>(tide));
    if (!scene) return kinds;
    for (const SceneFishParam& run : scene->mSceneFishPramAry) {
        // Caps the total at MaxFishCount: with 10 places left, a run of 30 adds 10, and a negative
        // count adds none.
        const int room = MaxFishCount - static_cast<int>(kinds.size());
        kinds.insert(kinds.end(), static_cast<size_t>(std::clamp(run.Count, 0, room)), FishType(run.FishType));
    }
    return kinds;
}

}  // namespace tidehall
