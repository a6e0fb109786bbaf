// The fish table: the models of each kind and the paths they may take.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "fish/session/tables/built_in_table.h"
#include "fish/session/tables/fish_kind.h"

namespace tidehall {

// Several rows of one kind are variants of it.
struct FishData {
    static constexpr int kNoPath = -1;

    FishType id{};
    std::string FishName;
    std::string FishModel;
    // Empty for a fish that takes the path the server names.
    std::vector<int> paths;

    // Reseeds the shared generator, so that every client draws the same. kNoPath without paths.
    int RandomPath(int seed) const;
};

class FishConfig : public BuiltInTable<FishConfig> {
public:
    static constexpr std::string_view kPath = "buyuconfig/FishConfig";

    explicit FishConfig(const std::vector<FishData>& rows);
    static FishConfig FromJson(const Json& table);
    static std::string ToJson(const std::vector<FishData>& rows);

    // A kind without rows is logged; with `def` it gets those of the table's first kind. Otherwise null.
    const std::vector<FishData>* Get(FishType kind, bool def) const;
    // One of those rows. Reseeds the shared generator, so that every client draws the same.
    const FishData* Get(FishType kind, int ranSeed, bool def) const;

private:
    std::map<FishType, std::vector<FishData>> m_variants;
    FishType m_defFish{};
};

}  // namespace tidehall
