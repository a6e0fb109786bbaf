/*
 * Turns the JSON of tuning values into four maps and answers reads from them. The static getters
 * go through Instance, so the first read may load the table.
 */
#include "fish/session/tables/const_config.h"

namespace tidehall {
namespace {

// Only the map and the key decide the types, so a caller may pass {} as the fallback. The result
// is a copy.
template <class Map>
typename Map::mapped_type ValueOr(const Map& map, const auto& key, typename Map::mapped_type otherwise) {
    const auto found = map.find(key);
    return found == map.end() ? otherwise : found->second;
}

}  // namespace

// Can run on the thread that Preload starts, so it must not touch Instance or the engine. If a key
// occurs twice, the later row wins.
ConstConfig ConstConfig::FromJson(const Json& table) {
    ConstConfig config;
    for (const Json& row : table["string2Int"].Items()) config.m_ints[TextOf(row["key"])] = IntOf(row["value"]);
    for (const Json& row : table["string2Float"].Items()) config.m_floats[TextOf(row["key"])] = FloatOf(row["value"]);
    for (const Json& row : table["fishKing"].Items()) {
        config.m_sweptKinds[EnumOf<FishType>(row["key"])] = EnumOf<FishType>(row["value"]);
    }
    for (const Json& row : table["fishToEffect"].Items()) {
        const auto kind = EnumOf<FishType>(row["Type"]);
        config.m_effects[kind] = {kind, FlagOf(row["ShouJi"]), FlagOf(row["ZhenPing"]), FlagOf(row["YuLei"]),
                                  EnumOf<EffectType>(row["BaoDian"])};
    }
    return config;
}

int ConstConfig::String2Int(std::string_view key, int def) {
    return ValueOr(Instance().m_ints, key, def);
}

float ConstConfig::String2Float(std::string_view key, float def) {
    return ValueOr(Instance().m_floats, key, def);
}

FishType ConstConfig::FishKing(FishType king) {
    return ValueOr(Instance().m_sweptKinds, king, FishType::FISHCOUNT);
}

FishToEffect ConstConfig::GetAll(FishType kind) {
    // A kind without a row gets the defaults: FISHCOUNT, no flags and no explosion.
    return ValueOr(Instance().m_effects, kind, {});
}

}  // namespace tidehall
