// The fish room's tuning values. Every read names a default, so that a missing key never stops the game.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "fish/session/tables/built_in_table.h"
#include "fish/session/tables/effect_types.h"
#include "fish/session/tables/fish_kind.h"

namespace tidehall {

struct FishToEffect {
    FishType Type = FishType::FISHCOUNT;
    bool ShouJi = false;    // vibrates the phone
    bool ZhenPing = false;  // shakes the screen
    bool YuLei = false;     // is killed by torpedoes
    EffectType BaoDian = EffectType::None;
};

class ConstConfig : public BuiltInTable<ConstConfig> {
public:
    static constexpr std::string_view kPath = "buyuconfig/ConstConfig";
    static ConstConfig FromJson(const Json& table);

    static int String2Int(std::string_view key, int def);
    static float String2Float(std::string_view key, float def);
    // The kind that a fish king sweeps; FISHCOUNT for any other fish.
    static FishType FishKing(FishType king);

    static FishToEffect GetAll(FishType kind);
    static bool GetYuLei(FishType kind) { return GetAll(kind).YuLei; }
    static bool GetZhenPing(FishType kind) { return GetAll(kind).ZhenPing; }
    static bool GetZhenDong(FishType kind) { return GetAll(kind).ShouJi; }
    static EffectType GetBaoDian(FishType kind) { return GetAll(kind).BaoDian; }

private:
    std::map<std::string, int, std::less<>> m_ints;
    std::map<std::string, float, std::less<>> m_floats;
    std::map<FishType, FishType> m_sweptKinds;
    std::map<FishType, FishToEffect> m_effects;
};

}  // namespace tidehall
