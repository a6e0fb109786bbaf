// Makes the fish table from the fish models below it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fish/session/tables/fish_config.h"

namespace tidehall {

class StoreFishConfig : public Component {
    COMPONENT(StoreFishConfig)

public:
    // The path ids are those that StorePath last gave.
    std::vector<FishData> Do() const;
};

}  // namespace tidehall
