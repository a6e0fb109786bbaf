/*
 * Turns each active tide layout into a row of the tide table. Convert checks a single layout and
 * gives nothing if it is faulty, and Do gathers the results in scene order.
 */
#include "fish/session/authoring/product_fish_tide.h"

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "fish/session/authoring/authoring_scene.h"
#include "fish/session/authoring/create_path.h"
#include "fish/session/authoring/fish_tide_info.h"

namespace tidehall {
namespace {

std::optional<FishTideCFG> Convert(const FishTideInfo& layout) {
    FishTideCFG tide{.kind = layout.kind, .delayEnd = layout.delayEnd};
    for (const FishTideItem* item : layout.Items()) {
        if (!item->path) {
            Log::Error("FishTideInfo:{}Item no path", layout.GetNode().Name());
            return std::nullopt;
        }
        // A stream's number is its place in the list, counted from 0. The path's id is copied now,
        // so later renumbering would not reach the row.
        tide.items.push_back(
            {static_cast<int>(tide.items.size()), item->Kind(), item->path->id, item->delay, item->dur});
    }
    if (!tide.items.empty()) return tide;
    Log::Error("FishTideInfo No Item:{}", layout.GetNode().Name());
    return std::nullopt;
}

}  // namespace

DEFINE_COMPONENT(ProductFishTide, Component)

std::vector<FishTideCFG> ProductFishTide::Do() const {
    std::vector<FishTideCFG> tides;
    for (const FishTideInfo* layout : CollectActive<FishTideInfo>(GetNode())) {
        std::optional<FishTideCFG> tide = Convert(*layout);
        // One faulty layout empties the whole table, which makes ExportFishTables give up instead
        // of writing the tides without it.
        if (!tide) return {};
        tides.push_back(std::move(*tide));
    }
    if (tides.empty()) {
        Log::Error("没有鱼潮设置");
    } else {
        Log::Info("store FishTideConfig done");
    }
    return tides;
}

}  // namespace tidehall
