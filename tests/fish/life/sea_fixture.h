// The fish scene with a world that only records what fish and tides ask of it.
#pragma once

#include <gmock/gmock.h>

#include "engine/scene_fixture.h"
#include "fish/session/fish/fish.h"
#include "fish/session/fish/fish_world.h"
#include "fish/session/paths/path_group.h"
#include "framework/widgets/progress_bar.h"

namespace tidehall {

// Along y = 320, one logic pixel a step from x = 100.
inline SinglePath StraightPath(int id, int points) {
    std::vector<Vec3> list;
    for (int i = 0; i < points; ++i) list.emplace_back(100 + i, 320, 0);
    return {.id = id, .PathPointList = std::make_shared<std::vector<Vec3>>(list)};
}

struct RecordingWorld final : FishWorld {
    void AddFish(FishStruct fish) override { added.push_back(std::move(fish)); }
    SeatMirror Mirror() const override { return mirror; }
    void AddFishShape(Fish&, const FCollider3D& circle) override { circles.push_back(circle); }
    void OnFishOver(Fish& fish) override { over.push_back(fish.ID()); }
    void QueueBanner(const std::string& name) override { banners.push_back(name); }
    void SendSealSkill() override { ++seals; }
    Handle<ProgressBar> TakeBloodBar(const std::string&, Node&) override { return bar; }
    void ReleaseBloodBar(const std::string& key, Handle<ProgressBar>) override { releasedBars.push_back(key); }
    void OnSnakeAppeared() override { ++snakes; }

    SeatMirror mirror;
    Handle<ProgressBar> bar;
    std::vector<FishStruct> added;
    std::vector<FCollider3D> circles;
    std::vector<int> over;
    std::vector<std::string> banners, releasedBars;
    int seals = 0;
    int snakes = 0;
};

class SeaTest : public SceneTest {
protected:
    // Each step takes one frame, and `world.circles` holds those of the last.
    void Step(Fish& fish, int steps = 1) {
        for (int i = 0; i < steps && !fish.Remove(); ++i) {
            world.circles.clear();
            Pass();
            fish.OnUpdate();
        }
    }

    std::unique_ptr<Fish> Spawn(FishType kind, int path = 0, int age = 0) {
        return Fish::CreatFish(Data2FishStruct(7, kind, path, 1, age, true), world);
    }

    RecordingWorld world;
};

}  // namespace tidehall
