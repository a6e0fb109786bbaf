#include "games/hundred/common/ui_niuniu_window.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr float kSlideTime = 0.5f;
constexpr float kStayTime = 0.5f;
constexpr float kMargin = 30;
constexpr Vec2 kCarRest{0, 50};

}  // namespace

DEFINE_COMPONENT(UINiuniuWindow, Component, m_gameState)

void UINiuniuWindow::StartGameStateAnim(int banner) {
    const Handle<Node> node = m_gameState.at(banner);
    const Vec2 right(Reach(*node).x, 0);
    StartRoutine(Slide(node, -right, Vec2(0), right));
}

void UINiuniuWindow::StartGameStateAnimCar(int banner) {
    m_miniCarQueue.push_back(banner);
    if (m_miniCarQueue.size() == 1) StartRoutine(PlayQueue());
}

Routine UINiuniuWindow::PlayQueue() {
    for (; !m_miniCarQueue.empty(); m_miniCarQueue.pop_front()) {
        const Handle<Node> node = m_gameState.at(m_miniCarQueue.front());
        const Vec2 above(0, Reach(*node).y);
        co_await Slide(node, above, kCarRest, above);
    }
}

Routine UINiuniuWindow::Slide(Handle<Node> banner, Vec2 from, Vec2 rest, Vec2 to) {
    banner->SetAnchoredPosition(from);
    banner->SetActive(true);
    co_await Tween::AnchoredMove(banner, rest, kSlideTime);
    co_await Tween::AnchoredMove(banner, to, kSlideTime).SetDelay(kStayTime).SetEase(Ease::InQuad);
    banner->SetActive(false);
}

Vec2 UINiuniuWindow::Reach(const Node& banner) const {
    return GetNode().Size() / 2.f + banner.Size() + kMargin;
}

}  // namespace tidehall
