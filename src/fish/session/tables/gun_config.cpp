/*
 * Holds the rows of the gun table and finds one by id or by bullet name. Both lookups go to the
 * shared instance and return a reference into it, so a result holds only while items stays
 * unchanged. A failed lookup falls back to the first row, or to a blank one if the table is empty,
 * so callers need no null check.
 */
#include "fish/session/tables/gun_config.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "base/log.h"

namespace tidehall {
namespace {

// Of two rows with one key, the later holds.
template <class Key>
const GunCFG* FindRow(const std::vector<GunCFG>& rows, Key GunCFG::*field, const Key& key) {
    // Searching from the back meets the last match first: with ids 1, 2, 1 the key 1 gives the
    // third row.
    const auto found = std::ranges::find(rows.rbegin(), rows.rend(), key, field);
    return found == rows.rend() ? nullptr : &*found;
}

}  // namespace

GunConfig GunConfig::FromJson(const Json& table) {
    GunConfig config;
    config.items = RowsOf(table["items"], [](const Json& row) {
        // Filled by position: all fields but id are strings, so two swapped entries would compile
        // unnoticed.
        return GunCFG{IntOf(row["id"]),   TextOf(row["gun"]),    TextOf(row["bullet"]),  TextOf(row["net"]),
                      TextOf(row["kou"]), TextOf(row["baozha"]), TextOf(row["gunAudio"])};
    });
    return config;
}

std::string GunConfig::ToJson(const std::vector<GunCFG>& rows) {
    nlohmann::ordered_json table;
    for (const GunCFG& row : rows) {
        table["items"].push_back({{"id", row.id},
                                  {"gun", row.gun},
                                  {"bullet", row.bullet},
                                  {"net", row.net},
                                  {"kou", row.kou},
                                  {"baozha", row.baozha},
                                  {"gunAudio", row.gunAudio}});
    }
    return table.dump();
}

const GunCFG& GunConfig::Get(int id) {
    const GunConfig& table = Instance();
    if (const GunCFG* row = FindRow(table.items, &GunCFG::id, id)) return *row;
    // On an empty table the id logged as the replacement is the blank row's 0.
    Log::Warning("GunConfig no gun:{},replace with:{}", id, table.Fallback().id);
    return table.Fallback();
}

const GunCFG& GunConfig::GetByBullet(const std::string& name) {
    const GunConfig& table = Instance();
    if (const GunCFG* row = FindRow(table.items, &GunCFG::bullet, name)) return *row;
    Log::Warning("GunConfig no bullet:{},replace with:{}", name, table.Fallback().bullet);
    return table.Fallback();
}

}  // namespace tidehall
