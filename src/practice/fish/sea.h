// The fish that are alive at one table. The sea keeps a clock of its own, which stands still while it is frozen.
#pragma once

#include <map>
#include <optional>

#include "practice/fish/fish_table.h"

namespace tidehall::practice {

struct SeaFish {
    int id = 0;
    FishType kind{};
    int path = 0;
    int blood = 0;
    // All on the sea's clock. The server has no geometry, so when a fish is in plain view is an estimate.
    double bornAt = 0;
    double inViewFrom = 0;
    double inViewUntil = 0;
    double goneAt = 0;
    // Its place in the running tide.
    std::optional<uint32_t> tideNumber;
};

class Sea : public Owner {
public:
    static constexpr int kTides = static_cast<int>(SceneKind::SCENE_KIND_COUNT);

    explicit Sea(FishTable& table);

    double Now() const;

    // Null for a fish that was caught or has left.
    SeaFish* Find(int id);
    void Remove(int id) { m_fish.erase(id); }
    std::vector<const SeaFish*> InView() const;

    // One fish, or a school, that enters `age` seconds ago. Without a path it takes any that suits it.
    // Returns the first one's id; 0 when the chart has no path for it.
    int Spawn(FishType kind, int count = 1, std::optional<int> path = {}, double age = 0);
    void Summon(FishType kind, const Player& summoner);

    // Sweeps the sea empty, but for a snake king.
    void StartTide(SceneKind kind);
    // 0 outside a tide.
    double TideSecondsLeft() const;

    // 0 seconds thaw it.
    void Freeze(uint32_t seconds);

private:
    struct Tide {
        SceneKind kind;
        double startedAt;
        double endsAt;
    };

    SeaFish& Add(FishType kind, int path, double bornAt);
    std::optional<int> AnyPath(FishType kind) const;
    void Tidy();
    void Describe(CMD_S_GameStatus& status) const;

    FishTable& m_table;
    std::map<int, SeaFish> m_fish;
    int m_lastId = 0;
    std::optional<Tide> m_tide;

    double m_clockStart;
    std::optional<double> m_frozenAt;
    Owner m_thaw;
};

}  // namespace tidehall::practice
