/*
 * Lays numbered pictures side by side on one strip and slides the strip until the wanted one
 * shows. The timer, the swipes and the dots all lead to OnClickPointBtn, which marks the new
 * picture as current at once and then starts the slide. OnStart has to fill m_points and
 * m_imageWidth first, since the index checks and the slide distances rest on them.
 */
#include "hall/guild/activity/ui_active_carousel.h"

#include <fmt/core.h>

#include <cmath>

#include "base/checked.h"
#include "engine/animation/tween.h"
#include "engine/assets/assets.h"
#include "engine/input/input.h"
#include "engine/scene/component_type.h"
#include "engine/scene/frame_time.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace tidehall {
namespace {

constexpr double kTurnGap = 8;
constexpr float kSlideSeconds = 0.8f;
constexpr float kShortestSwipe = 20;
constexpr float kStillAtFirst = 100;

}  // namespace

std::optional<int> SwipeStep(Vec2 moved) {
    if (std::hypot(moved.x, moved.y) <= kShortestSwipe) return std::nullopt;
    // A move of (30, -40) is 50 long and mostly vertical, so it gives 0; (-30, 10) gives 1, the
    // next picture.
    if (std::abs(moved.y) > std::abs(moved.x)) return 0;
    return moved.x < 0 ? 1 : -1;
}

DEFINE_COMPONENT(UIActiveCarousel, Component, m_content, m_PoinrParent, m_pointImage, m_yellowPoint)

void UIActiveCarousel::OnStart() {
    for (int number = 1;; ++number) {
        const std::string path = fmt::format("Assets/HotRes/ADImage/adimage{0}.png", number);
        // The first missing number ends the search, so the pictures must be numbered from 1
        // without a gap.
        if (!Assets::Instance().HasSprite(path)) break;
        AddAdvert(path);
    }
    if (m_points.empty()) return SetActive(false);
    m_PoinrParent->SetActive(m_points.size() > 1);
    PointControl(0);
    m_nextTurn = Time::Now() + kTurnGap;
}

void UIActiveCarousel::AddAdvert(const std::string& path) {
    const int index = static_cast<int>(m_points.size());
    Node& advert = m_content->AddChild("AdImage");
    const Handle<Image> image = advert.AddComponent<Image>();
    image->Load(path);
    image->SetNativeSize();
    m_imageWidth = advert.Size().x;
    advert.SetAnchoredPosition({index * m_imageWidth, 0});

    const Handle<Node> point = m_pointImage->Clone(*m_PoinrParent);
    point->SetActive(true);
    point->GetComponent<Button>()->onClick.Add(this, [this, index] { OnClickPointBtn(index); });
    m_points.push_back(point);
}

void UIActiveCarousel::OnUpdate() {
    if (m_points.empty()) return;
    GetInputDirection();
    if (Time::Now() < m_nextTurn) return;
    if (m_curIndex + 1 == std::ssize(m_points)) {
        // With a single picture this asks for the one already shown, and nothing moves.
        OnClickPointBtn(0);
    } else {
        OnClickRightBtn();
    }
    // Counts on from the time that was due, not from now; a swipe or a tap does not put the next
    // turn off.
    m_nextTurn += kTurnGap;
}

void UIActiveCarousel::GetInputDirection() {
    const Finger* finger = Input::Instance().Primary();
    if (!finger) return;
    m_activeInput |= finger->down;
    if (!m_activeInput) return;
    if (const std::optional<int> step = SwipeStep(finger->position - finger->start)) {
        // One press turns one picture at most. A vertical move uses the press up too, so bending
        // sideways later does nothing.
        m_activeInput = false;
        if (*step > 0) OnClickRightBtn();
        if (*step < 0) OnClickLiftBtn();
    }
}

// Either swipe is ignored while the strip has yet to come near the current picture.
void UIActiveCarousel::OnClickRightBtn() {
    if (-m_content->LocalPosition().x < m_imageWidth * (m_curIndex + 1)) OnClickPointBtn(m_curIndex + 1);
}

void UIActiveCarousel::OnClickLiftBtn() {
    if (-m_content->LocalPosition().x > kStillAtFirst) OnClickPointBtn(m_curIndex - 1);
}

void UIActiveCarousel::OnClickPointBtn(int index) {
    if (index == m_curIndex || !HasIndex(m_points, index)) return;
    PointControl(index);
    Tween::LocalMoveX(m_content, -index * m_imageWidth, kSlideSeconds).SetEase(Ease::OutCubic);
}

void UIActiveCarousel::PointControl(int index) {
    m_curIndex = index;
    m_yellowPoint->SetParent(*m_points[index]);
    m_yellowPoint->SetAnchoredPosition({0, 0});
}

}  // namespace tidehall
