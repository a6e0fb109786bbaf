// Shapes and labels in screen pixels, drawn over all cameras for the present frame only.
#pragma once

#include <string_view>
#include <vector>

#include "base/singletion.h"
#include "engine/render/draw_list.h"
#include "engine/render/font.h"

namespace tidehall {

class DebugDraw : public Singletion<DebugDraw> {
public:
    void Line(Vec2 from, Vec2 to, Color color, float width = 1);
    void Box(const Rect& rect, Color color);
    void Label(Vec2 topLeft, std::string_view text, float size, Color color);

    void Draw(DrawList& list) const;

private:
    struct Letter {
        PlacedGlyph glyph;
        float size;
    };

    void Init() override;
    void Clear();

    std::vector<Quad> m_quads;
    std::vector<Letter> m_letters;
};

}  // namespace tidehall
