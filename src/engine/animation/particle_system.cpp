/*
 * Simulates and draws sprite particles on the CPU. Play resets the emission clock, then each
 * update runs Advance, which moves the living particles, lets EmitDue add new ones and removes the
 * expired. Draw turns what is left into quads. With m_trail set, positions, velocities and sizes
 * are converted to world space at birth; otherwise they stay in the node's space.
 */
#include "engine/animation/particle_system.h"

#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr size_t kMostParticles = 500;
constexpr float kPrewarmStep = 0.1f;

Vec2 Direction(float degrees) {
    return {std::cos(degrees * kDegToRad), std::sin(degrees * kDegToRad)};
}

}  // namespace

DEFINE_COMPONENT(ParticleSystem, Renderer, m_burst, m_rate, m_delay, m_duration, m_autoPlay, m_prewarm, m_trail,
                 m_radius, m_life, m_speed, m_direction, m_gravity, m_drag, m_startSize, m_startAngle, m_spin,
                 m_alongMotion, m_flip, m_colors, m_sizeCurve, m_alphaCurve)

void ParticleSystem::OnEnable() {
    Clear();
    Stop();
    if (m_autoPlay) Play();
}

void ParticleSystem::Play() {
    m_emitting = m_burstDue = true;
    m_clock = -m_delay;
    m_owed = 0;
    // Prewarming simulates one longest life in coarse steps: a life of up to 0.8 takes 8 steps.
    // The delay is counted within them.
    for (float ahead = 0; m_prewarm && ahead < m_life.y; ahead += kPrewarmStep) Advance(kPrewarmStep);
}

void ParticleSystem::OnUpdate() {
    // Living particles keep this going after Stop, so they finish their lives.
    if (IsPlaying()) Advance(Time::Delta());
}

float ParticleSystem::Unit() const {
    return m_trail ? glm::length(Vec3(GetNode().WorldMatrix()[0])) : 1;
}

void ParticleSystem::Emit(int count) {
    const Node& node = GetNode();
    const Rect box = node.LocalRect();
    // Whatever exceeds the limit is dropped, not postponed.
    for (; count > 0 && m_particles.size() < kMostParticles; --count) {
        Particle particle;
        const Vec2 heading = Direction(Within(m_direction));
        particle.position.x = Within({box.min.x, box.max.x});
        particle.position.y = Within({box.min.y, box.max.y});
        // The square root spreads births evenly over the disc's area: a draw of 0.25 lands at half
        // the radius, which encloses a quarter of the area.
        particle.position += heading * m_radius * std::sqrt(m_random.Value());
        particle.velocity = heading * Within(m_speed);
        if (m_trail) {
            particle.position = node.LocalToWorld({particle.position, 0});
            // The last 0 keeps the node's translation out of the velocity.
            particle.velocity = node.WorldMatrix() * Vec4(particle.velocity, 0, 0);
        }
        particle.life = Within(m_life);
        particle.size = Within(m_startSize) * Unit();
        particle.angle = Within(m_startAngle);
        particle.spin = Within(m_spin);
        if (!m_colors.empty()) particle.color = m_random.Pick(m_colors);
        m_particles.push_back(particle);
    }
}

void ParticleSystem::EmitDue(float step) {
    m_clock += step;
    if (m_clock < 0) return;
    if (std::exchange(m_burstDue, false)) Emit(m_burst);
    // The fraction is carried over: at 10 a second, a step of 0.25 owes 2.5, emits 2, and the next
    // one emits 3.
    m_owed += m_rate * step;
    Emit(static_cast<int>(m_owed));
    m_owed -= std::floor(m_owed);
    // Without a rate, emission ends right after the burst.
    if (m_rate <= 0 || (m_duration > 0 && m_clock >= m_duration)) Stop();
}

void ParticleSystem::Advance(float step) {
    const Vec2 pull = m_gravity * Unit() * step;
    // An exponential makes the loss independent of the frame rate: two half steps multiply to one
    // whole step.
    const float kept = std::exp(-m_drag * step);
    for (Particle& particle : m_particles) {
        particle.age += step;
        particle.velocity = particle.velocity * kept + pull;
        particle.position += particle.velocity * step;
        particle.angle += particle.spin * step;
    }
    // Emitting after the loop leaves newborn particles at age 0 for this step.
    if (m_emitting) EmitDue(step);
    std::erase_if(m_particles, [](const Particle& particle) { return particle.age >= particle.life; });
}

void ParticleSystem::Draw(DrawList& list) {
    const Sprite& sprite = GetSprite();
    if (!sprite || m_particles.empty()) return;
    if (m_trail) list.UseWorldSpace();
    const Paint paint = GetPaint();
    const Color tint = TintedColor();
    // Size is the width: a 64 by 32 sprite at size 40 is drawn 20 high.
    const float aspect = sprite.Size().y / sprite.Size().x;

    for (const Particle& particle : m_particles) {
        const float t = particle.age / particle.life;
        const float half = particle.size * m_sizeCurve.Evaluate(t) / 2;
        // The cosine narrows and mirrors the sprite as it turns. Adding the particle's life to the
        // phase keeps particles from turning in step.
        const float halfWidth =
            m_flip == 0 ? half : half * std::cos((particle.age * m_flip + particle.life * 7) * 2 * kPi);
        const Vec2 right = m_alongMotion ? Normalized(particle.velocity) : Direction(particle.angle);
        Color color = tint * particle.color;
        color.a *= m_alphaCurve.Evaluate(t);

        Quad quad = MakeQuad({{-halfWidth, -half * aspect}, {halfWidth, half * aspect}}, sprite.Uv(), color);
        for (Vertex& corner : quad) {
            corner.position = {
                particle.position + right * corner.position.x + Vec2(-right.y, right.x) * corner.position.y, 0};
        }
        list.AddQuad(paint, quad);
    }
}

}  // namespace tidehall
