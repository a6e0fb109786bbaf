#include "framework/debug/show_fps.h"

#include "engine/platform/screen.h"
#include "engine/render/debug_draw.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr float kSmoothing = 0.1f;
// The figure stands still for this many frames, so that it can be read.
constexpr int kFramesPerFigure = 30;
constexpr Vec2 kInset{10, -5};
constexpr float kFontSize = 40;

}  // namespace

DEFINE_COMPONENT(ShowFPS, Component)

void ShowFPS::OnUpdate() {
    m_averageDelta = Lerp(m_averageDelta, Time::Delta(), kSmoothing);
    if (++m_framesShown > kFramesPerFigure && m_averageDelta > 0) {
        m_framesShown = 0;
        m_fps = static_cast<int>(1 / m_averageDelta);
    }
    const Vec2 topLeft(0, Screen::Instance().Height());
    DebugDraw::Instance().Label(topLeft + kInset, "fps:" + std::to_string(m_fps), kFontSize, Color::Rgb(0xFF0000));
}

}  // namespace tidehall
