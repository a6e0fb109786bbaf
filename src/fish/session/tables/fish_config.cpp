/*
 * Groups the rows by fish kind and draws one variant, or one path, from a caller's seed. Both
 * draws go through PickSeeded, which reseeds the shared generator, so equal seeds over equal rows
 * give equal results. The pointers handed out lead into m_variants and hold only while the table
 * lives.
 */
#include "fish/session/tables/fish_config.h"

#include <nlohmann/json.hpp>

#include "base/log.h"
#include "base/random.h"

namespace tidehall {
namespace {

const auto& PickSeeded(const auto& items, int seed) {
    // Seeding right before the pick makes the result independent of earlier draws.
    Random::Shared().Seed(seed);
    return Random::Shared().Pick(items);
}

}  // namespace

int FishData::RandomPath(int seed) const {
    return paths.empty() ? kNoPath : PickSeeded(paths, seed);
}

FishConfig::FishConfig(const std::vector<FishData>& rows) {
    if (rows.empty()) {
        Log::Error("FishConfig no fish");
        return;
    }
    m_defFish = rows.front().id;
    for (const FishData& row : rows) m_variants[row.id].push_back(row);
}

FishConfig FishConfig::FromJson(const Json& table) {
    return FishConfig(RowsOf(table["FishConfigs"], [](const Json& row) {
        // The values fill FishData by position, so they must keep the order of its fields.
        return FishData{static_cast<FishType>(IntOf(row["id"])), TextOf(row["FishName"]), TextOf(row["FishModel"]),
                        RowsOf(row["paths"], IntOf)};
    }));
}

std::string FishConfig::ToJson(const std::vector<FishData>& rows) {
    nlohmann::ordered_json table;
    for (const FishData& row : rows) {
        table["FishConfigs"].push_back(
            {{"id", row.id}, {"FishName", row.FishName}, {"FishModel", row.FishModel}, {"paths", row.paths}});
    }
    return table.dump();
}

const std::vector<FishData>* FishConfig::Get(FishType kind, bool def) const {
    auto found = m_variants.find(kind);
    if (found == m_variants.end()) {
        Log::Warning("no fish:{}", FishKindName(kind));
        // On an empty table this second search fails too, and the result is null.
        if (def) found = m_variants.find(m_defFish);
    }
    return found == m_variants.end() ? nullptr : &found->second;
}

const FishData* FishConfig::Get(FishType kind, int ranSeed, bool def) const {
    const std::vector<FishData>* rows = Get(kind, def);
    return rows ? &PickSeeded(*rows, ranSeed) : nullptr;
}

}  // namespace tidehall
