// One reel of the fruit slot: a recycling list of symbols that runs from the end of its strip to the start.
#pragma once

#include <vector>

#include "engine/assets/sprite.h"
#include "engine/ui/list_view.h"
#include "net/protocol/games/fruit_slot.h"

namespace tidehall {

class Animator;
class Image;

// Empty for a kind that does not exist.
Sprite FruitIcon(int kind);

// One symbol on a reel.
class FruitsData : public ListItem<int> {
    COMPONENT(FruitsData)

public:
    void SetSelectAnim(bool isPlay);

private:
    void OnRenderer() override;

    Handle<Image> m_image;
    Handle<Animator> m_animtor;
};

class MinGameSGLBListRenderer : public Component {
    COMPONENT(MinGameSGLBListRenderer)

public:
    void Spin(const slot::Column& result, float delay, Callback<> onStop);
    // Runs the rest of this spin at double speed.
    void StopAnim() { m_timeScale = 2; }
    void Highlight(const slot::Column& hits);

    // What the three rows of the window show now, from the bottom.
    slot::Column Showing() const;

private:
    void OnStart() override;
    void OnUpdate() override;

    void ShowFrom(float row);

    Handle<ListView> m_list;

    std::vector<int> m_strip;
    bool m_spinning = false;
    float m_time = 0;
    float m_timeScale = 1;
    Callback<> m_onStop;
};

}  // namespace tidehall
