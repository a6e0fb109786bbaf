// Draws a sea floor over its node's unit square: the painting seen through moving water, a net of sunlight, bubbles.
// The painting is cropped, never stretched, to the shape of the screen.
#pragma once

#include "engine/render/material.h"

namespace tidehall {

class SeaFloor : public Renderer {
    COMPONENT(SeaFloor)

public:
    // The material's values. Lengths are in heights of the screen.
    static constexpr std::string_view kTime = "_BgColorTime";
    static constexpr std::string_view kRippleHeight = "_WaveIndentity";
    static constexpr std::string_view kRippleCount = "_BgWidth";
    static constexpr std::string_view kRippleSpeed = "_BgSpeed";
    static constexpr std::string_view kLightScale = "_MiddleWidth";
    static constexpr std::string_view kLightSpeed = "_CenterSpeed";
    static constexpr std::string_view kBubbleSpeed = "_FrontSpeed";
    static constexpr std::string_view kShimmerSpeed = "_BgColorSpeed";
    static constexpr std::string_view kLightColor = "_RimColor";
    static constexpr std::string_view kFloorColor = "_MultColor";

    void Draw(DrawList& list) override;

private:
    float Value(std::string_view name) const { return GetMaterial().GetFloat(name); }
    float Aspect() const;
    // The part of the sprite that covers the screen, in fractions of the sprite.
    Vec2 Crop(const Sprite& sprite) const;
    void DrawPainting(DrawList& list) const;
    void DrawLight(DrawList& list) const;
    void DrawBubbles(DrawList& list) const;
    // A soft shadow just outside the edges. A floor fills the screen, so it shows only while floors change places.
    void DrawShadow(DrawList& list) const;

    Sprite m_light;
    Sprite m_bubble;
};

}  // namespace tidehall
