/*
 * Lays a two-point line between the ends of a bolt and steps its texture through the rows by the
 * clock. The ends stay as ShowLightning last set them.
 */
#include "fish/ui/effects/lightning_uv_anim.h"

#include "engine/render/line_renderer.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(LightningUVAnim, Component, m_lineRender, m_fps, m_UnitLength, m_YCount)

void LightningUVAnim::ShowLightning(Vec2 start, Vec2 end) {
    constexpr float kShownHeight = 0.2f;
    m_lineRender->SetPosition(0, {start, 0});
    m_lineRender->SetPosition(1, {end, 0});
    // The picture repeats instead of stretching: a distance of 3 with an m_UnitLength of 1.5 shows
    // it twice.
    m_lineRender->SetTextureScale({glm::distance(start, end) / m_UnitLength, kShownHeight});
}

void LightningUVAnim::OnUpdate() {
    // At 30 steps a second and 4 rows, 0.2 seconds is step 6, so row 2 and an offset of 0.5.
    const auto row = static_cast<int64_t>(Time::Now() * m_fps) % m_YCount;
    m_lineRender->SetTextureOffset({0, static_cast<float>(row) / static_cast<float>(m_YCount)});
}

}  // namespace tidehall
