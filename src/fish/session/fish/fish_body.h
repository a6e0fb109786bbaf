// Draws a fish: its picture on a strip that bends as it swims, over its shadow on the sea floor.
// The node's units are pixels of the picture, with the nose towards +x.
#pragma once

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace tidehall {

class FishBody : public Drawable {
    COMPONENT(FishBody)

public:
    // Makes a pooled body fresh. The seed keeps the fish of a school out of step with one another.
    void Reset(int seed);
    void SetVisible(bool visible) { m_visible = visible; }
    void SetFrozen(bool frozen) { m_frozen = frozen; }
    // White for none.
    void SetRimColor(Color color) { m_rimColor = color; }

    // Bends the body into a turn of so many radians for each unit swum.
    void Steer(float curvature);
    // Where a point of the straight body lies during the turn.
    Vec2 Bent(Vec2 point) const { return {point.x, point.y + m_curvature * point.x * point.x / 2}; }
    float HalfLength() const { return m_sprite.Size().x * m_fit / 2; }

    void Draw(DrawList& list) override;

private:
    void OnUpdate() override;

    bool HasLimbs() const { return m_row != 0 || m_flap != 0; }
    // The height of the backbone, from the nose (0) to the tail (1).
    float Spine(float along) const;
    // Fills the columns of the mesh, nose first, and returns how many vertices that took.
    size_t Shape(std::span<Vertex> vertices) const;
    void DrawMesh(DrawList& list, std::span<Vertex> vertices, const Paint& paint, const Sprite& sprite,
                  Color color) const;
    void DrawDisc(DrawList& list, const Paint& paint, const Sprite& sprite, Color color) const;
    Mat4 Placement() const;

    Sprite m_sprite;
    // Larger than the picture by an even margin. A fish on a disc has the disc's shadow.
    Sprite m_shadow;
    // The turning disc under a fish king, and the scale at which the fish fits on it.
    Sprite m_disc;
    float m_fit = 1;

    // How the kind swims.
    int m_segments = 4;
    // Strokes a second.
    float m_rate = 1;
    // How far the tail swings, and how many waves the body holds. `headSway` is the head's share of the swing.
    float m_sway = 0;
    float m_waves = 0.6f;
    float m_headSway = 0.1f;
    // How far the limbs sweep back and forth, and by what share they fold in. `core` is the rigid share of the width.
    float m_row = 0;
    float m_flap = 0;
    float m_core = 0.4f;
    // The share by which the whole body stretches and gathers.
    float m_pulse = 0;
    // Keeps its head up whichever way it drifts, turning by `spin` degrees a second.
    bool m_upright = false;
    float m_spin = 0;

    // For clips: factors on the rate, the swing and the size, and the colour.
    float m_tempo = 1;
    float m_effort = 1;
    float m_swell = 1;
    Color m_color;

    Color m_rimColor;
    // In radians.
    float m_phase = 0;
    float m_turned = 0;
    float m_curvature = 0;
    bool m_visible = true;
    bool m_frozen = false;
};

}  // namespace tidehall
