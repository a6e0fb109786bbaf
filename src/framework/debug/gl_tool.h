// Points, circles and lines over the picture, in screen pixels, for the present frame only.
#pragma once

#include <deque>
#include <vector>

#include "base/singletion.h"
#include "engine/scene/geometry.h"

namespace tidehall {

class GLTool : public Singletion<GLTool> {
public:
    // A frame's shapes all take the oldest colour in the queue, which starts with white.
    static void PushColor(Color color) { Instance().m_colors.push_back(color); }
    static void PopColor();

    static void DrawPoint(Vec2 point) { Instance().m_points.push_back(point); }
    static void DrawCircle(Vec2 center, float radius);
    static void DrawLine(Vec2 from, Vec2 to) { Instance().m_lines.push_back({from, to}); }

    // From pixels to fractions of the screen; z stays.
    static Vec3 PosConvert(Vec3 position);

private:
    struct Line {
        Vec2 from, to;
    };

    void Init() override;
    void Draw();

    std::deque<Color> m_colors{Color()};
    std::vector<Vec2> m_points;
    std::vector<Line> m_lines;
};

}  // namespace tidehall
