// Slides the phase banners across the screen, which its node covers.
#pragma once

#include <deque>
#include <vector>

#include "engine/scene/component.h"

namespace tidehall {

class UINiuniuWindow : public Component {
    COMPONENT(UINiuniuWindow)

public:
    // In from the left and out to the right, at once.
    void StartGameStateAnim(int banner);
    // Down from the top and up again, after those that are waiting.
    void StartGameStateAnimCar(int banner);

private:
    Routine Slide(Handle<Node> banner, Vec2 from, Vec2 rest, Vec2 to);
    Routine PlayQueue();
    // How far from the middle a banner is out of sight.
    Vec2 Reach(const Node& banner) const;

    std::vector<Handle<Node>> m_gameState;
    // The front is the one on screen.
    std::deque<int> m_miniCarQueue;
};

}  // namespace tidehall
