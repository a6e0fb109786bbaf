#include "framework/debug/gl_tool.h"

#include "engine/platform/screen.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/scene.h"

namespace tidehall {
namespace {

constexpr float kPointReach = 2;
constexpr int kDegreesBetweenPoints = 2;

}  // namespace

void GLTool::Init() {
    Scene::Instance().OnLayout.Add(this, &GLTool::Draw);
}

void GLTool::PopColor() {
    if (!Instance().m_colors.empty()) Instance().m_colors.pop_front();
}

void GLTool::DrawCircle(Vec2 center, float radius) {
    for (int degrees = 0; degrees < 360; degrees += kDegreesBetweenPoints) {
        const float angle = static_cast<float>(degrees) * kDegToRad;
        DrawPoint(center + radius * Vec2(std::cos(angle), std::sin(angle)));
    }
}

Vec3 GLTool::PosConvert(Vec3 position) {
    return position / Vec3(Screen::Instance().Size(), 1);
}

void GLTool::Draw() {
    const Color color = m_colors.empty() ? Color() : m_colors.front();
    DebugDraw& draw = DebugDraw::Instance();
    for (const Vec2& point : std::exchange(m_points, {})) draw.Box({point - kPointReach, point + kPointReach}, color);
    for (const Line& line : std::exchange(m_lines, {})) draw.Line(line.from, line.to, color);
}

}  // namespace tidehall
