// Runs the real world offline, to try out the spawns and tides of the authoring scene.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"

namespace tidehall {

class CreatePath;
class FishGame;
class FishInfo;
class FishTideInfo;

// One line of fish to spawn.
struct CreatItemGS {
    // Empty for a tide's stream that takes any kind.
    Handle<FishInfo> f;
    Handle<CreatePath> p;
    int count = 1;
};

class GameSimulation : public Component {
    COMPONENT(GameSimulation)

public:
    GameSimulation();
    ~GameSimulation() override;

    // Makes the tables from the scene and puts them to use, so it must come before any fish. False after a fault.
    static bool StroeCfg(Node& authoringScene);

    // Replaces the lines with one of 50 fish for each stream of `fti`.
    void SetFishWithFishTide();
    // A line of several fish comes as a school.
    void AddFish();
    // The fish of all lines, as the tide `fti`.
    void AddFishTide();
    // Keeps the sea floor.
    void Clear();

    std::vector<CreatItemGS> CreatItems;
    Handle<FishTideInfo> fti;
    // Draws the paths of the lines.
    bool showPath = false;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

    std::unique_ptr<FishGame> m_game;
    // A tide reads the id 0 as a dead fish.
    int m_nextFishId = 1;
};

}  // namespace tidehall
