// Keeps the HUD's aim markers and blood bars over the fish that they belong to.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/core/object_pool.h"

namespace tidehall {

class FishPlayer;
class ProgressBar;

class HUDMgr : public Component {
    COMPONENT(HUDMgr)

public:
    HUDMgr();

    // The marker is hidden while the target is null. A player for whom no marker is free gets none.
    void SetLockMarker(const FishPlayer& player, Node* target);
    void ReleasAimImage(const FishPlayer& player);
    Handle<ProgressBar> GetSnakeBlood(const std::string& key, Node& hangingPoint);
    void ReleasSnakeBlood(const std::string& key, const Handle<ProgressBar>& bar);
    // Nothing is followed any more.
    void Clear();

private:
    struct Item {
        Handle<Node> target, follow;
    };

    void OnLateUpdate() override;
    Handle<Node> UseFreeAimImage(bool isOwn) const;
    void Remove(const std::string& key);

    // The first is the own player's.
    std::vector<Handle<Node>> m_aimImages;
    Handle<Node> m_sheBlood;

    std::map<std::string, Item> m_itemDic;
    ObjectPool<Handle<ProgressBar>> m_snakeBloods;
};

}  // namespace tidehall
