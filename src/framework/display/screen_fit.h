// Components that fit a node to screens whose shape is not that of the 1366 x 768 reference.
#pragma once

#include "engine/scene/component.h"

namespace tidehall {

enum class Suit_UIType { Background, Effect };

// What a scale is multiplied by. A background lies flat before the camera, so its z is the screen's vertical.
Vec3 SuitFactor(Suit_UIType type, Vec2 screen);

// Scales its node, or the node `target` below it, once, as it is created.
class Suit_UI : public Component {
    COMPONENT(Suit_UI)

private:
    void OnCreate() override;

    std::string m_target;
    Suit_UIType m_type = Suit_UIType::Background;
};

// Enlarges its node on screens that are taller than the reference, so that it still reaches the top and bottom.
class UIScreenAdapt : public Component {
    COMPONENT(UIScreenAdapt)

public:
    static float GetScale();

private:
    void OnStart() override;
};

// Makes the canvas on its node keep its width on screens narrower than 5:3, and its height on all others.
class UITest : public Component {
    COMPONENT(UITest)

private:
    void OnStart() override;
};

}  // namespace tidehall
