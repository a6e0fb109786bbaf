/*
 * Collects lines, boxes and letters through the frame and replays them into a draw list; they are
 * emptied out when the next frame begins. Draw puts letters after all quads, whatever order they
 * were asked for.
 */
#include "engine/render/debug_draw.h"

#include "base/text.h"
#include "engine/scene/scene.h"

namespace tidehall {

void DebugDraw::Init() {
    Scene::Instance().OnFrameBegin.Add(this, &DebugDraw::Clear);
}

void DebugDraw::Clear() {
    m_quads.clear();
    m_letters.clear();
}

void DebugDraw::Line(Vec2 from, Vec2 to, Color color, float width) {
    const Vec2 along = Normalized(to - from);
    // From (0, 0) to (10, 0) with a width of 2, side is (0, 1), so the quad spans y from -1 to 1.
    const Vec2 side = Vec2(-along.y, along.x) * (width / 2);
    const auto corner = [&](Vec2 point) { return Vertex{Vec3(point, 0), Vec2(0), color}; };
    m_quads.push_back({corner(from - side), corner(from + side), corner(to + side), corner(to - side)});
}

void DebugDraw::Box(const Rect& rect, Color color) {
    m_quads.push_back(MakeQuad(rect, Vec4(0), color));
}

void DebugDraw::Label(Vec2 topLeft, std::string_view text, float size, Color color) {
    // The pen runs along the baseline, one ascent below the given top.
    Vec2 pen(topLeft.x, topLeft.y - Font::kAscent * size);
    for (const char32_t code : ToUtf32(text)) {
        m_letters.push_back({{code, pen, color, color}, size});
        pen.x += Font::Instance().Advance(code, size);
    }
}

void DebugDraw::Draw(DrawList& list) const {
    list.UseScreenSpace();
    for (const Quad& quad : m_quads) list.AddQuad({}, quad);
    for (const Letter& letter : m_letters) Font::Instance().Draw(list, {&letter.glyph, 1}, {.size = letter.size});
}

}  // namespace tidehall
