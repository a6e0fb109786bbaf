#include "engine/render/sprite_renderer.h"

#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(SpriteRenderer, Renderer, m_pixelsPerUnit)

Rect SpriteRenderer::Bounds() const {
    Vec2 size = GetNode().Size();
    if (size == Vec2(0)) size = GetSprite().Size() / m_pixelsPerUnit;
    return {-size * GetSprite().Pivot(), size * (1.f - GetSprite().Pivot())};
}

void SpriteRenderer::Draw(DrawList& list) {
    constexpr Vec4 kWholeSprite{0, 1, 1, 0};
    DrawQuad(list, MakeQuad(Bounds(), kWholeSprite, {}));
}

}  // namespace tidehall
