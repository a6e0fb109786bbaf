// The top of every fish model: its kind, hit spheres, animator and voices.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "net/protocol/records/fish_types.h"

namespace tidehall {

class Animator;
class CreatePath;
class FishBody;

// In the model's own units. In a template: "x y radius", separated by commas.
struct HitSphere {
    Vec2 centre{0};
    float radius = 0;
};
bool ParseValue(std::string_view text, std::vector<HitSphere>& spheres);

class FishInfo : public Component {
    COMPONENT(FishInfo)

public:
    // The clips whose names begin with `head`, and one of them by chance. Empty when there is none.
    std::vector<std::string> GetAnis(std::string_view head) const;
    std::string RandomAni(std::string_view head) const;
    // Empty for a fish without a voice.
    std::string RandomCacthMusic() const;
    int CatchMusicCount() const { return static_cast<int>(catchMusic.size()); }
    std::vector<int> GetPaths() const;

    FishType FishKind{};
    std::string FishName;
    // Only in the authoring scene.
    std::vector<Handle<CreatePath>> paths;
    std::vector<HitSphere> collders;
    Handle<FishBody> body;
    // May be empty.
    Handle<Animator> animator;
    // The first carries a snake's blood bar.
    std::vector<Handle<Node>> hangingPoint;
    std::vector<std::string> catchMusic;
    // Gets the keys of the events in the model's clips.
    Callback<const std::string&> actionCall;

private:
    void OnCreate() override;
};

}  // namespace tidehall
