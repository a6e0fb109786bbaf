/*
 * Reads the table into two maps, one from fish kind to its effects at each moment and one from
 * explosion size to a path, and answers lookups from them. A missing kind, moment or size yields
 * an empty result, so callers can chain lookups without first testing for the kind.
 */
#include "fish/session/tables/fish_effect.h"

#include "base/log.h"

namespace tidehall {
namespace {

AStateConfig ReadMoment(const Json& row) {
    return {.ShouJi = FlagOf(row["ShouJi"]),
            .ZhenPing = FlagOf(row["ZhenPing"]),
            .YuLei = FlagOf(row["YuLei"]),
            .Qingyu = FlagOf(row["Qingyu"]),
            .BaoDian = EnumOf<EffectType>(row["BaoDian"]),
            .UIEffect = EnumOf<UIEffectType>(row["UIEffect"]),
            .UIEffectPath = TextOf(row["UIEffectPath"]),
            .ScreenPath = TextOf(row["ScreenPath"])};
}

}  // namespace

const AStateConfig* AFishConfig::Find(EffectState moment) const {
    const auto found = StateConfig.find(moment);
    return found == StateConfig.end() ? nullptr : &found->second;
}

FishEffect FishEffect::FromJson(const Json& table) {
    FishEffect effects;
    for (const Json& row : table["fishToEffect"].Items()) {
        AFishConfig config{.Type = EnumOf<FishType>(row["Type"])};
        for (const Json& moment : row["StateConfig"].Items()) {
            // A later entry for the same moment replaces the earlier one whole; no fields are
            // merged.
            config.StateConfig[EnumOf<EffectState>(moment["EffectState"])] = ReadMoment(moment);
        }
        effects.m_kinds[config.Type] = config;
    }
    for (const Json& row : table["effectToMusic"].Items()) {
        effects.m_explosions[EnumOf<EffectType>(row["Type"])] = TextOf(row["EffectPath"]);
    }
    return effects;
}

const AFishConfig& FishEffect::GetFishStruct(FishType kind) const {
    const auto found = m_kinds.find(kind);
    if (found != m_kinds.end()) return found->second;
    Log::Warning("fishToEffectDic No :{}", FishKindName(kind));
    // A reference needs an object that outlives the call, so the table keeps an empty one; Find on
    // it gives null for every moment.
    return m_noEffects;
}

bool FishEffect::IsQingYu(FishType kind) const {
    const AStateConfig* coming = GetFishStruct(kind).Find(EffectState::Coming);
    return coming && coming->Qingyu;
}

AEffectMusic FishEffect::GetEffectMusic(EffectType size) const {
    const auto found = m_explosions.find(size);
    // An unknown size comes back with Type None, not with the size asked for.
    return found == m_explosions.end() ? AEffectMusic{} : AEffectMusic{size, found->second};
}

}  // namespace tidehall
