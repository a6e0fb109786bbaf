/*
 * Opens the announcement window that belongs to an effect and sets the time at which it closes.
 * Only a level-up uses the position and the amount.
 */
#include "fish/ui/hud/fish_game_button_effects.h"

#include "framework/widgets/get_text.h"
#include "framework/windows/window_mgr.h"

namespace tidehall::FishGameButtonEffects {
namespace {

struct Announcement {
    const char* name;
    float seconds;
};

// By ButtonEffect.
constexpr Announcement kAnnouncements[] = {
    {"qianlizhuiji", 3},       {"wanlibingfeng", 3},      {"fengkuangbaoji", 1},       {"jisugongji", 3},
    {"shengjipaotaijinbi", 3}, {"lianxuqianlizhuiji", 3}, {"lianxufengkuangbaoji", 1},
};

}  // namespace

void Play(ButtonEffect effect, Vec3 position, int64_t amount) {
    // The index is not checked, so the table needs an entry for each ButtonEffect, in the order of
    // the enum.
    const auto [name, seconds] = kAnnouncements[static_cast<int>(effect)];
    const Handle<UIBase> window = WindowMgr::CreateUIByPath(std::string("ButtonEffects/") + name);
    if (!window) return;
    Delay(seconds, {window.Get(), &UIBase::Close});
    // The other announcements stay where their templates put them.
    if (effect != ButtonEffect::LevelUp) return;
    Node& node = window->GetNode();
    node.GetComponentInChildren<GetText>()->Money("+" + std::to_string(amount));
    // The height is tripled, so a y of 1.5 becomes 4.5, while the window keeps its own depth.
    node.SetWorldPosition({position.x, 3 * position.y, node.WorldPosition().z});
}

}  // namespace tidehall::FishGameButtonEffects
