/*
 * Registers a worker for each entry of kSets; the workers share their folders and server address
 * and differ in key and version file.
 */
#include "app/update/res_hot_config.h"

#include "app/update/res_hot_mgr.h"
#include "engine/assets/assets.h"
#include "framework/utils/versions.h"

namespace tidehall {

void ResHotConfig::Init() {
    const Assets& assets = Assets::Instance();
    // A repeated call brings back removed workers but does not give new paths to those that exist.
    for (const ArchiveSet& set : kSets) {
        ResHotMgr::Instance().AddUpdateThread(set.key, {.versionFile = std::string(set.versionFile),
                                                        .builtInFolder = assets.BuiltInArchiveFolder(),
                                                        .downloadFolder = assets.DownloadFolder(),
                                                        .serverUrl = GameUtils::GetHotSeverURL()});
    }
}

}  // namespace tidehall
