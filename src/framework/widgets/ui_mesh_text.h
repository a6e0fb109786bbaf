// A text drawn as quads cut from one sprite: a strip of equally wide glyphs in the order of `fontStoreroom`.
#pragma once

#include <string>
#include <vector>

#include "engine/render/material.h"

namespace tidehall {

class UIMeshText : public Renderer {
    COMPONENT(UIMeshText)

public:
    void SetText(std::string text) { m_text = std::move(text); }
    void SetFontStoreroom(std::string characters) { m_fontStoreroom = std::move(characters); }
    // Shows a random number, for trying a strip out.
    void TestSet();

    // A character that is not in the strip has no quad, but takes its place. The uv are fractions of the sprite.
    std::vector<Quad> Quads() const;
    void Draw(DrawList& list) override;

private:
    std::string m_text;
    std::string m_fontStoreroom = "0123456789";
    bool m_isCenter = false;
    // A glyph's width, and half its height.
    Vec2 m_glyphSize{1};
    float m_space = 1;
};

}  // namespace tidehall
