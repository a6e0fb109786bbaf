/*
 * Keeps a short list of named colours and combines it with a renderer's own colour, blend and
 * texture settings. Numbers share the list and are read back from the red channel. DrawQuad brings
 * it all together: it alters its own copy of the quad, then adds it with the paint from GetPaint.
 */
#include "engine/render/material.h"

#include <glm/common.hpp>

#include "engine/scene/component_type.h"

namespace tidehall {

const Material::Value* Material::Find(std::string_view name) const {
    const auto found = std::find_if(m_values.begin(), m_values.end(), [&](const Value& v) { return v.name == name; });
    return found == m_values.end() ? nullptr : &*found;
}

float Material::GetFloat(std::string_view name, float fallback) const {
    return GetColor(name, {fallback}).r;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    const Value* value = Find(name);
    return value ? value->color : fallback;
}

void Material::SetColor(std::string_view name, Color value) {
    if (const Value* known = Find(name)) {
        // Find gives a const pointer, so its distance from the start picks the element to change.
        m_values[known - m_values.data()].color = value;
    } else {
        m_values.push_back({std::string(name), value});
    }
}

// Reads pairs such as "a 1, b 2", trying a colour before a number. Empty entries are passed over;
// a bad one returns false, and the values set before it stay.
bool ParseValue(std::string_view text, Material& material) {
    for (const std::string_view entry : Split(text, ',')) {
        const std::vector<std::string_view> words = Words(entry);
        if (words.empty()) continue;
        if (words.size() != 2) return false;
        if (Color color; ParseValue(words[1], color)) {
            material.SetColor(words[0], color);
        } else if (const auto number = ParseNumber<float>(words[1])) {
            material.SetFloat(words[0], *number);
        } else {
            return false;
        }
    }
    return true;
}

DEFINE_COMPONENT(Renderer, Drawable, m_sprite, m_color, m_blend, m_textureScale, m_textureOffset, m_values)

Paint Renderer::GetPaint() const {
    Paint paint(m_sprite, m_blend);
    paint.flash = m_values.GetColor(Material::kRimColor, paint.flash);
    return paint;
}

Color Renderer::TintedColor() const {
    constexpr Color kNeutralTint{0.5f, 0.5f, 0.5f, 0.5f};
    // Doubling makes a tint of 0.5 leave the colour as it is, and a tint of 1 double it.
    return m_color * m_values.GetColor(Material::kTintColor, kNeutralTint) * Color{2, 2, 2, 2};
}

void Renderer::DrawQuad(DrawList& list, Quad quad) const {
    const Color tint = TintedColor();
    for (Vertex& vertex : quad) {
        // Whole repeats of the sprite look the same, so only the fraction of the offset counts:
        // 3.25 becomes 0.25 and -0.25 becomes 0.75.
        vertex.uv = vertex.uv * m_textureScale + glm::fract(m_textureOffset);
        vertex.color = vertex.color * tint;
    }
    list.AddTiled(GetPaint(), m_sprite, quad);
}

}  // namespace tidehall
