// The fish effect table: which feedback each kind gives at each moment of its life.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fish/session/tables/built_in_table.h"
#include "fish/session/tables/effect_types.h"
#include "fish/session/tables/fish_kind.h"

namespace tidehall {

struct AStateConfig {
    bool ShouJi = false;    // vibrates the phone
    bool ZhenPing = false;  // shakes the camera
    bool YuLei = false;     // counts for torpedoes
    bool Qingyu = false;    // on Coming: the arrival clears the field
    EffectType BaoDian = EffectType::None;
    UIEffectType UIEffect = UIEffectType::None;
    std::string UIEffectPath;  // the popup's template
    std::string ScreenPath;    // the full-screen banner
};

struct AFishConfig {
    FishType Type = FishType::FISHCOUNT;
    std::map<EffectState, AStateConfig> StateConfig;

    // Null when the kind does nothing at that moment.
    const AStateConfig* Find(EffectState moment) const;
};

struct AEffectMusic {
    EffectType Type = EffectType::None;
    std::string EffectPath;
};

class FishEffect : public BuiltInTable<FishEffect> {
public:
    static constexpr std::string_view kPath = "buyuconfig/FishEffect";
    static FishEffect FromJson(const Json& table);

    // A kind without a row is logged and has no effects.
    const AFishConfig& GetFishStruct(FishType kind) const;
    bool IsQingYu(FishType kind) const;
    // The explosion of a size; empty when there is none.
    AEffectMusic GetEffectMusic(EffectType size) const;

    const std::map<FishType, AFishConfig>& Rows() const { return m_kinds; }

private:
    std::map<FishType, AFishConfig> m_kinds;
    std::map<EffectType, std::string> m_explosions;
    AFishConfig m_noEffects;
};

}  // namespace tidehall
