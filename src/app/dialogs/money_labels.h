// Texts that show the player's gold or diamonds and follow every change: <Text script="GoldLabel"/>.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

class GoldLabel : public Component {
    COMPONENT(GoldLabel)

private:
    void OnCreate() override;
    void Show();
};

class DiamondLabel : public Component {
    COMPONENT(DiamondLabel)

private:
    void OnCreate() override;
    void Show();
};

}  // namespace tidehall
