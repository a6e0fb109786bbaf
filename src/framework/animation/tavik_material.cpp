/*
 * Redraws its node's renderer every frame: tint alpha from a curve over the time since OnStart,
 * and a texture offset that keeps growing. OnStart must run first, as it finds the renderer and
 * sets the curve's zero.
 */
#include "framework/animation/tavik_material.h"

#include "engine/render/material.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(TavikMaterial, Component, m_life, m_tintColor, m_alphaCurve, UVTile, UVSpeed)

void TavikMaterial::OnStart() {
    if (m_life > 0) Delay(m_life, {this, &TavikMaterial::TavikDelete});
    m_renderer = GetComponent<Renderer>();
    m_startTime = Time::Now();
}

void TavikMaterial::OnUpdate() {
    if (!m_renderer) return;
    const float fade = m_alphaCurve.Evaluate(static_cast<float>(Time::Now() - m_startTime));
    // The curve scales the tint's own alpha: 0.5 at a curve value of 0.4 gives 0.2.
    m_renderer->GetMaterial().SetColor(Material::kTintColor, m_tintColor.WithAlpha(m_tintColor.a * fade));
    if (UVTile != Vec2(1)) m_renderer->SetTextureScale(UVTile);
    m_renderer->SetTextureOffset(m_renderer->TextureOffset() + UVSpeed * Time::Delta());
}

}  // namespace tidehall
