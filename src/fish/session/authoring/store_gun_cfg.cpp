/*
 * Makes the table of cannon skins, checking first that the templates each skin names exist. The
 * first skin that fails empties the table, which stops the export.
 */
#include "fish/session/authoring/store_gun_cfg.h"

#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/scene/templates.h"
#include "fish/session/authoring/authoring_scene.h"

namespace tidehall {
namespace {

bool HasTemplates(const GunInfo& skin) {
    const std::string shots = GunCFG::kBulletFolder;
    // The gun has a folder of its own, and the other three share the bullet folder. The names in
    // baozha and gunAudio are taken as given.
    for (const auto& path :
         {GunCFG::kGunFolder + skin.gun, shots + skin.bullet, shots + skin.net, shots + skin.paokou}) {
        if (Templates::Instance().Exists(path)) continue;
        Log::Error("GunInfo {} has no template {}", skin.id, path);
        return false;
    }
    return true;
}

}  // namespace

DEFINE_COMPONENT(GunInfo, Component, id, gun, bullet, net, paokou, baozha, gunAudio)
DEFINE_COMPONENT(StoreGunCfg, Component)

std::vector<GunCFG> StoreGunCfg::Do() const {
    std::vector<GunCFG> rows;
    for (const GunInfo* skin : CollectActive<GunInfo>(GetNode())) {
        if (!HasTemplates(*skin)) return {};
        rows.push_back({skin->id, skin->gun, skin->bullet, skin->net, skin->paokou, skin->baozha, skin->gunAudio});
    }
    if (rows.empty()) Log::Error("{} has no GunInfo", GetNode().Name());
    return rows;
}

}  // namespace tidehall
