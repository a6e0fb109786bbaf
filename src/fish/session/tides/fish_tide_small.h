// A school: the fish of one spawn message, entering as a line or as a cluster.
#pragma once

#include <span>
#include <vector>

#include "fish/session/fish/fish_struct.h"
#include "fish/session/tides/fish_tide.h"

namespace tidehall {

struct CMD_S_FishTrace_3DRP;

class FishTideSmall : public FishTide {
public:
    // `time` is the message's age in seconds.
    FishTideSmall(std::span<const CMD_S_FishTrace_3DRP> spawns, float time, FishWorld& world);

    TideType TType() const override { return TideType::Small; }
    void OnUpdate() override;

private:
    std::vector<FishStruct> m_fishs;
    size_t m_next = 0;
    bool m_isLine = false;
    double m_nextInLineAt;
};

}  // namespace tidehall
