/*
 * Loads the tides, admits those that pass the checks, and finds the tide of a scene and the
 * streams of a fish kind. Lookups go from the exact match to broader substitutes, and come back
 * empty only when there is nothing to substitute. Results point into the stored tides and must not
 * outlive them. The numbering checked on entry lets FishTideSpecial use an item's id as an index.
 */
#include "fish/session/tides/fish_tide_config.h"

#include <nlohmann/json.hpp>

#include "base/log.h"

namespace tidehall {
namespace {

bool IsNumberedInOrder(const std::vector<FishTideItemCFG>& items) {
    // Compares each id with the item's offset in the vector: 0, 1, 2 passes and 1, 2, 3 fails at
    // once. The item must be taken by reference, since the address of a copy gives no offset.
    return std::all_of(items.begin(), items.end(), [&](const auto& item) { return item.id == &item - items.data(); });
}

FishTideItemCFG ReadItem(const Json& row) {
    return {IntOf(row["id"]), static_cast<FishType>(IntOf(row["fishKind"])), IntOf(row["path"]), FloatOf(row["delay"]),
            FloatOf(row["dur"])};
}

}  // namespace

std::vector<const FishTideItemCFG*> FishTideCFG::Get(FishType fishKind) const {
    std::vector<const FishTideItemCFG*> streams;
    const auto collect = [&](FishType wanted) {
        for (const FishTideItemCFG& item : items) {
            if (item.fishKind == wanted) streams.push_back(&item);
        }
        return !streams.empty();
    };
    // The second search runs only if the first added nothing, so a kind's own streams are not
    // mixed with those of FISHCOUNT.
    if (collect(fishKind) || collect(FishType::FISHCOUNT)) return streams;
    Log::Warning("{}NO FishTideItemCFG:{}", SceneKindName(kind), FishKindName(fishKind));
    if (!items.empty()) collect(items.front().fishKind);
    return streams;
}

FishTideConfig::FishTideConfig(std::vector<FishTideCFG> tides) {
    for (FishTideCFG& tide : tides) {
        // Find sees only the tides accepted so far, so one rejected for its numbering does not
        // block a later one of the same kind.
        if (Find(tide.kind)) {
            Log::Error("FishTideConfig has scene {} twice", static_cast<int>(tide.kind));
        } else if (!IsNumberedInOrder(tide.items)) {
            Log::Error("FishTideConfig misnumbers the items of scene {}", static_cast<int>(tide.kind));
        } else {
            m_tides.push_back(std::move(tide));
        }
    }
    if (m_tides.empty()) Log::Error("FishTideConfig no tides");
}

FishTideConfig FishTideConfig::FromJson(const Json& table) {
    return FishTideConfig(RowsOf(table["FishTides"], [](const Json& row) {
        return FishTideCFG{static_cast<SceneKind>(IntOf(row["kind"])), RowsOf(row["items"], ReadItem),
                           FloatOf(row["delayEnd"])};
    }));
}

std::string FishTideConfig::ToJson(const std::vector<FishTideCFG>& tides) {
    nlohmann::ordered_json table;
    for (const FishTideCFG& tide : tides) {
        // Stays JSON null, not an empty array, for a tide without items.
        nlohmann::ordered_json items;
        for (const FishTideItemCFG& item : tide.items) {
            items.push_back({{"id", item.id},
                             {"fishKind", item.fishKind},
                             {"path", item.path},
                             {"delay", item.delay},
                             {"dur", item.dur}});
        }
        table["FishTides"].push_back({{"kind", tide.kind}, {"items", items}, {"delayEnd", tide.delayEnd}});
    }
    return table.dump();
}

const FishTideCFG* FishTideConfig::Find(SceneKind kind) const {
    const auto found =
        std::find_if(m_tides.begin(), m_tides.end(), [&](const auto& tide) { return tide.kind == kind; });
    return found == m_tides.end() ? nullptr : &*found;
}

const FishTideCFG* FishTideConfig::Get(SceneKind kind) const {
    if (const FishTideCFG* tide = Find(kind)) return tide;
    Log::Info("NO FishTideCFG:{}", SceneKindName(kind));
    return m_tides.empty() ? nullptr : &m_tides.front();
}

}  // namespace tidehall
