// How one renderer's picture is painted. Every renderer has its own, and differing values do not split a batch.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"
#include "engine/scene/values.h"

namespace tidehall {

ENUM_NAMES(Blend, "alpha", "additive")

// Named numbers and colours. In a template: values="_Speed 0.5, _RimColor #FF8800".
class Material {
public:
    // Multiplies the picture at double strength, so that half grey at half alpha changes nothing.
    static constexpr std::string_view kTintColor = "_TintColor";
    // Added to the picture, as when a fish is hit.
    static constexpr std::string_view kRimColor = "_RimColor";

    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    float GetFloat(std::string_view name, float fallback = 0) const;
    void SetFloat(std::string_view name, float value) { SetColor(name, {value, value, value, value}); }
    Color GetColor(std::string_view name, Color fallback = {}) const;
    void SetColor(std::string_view name, Color value);

private:
    struct Value {
        std::string name;
        Color color;
    };
    const Value* Find(std::string_view name) const;

    std::vector<Value> m_values;
};

bool ParseValue(std::string_view text, Material& material);

// The base of whatever draws a sprite in the world. Its template fields: sprite, color, blend, textureScale,
// textureOffset, values. A subclass may give further named values a meaning.
class Renderer : public Drawable {
    COMPONENT(Renderer)

public:
    const Sprite& GetSprite() const { return m_sprite; }
    void SetSprite(Sprite sprite) { m_sprite = std::move(sprite); }
    Color GetColor() const { return m_color; }
    void SetColor(Color color) { m_color = color; }
    // How often the sprite repeats, and how far it is shifted, in fractions of itself.
    void SetTextureScale(Vec2 scale) { m_textureScale = scale; }
    Vec2 TextureOffset() const { return m_textureOffset; }
    void SetTextureOffset(Vec2 offset) { m_textureOffset = offset; }
    Material& GetMaterial() { return m_values; }
    const Material& GetMaterial() const { return m_values; }

protected:
    // The sprite's texture, the blend and the rim colour.
    Paint GetPaint() const;
    // The colour times the tint.
    Color TintedColor() const;
    // Draws a quad whose uv are fractions of the sprite, with all of the above applied.
    void DrawQuad(DrawList& list, Quad quad) const;

private:
    Sprite m_sprite;
    Color m_color;
    Blend m_blend = Blend::Alpha;
    Vec2 m_textureScale{1};
    Vec2 m_textureOffset{0};
    Material m_values;
};

}  // namespace tidehall
