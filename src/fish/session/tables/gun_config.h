// The table of cannon skins: the templates and sounds of each.
#pragma once

#include <string>
#include <vector>

#include "fish/session/tables/built_in_table.h"

namespace tidehall {

struct GunCFG {
    static constexpr const char* kGunFolder = "Games/Fish3D/Pao/";
    static constexpr const char* kBulletFolder = "Games/Fish3D/Bullet/";

    int id = 0;
    // In kGunFolder.
    std::string gun;
    // These three in kBulletFolder; `kou` is the muzzle flash.
    std::string bullet;
    std::string net;
    std::string kou;
    // The sounds of a hit and of a shot.
    std::string baozha;
    std::string gunAudio;
};

class GunConfig : public BuiltInTable<GunConfig> {
public:
    static constexpr std::string_view kPath = "buyuconfig/GunConfig";
    static GunConfig FromJson(const Json& table);
    static std::string ToJson(const std::vector<GunCFG>& rows);

    // What has no row is logged and gets the first.
    static const GunCFG& Get(int id);
    static const GunCFG& GetByBullet(const std::string& name);
    static const std::string& GetGun(int id) { return Get(id).gun; }
    static const std::string& GetBullet(int id) { return Get(id).bullet; }
    static const std::string& GetNet(int id) { return Get(id).net; }

    std::vector<GunCFG> items;

private:
    const GunCFG& Fallback() const { return items.empty() ? m_blank : items.front(); }

    GunCFG m_blank;
};

}  // namespace tidehall
