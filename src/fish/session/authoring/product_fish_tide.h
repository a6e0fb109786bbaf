// Makes the tide table from the tide layouts below it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "fish/session/tides/fish_tide_config.h"

namespace tidehall {

class ProductFishTide : public Component {
    COMPONENT(ProductFishTide)

public:
    // The path ids are those that StorePath last gave. Empty, and logged, if any layout has a fault.
    std::vector<FishTideCFG> Do() const;
};

}  // namespace tidehall
