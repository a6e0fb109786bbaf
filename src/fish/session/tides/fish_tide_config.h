// The tide table: for each scene, the streams along which its fish are released.
#pragma once

#include <string>
#include <vector>

#include "fish/session/tables/built_in_table.h"
#include "fish/session/tables/fish_kind.h"

namespace tidehall {

// One stream of fish along one path.
struct FishTideItemCFG {
    // The stream's position in its scene.
    int id = 0;
    // FISHCOUNT serves every kind that has no stream of its own.
    FishType fishKind = FishType::FISHCOUNT;
    int path = 0;
    // Seconds from the tide's start to the first fish, and from each fish to the next.
    float delay = 0;
    float dur = 0;
};

struct FishTideCFG {
    SceneKind kind{};
    std::vector<FishTideItemCFG> items;
    // Seconds that the tide lingers after its last fish was released.
    float delayEnd = 0;

    // The streams over which fish of this kind are dealt.
    std::vector<const FishTideItemCFG*> Get(FishType fishKind) const;
};

class FishTideConfig : public BuiltInTable<FishTideConfig> {
public:
    static constexpr std::string_view kPath = "buyuconfig/FishTideConfig";

    // A scene that repeats a kind, or whose streams are not numbered from 0, is logged and left out.
    explicit FishTideConfig(std::vector<FishTideCFG> tides);
    static FishTideConfig FromJson(const Json& table);
    static std::string ToJson(const std::vector<FishTideCFG>& tides);

    // An unknown kind gets the first scene. Null only for an empty table.
    const FishTideCFG* Get(SceneKind kind) const;

private:
    const FishTideCFG* Find(SceneKind kind) const;

    std::vector<FishTideCFG> m_tides;
};

}  // namespace tidehall
