// What fish and tides ask of the world they live in.
#pragma once

#include <string>

#include "base/handle.h"
#include "fish/session/fish/f_collider.h"
#include "fish/session/fish/fish_struct.h"

namespace tidehall {

class Fish;
class Node;
class ProgressBar;

class FishWorld {
public:
    // Queues the fish if it CanSpawn.
    virtual void AddFish(FishStruct fish) = 0;
    virtual SeatMirror Mirror() const = 0;
    // Enters one hit circle into this step's grid. It lies in the fish and stays good until the fish's next step.
    virtual void AddFishShape(Fish& fish, const FCollider3D& circle) = 0;
    // The fish has left the screen alive: the moment Leave.
    virtual void OnFishOver(Fish& fish) = 0;
    // Queues a full-screen banner.
    virtual void QueueBanner(const std::string& name) = 0;
    virtual void SendSealSkill() = 0;

    // A blood bar that follows the node on screen; nothing in a world without a HUD.
    virtual Handle<ProgressBar> TakeBloodBar(const std::string& hudKey, Node& hangingPoint) = 0;
    virtual void ReleaseBloodBar(const std::string& hudKey, Handle<ProgressBar> bar) = 0;
    virtual void OnSnakeAppeared() = 0;

protected:
    ~FishWorld() = default;
};

}  // namespace tidehall
