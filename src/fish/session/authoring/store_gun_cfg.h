// Makes the table of cannon skins from the descriptors below it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fish/session/tables/gun_config.h"

namespace tidehall {

// One skin, by the names of its templates and clips.
class GunInfo : public Component {
    COMPONENT(GunInfo)

public:
    int id = 0;
    std::string gun, bullet, net, paokou;
    std::string baozha, gunAudio;
};

class StoreGunCfg : public Component {
    COMPONENT(StoreGunCfg)

public:
    // Empty, and logged, if there is no skin or one names a template that does not exist.
    std::vector<GunCFG> Do() const;
};

}  // namespace tidehall
