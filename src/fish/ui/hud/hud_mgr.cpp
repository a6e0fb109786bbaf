/*
 * Ties HUD nodes to fish through one map, m_itemDic, whose entries hold a target and the node that
 * follows it. Markers are entered under the player's id and blood bars under the caller's key, so
 * the two must not coincide. Each late update moves the followers; Remove drops an entry and hides
 * its follower.
 */
#include "fish/ui/hud/hud_mgr.h"

#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "fish/session/players/fish_player.h"
#include "framework/widgets/progress_bar.h"

namespace tidehall {

DEFINE_COMPONENT(HUDMgr, Component, m_aimImages, m_sheBlood)

HUDMgr::HUDMgr() : m_snakeBloods([this] { return m_sheBlood->Clone(GetNode()).GetComponent<ProgressBar>(); }) {}

// A marker counts as taken while an entry holds it, even if it is hidden for want of a target. The
// list must hold at least the own player's marker.
Handle<Node> HUDMgr::UseFreeAimImage(bool isOwn) const {
    if (isOwn) return m_aimImages.front();
    const auto free = std::find_if(m_aimImages.begin() + 1, m_aimImages.end(), [this](const Handle<Node>& marker) {
        return std::ranges::none_of(m_itemDic, [&](const auto& entry) { return entry.second.follow == marker; });
    });
    return free == m_aimImages.end() ? nullptr : *free;
}

void HUDMgr::SetLockMarker(const FishPlayer& player, Node* target) {
    Item& item = m_itemDic[std::to_string(player.Id())];
    // A player who got no marker tries again at the next call.
    if (!item.follow) item.follow = UseFreeAimImage(player.IsSelf());
    item.target = target;
    if (item.follow) item.follow->SetActive(target != nullptr);
}

void HUDMgr::ReleasAimImage(const FishPlayer& player) {
    Remove(std::to_string(player.Id()));
}

Handle<ProgressBar> HUDMgr::GetSnakeBlood(const std::string& key, Node& hangingPoint) {
    const Handle<ProgressBar> bar = m_snakeBloods.Get();
    // An existing entry is kept: a second bar for the same key stays hidden and follows nothing.
    bar->SetActive(m_itemDic.emplace(key, Item{hangingPoint, bar->GetNode()}).second);
    return bar;
}

void HUDMgr::ReleasSnakeBlood(const std::string& key, const Handle<ProgressBar>& bar) {
    Remove(key);
    // The bar goes back even if Clear has already dropped its entry, as Remove ignores an unknown
    // key.
    if (bar) m_snakeBloods.Add(bar);
}

void HUDMgr::Remove(const std::string& key) {
    const auto entry = m_itemDic.extract(key);
    if (entry && entry.mapped().follow) entry.mapped().follow->SetActive(false);
}

// Hides the followers but returns no bar to the pool; that is left to ReleasSnakeBlood.
void HUDMgr::Clear() {
    while (!m_itemDic.empty()) Remove(std::string(m_itemDic.begin()->first));
}

void HUDMgr::OnLateUpdate() {
    constexpr Vec2 kOutOfSight{100000, 0};
    for (const auto& [key, item] : m_itemDic) {
        if (!item.target || !item.follow) continue;
        // Target and follower may be drawn by different cameras, so the place goes through screen
        // coordinates.
        const Vec3 onScreen = Camera::For(*item.target)->WorldToScreen(item.target->WorldPosition());
        // A fish that is not on its path is parked behind the camera.
        const Vec2 place = onScreen.z < 0 ? kOutOfSight : Vec2(Camera::For(*item.follow)->ScreenToWorld(onScreen));
        item.follow->SetWorldPosition({place, item.follow->WorldPosition().z});
    }
}

}  // namespace tidehall
