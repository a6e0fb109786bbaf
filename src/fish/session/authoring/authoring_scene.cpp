/*
 * Turns an authoring scene into the texts of its export files. It finds the five stores, runs them
 * in order and hands back either every file or none, so a half-made set never reaches the caller.
 * The stores share state through the path components, whose ids and times are filled in by the
 * path store.
 */
#include "fish/session/authoring/authoring_scene.h"

#include "base/baked_layout.h"
#include "base/log.h"
#include "fish/session/authoring/product_fish_tide.h"
#include "fish/session/authoring/store_fish_config.h"
#include "fish/session/authoring/store_gun_cfg.h"
#include "fish/session/authoring/store_path.h"
#include "fish/session/authoring/store_sever_cfg.h"
#include "fish/session/paths/path_group.h"

namespace tidehall {

std::vector<ExportedFile> ExportFishTables(Node& scene) {
    const auto pathStore = scene.GetComponentInChildren<StorePath>();
    const auto fishStore = scene.GetComponentInChildren<StoreFishConfig>();
    const auto tideStore = scene.GetComponentInChildren<ProductFishTide>();
    const auto serverStore = scene.GetComponentInChildren<StoreSeverCfg>();
    const auto gunStore = scene.GetComponentInChildren<StoreGunCfg>();
    if (!pathStore || !fishStore || !tideStore || !serverStore || !gunStore) {
        Log::Error("{} needs a StorePath, a StoreFishConfig, a ProductFishTide, a StoreSeverCfg and a StoreGunCfg",
                   scene.Name());
        return {};
    }
    // The paths come first, since storing them gives them the ids that all the rest refer to.
    const std::vector<SinglePath> paths = pathStore->Do();
    const std::vector<FishData> fish = fishStore->Do();
    const std::vector<FishTideCFG> tides = tideStore->Do();
    const std::vector<GunCFG> guns = gunStore->Do();
    if (paths.empty() || fish.empty()) Log::Error("{} has no paths or no fish", scene.Name());
    // Baking logs a faulty path but still returns its row, so the point count is what stops the
    // export.
    const bool hasBadPath = std::any_of(paths.begin(), paths.end(), [](const auto& path) { return path.Count() < 2; });
    // Only missing paths and fish are logged above, because the tide and gun stores log their own
    // empty results.
    if (paths.empty() || fish.empty() || tides.empty() || guns.empty() || hasBadPath) return {};

    const auto file = [](std::string_view table) { return fmt::format("{}{}.json", baked::kResourceFolder, table); };
    // The server's text reads ids and times from the path components, so it too must be made after
    // pathStore->Do(). Its kFile is already a whole path, while the other names get the folder and
    // ".json".
    return {{file(PathGroup::kPath), PathGroup::ToJson(paths)},
            {file(FishConfig::kPath), FishConfig::ToJson(fish)},
            {file(FishTideConfig::kPath), FishTideConfig::ToJson(tides)},
            {StoreSeverCfg::kFile, serverStore->Do()},
            {file(GunConfig::kPath), GunConfig::ToJson(guns)}};
}

}  // namespace tidehall
