// The scene switch: a new sea floor, tide music, and the announced fish released in timed streams.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "fish/session/tides/fish_tide.h"
#include "fish/session/tides/fish_tide_config.h"

namespace tidehall {

struct CMD_S_SwitchScene;

class FishTideSpecial : public FishTide {
public:
    // `time` is the tide's age in seconds.
    FishTideSpecial(const CMD_S_SwitchScene& data, float time, FishWorld& world);
    // For a tide that is already under way. An id of 0 or less keeps a dead fish's place in its stream.
    FishTideSpecial(std::span<const int> ids, std::span<const FishType> types, SceneKind kind, FishWorld& world,
                    float time);

    TideType TType() const override { return TideType::Special; }
    void OnUpdate() override;

private:
    struct Announced {
        FishType type;
        int id;
    };

    // One stream of fish along one path.
    struct Creator {
        const FishTideItemCFG* cfg;
        double nextTime;
        std::vector<Announced> fishs{};
        size_t cur = 0;

        bool IsOver() const { return cur == fishs.size(); }
        void ReleaseDue(FishWorld& world);
    };

    void Deal(std::span<const int> ids, std::span<const FishType> types, SceneKind kind, float time);
    void ChangeBg(int seed);

    std::vector<Creator> m_creators;
    float m_delayEnd = 0;
    std::optional<double> m_endTime;
    std::string m_music;
};

// The floor that a tide brings: the drawn one, or the next if that is showing already.
int TideBackground(int drawn, int current);

}  // namespace tidehall
