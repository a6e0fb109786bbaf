/*
 * Reads a model's hit spheres, picks its clips and voices by chance, and passes clip events on.
 * OnCreate wires every relay below the node to the one actionCall, which the user of the model
 * sets.
 */
#include "fish/session/fish/fish_info.h"

#include "base/random.h"
#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "fish/session/authoring/create_path.h"
#include "fish/session/fish/fish_body.h"
#include "fish/session/tables/fish_kind.h"
#include "framework/animation/animator_relays.h"

namespace tidehall {
namespace {

std::string AnyOf(const std::vector<std::string>& names) {
    return names.empty() ? std::string() : Random::Shared().Pick(names);
}

}  // namespace

bool ParseValue(std::string_view text, std::vector<HitSphere>& spheres) {
    spheres.clear();
    for (const std::string_view item : Split(text, ',')) {
        std::vector<float> numbers;
        // "12 0 30" becomes a sphere at (12, 0) with radius 30. An item without exactly three
        // numbers fails the whole text, though the spheres before it stay in the list.
        if (!ParseValue(item, numbers) || numbers.size() != 3) return false;
        spheres.push_back({{numbers[0], numbers[1]}, numbers[2]});
    }
    return true;
}

DEFINE_COMPONENT(FishInfo, Component, FishKind, FishName, paths, collders, body, animator, hangingPoint, catchMusic)

void FishInfo::OnCreate() {
    // An animator set in the template wins over the search, which may also find none.
    if (!animator) animator = GetNode().GetComponentInChildren<Animator>();
    for (const Handle<AnimatorAction>& relay : GetNode().GetComponentsInChildren<AnimatorAction>()) {
        // Looks up actionCall when the event arrives, so a pooled model can change users without
        // new wiring.
        relay->actionCall = {this, [this](const std::string& key) { actionCall(key); }};
    }
}

std::vector<std::string> FishInfo::GetAnis(std::string_view head) const {
    std::vector<std::string> names = animator ? animator->ClipNames() : std::vector<std::string>();
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(head); });
    return names;
}

std::string FishInfo::RandomAni(std::string_view head) const {
    return AnyOf(GetAnis(head));
}

std::string FishInfo::RandomCacthMusic() const {
    return AnyOf(catchMusic);
}

std::vector<int> FishInfo::GetPaths() const {
    std::vector<int> ids;
    for (const Handle<CreatePath>& path : paths) ids.push_back(path->id);
    return ids;
}

}  // namespace tidehall
