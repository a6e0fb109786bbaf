// The fish that have blood, shown on a bar that follows them.
#pragma once

#include <string>

#include "fish/session/fish/fish.h"

namespace tidehall {

class ProgressBar;

class SnakeFish : public Fish {
public:
    void SetBlood(int cur, int total) override;

private:
    void OnSpawned(const FishStruct& data) override;
    void OnFishOver() override;
    void OnRelease() override;
    void ReleaseBar();

    Handle<ProgressBar> m_bar;
    // Empty once the bar has been given back.
    std::string m_hudKey;
};

// Swims on through a tide.
class SnakeFishKing : public SnakeFish {
private:
    bool HasState(FishState state) const override { return state != FishState::FishTide && state != FishState::Leave; }
};

}  // namespace tidehall
