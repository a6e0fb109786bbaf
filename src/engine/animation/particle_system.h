// Small sprites that are born, move and fade by themselves. Showing the node starts it afresh.
//
//   <ParticleSystem sprite="Common/spark" blend="additive" burst="20" life="0.4 0.8" speed="100 300" startSize="20
//   40"/>
//
// A pair is a range from which each particle draws, and lengths are in the node's units. Particles are born anywhere
// in the node's box, and up to `radius` from there.
#pragma once

#include <vector>

#include "base/random.h"
#include "engine/animation/curve.h"
#include "engine/render/material.h"

namespace tidehall {

class ParticleSystem : public Renderer {
    COMPONENT(ParticleSystem)

public:
    // Starts emitting from the beginning; particles already out live on.
    void Play();
    void Stop() { m_emitting = false; }
    void Clear() { m_particles.clear(); }
    void Emit(int count);
    bool IsPlaying() const { return m_emitting || !m_particles.empty(); }

    void Draw(DrawList& list) override;

private:
    struct Particle {
        Vec2 position, velocity;
        Color color;
        float age = 0, life = 0, size = 0, angle = 0, spin = 0;
    };

    void OnEnable() override;
    void OnUpdate() override;

    void Advance(float step);
    void EmitDue(float step);
    float Within(Vec2 range) { return m_random.Range(range.x, range.y); }
    // What one of the node's units measures where the particles live.
    float Unit() const;

    // How many: `burst` at once after `delay`, and `rate` a second for `duration` seconds (0: for ever).
    int m_burst = 0;
    float m_rate = 0;
    float m_delay = 0;
    float m_duration = 0;
    bool m_autoPlay = true;
    // Begins as if it had been running for a while.
    bool m_prewarm = false;
    // Particles stay behind when the node moves, as a trail does.
    bool m_trail = false;

    float m_radius = 0;
    Vec2 m_life{1};
    Vec2 m_speed{0};
    // Degrees; 90 is up.
    Vec2 m_direction{0, 360};
    Vec2 m_gravity{0};
    // The fraction of its speed that a particle loses in a second, compounded.
    float m_drag = 0;
    Vec2 m_startSize{32};
    Vec2 m_startAngle{0};
    Vec2 m_spin{0};
    // Points the sprite's right side along the motion.
    bool m_alongMotion = false;
    // Turns a second about the upright axis, as a tossed coin does.
    float m_flip = 0;
    // Each particle takes one of these, times the renderer's colour.
    std::vector<Color> m_colors;
    // Over a particle's life, from 0 to 1.
    Curve m_sizeCurve{{{0, 1}}};
    Curve m_alphaCurve{{{0, 1}, {0.6f, 1}, {1, 0}}};

    std::vector<Particle> m_particles;
    // Its own, so that decoration does not disturb the game's draws.
    Random m_random{Random::Shared().Next()};
    bool m_emitting = false;
    bool m_burstDue = false;
    float m_clock = 0;
    float m_owed = 0;
};

}  // namespace tidehall
