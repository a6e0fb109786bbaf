// The base of what the UI draws in a node's box.
#pragma once

#include "engine/render/drawable.h"

namespace tidehall {

class Graphic : public Drawable {
    COMPONENT(Graphic)

public:
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    float Alpha() const { return m_color.a; }
    void SetAlpha(float alpha) { m_color.a = alpha; }
    bool IsGrey() const { return m_grey; }
    void SetGrey(bool grey) { m_grey = grey; }

    // A blocking graphic takes the touches on it, even while transparent; others let them through.
    bool IsBlocking() const { return m_blocking; }
    void SetBlocking(bool blocking) { m_blocking = blocking; }
    // Whether it reaches over the whole screen, whatever its node's box.
    virtual bool CoversScreen() const { return false; }

private:
    Color m_color;
    bool m_grey = false;
    bool m_blocking = false;
};

// A veil of its colour over the whole screen that takes all touches. It ignores its node's place and scale, so it stays
// still inside a panel that grows.
class Backdrop : public Graphic {
    COMPONENT(Backdrop)

public:
    Backdrop() { SetBlocking(true); }

    bool CoversScreen() const override { return true; }
    void Draw(DrawList& list) override;
};

}  // namespace tidehall
