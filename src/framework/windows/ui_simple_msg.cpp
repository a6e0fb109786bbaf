/*
 * Shows a short message and sizes its background to fit. Init must run before OnStart starts the
 * float, whose end closes the window.
 */
#include "framework/windows/ui_simple_msg.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"

namespace tidehall {
namespace {

constexpr float kRise = 100;
constexpr float kFloatTime = 2;
constexpr Vec2 kPadding{130, 34};

}  // namespace

DEFINE_COMPONENT(UISimpleMsg, UIBase, TextMsgShow, TextBg, MainPanel)

void UISimpleMsg::Init(std::string_view message) {
    TextMsgShow->SetText(message);
    const Vec2 words = TextMsgShow->PreferredSize();
    const float width = std::min(words.x, TextMsgShow->GetNode().Size().x);
    // Words 200 by 30 in a font of size 30 get a ground of 330 by 64. An empty text still gets one
    // line's height.
    TextBg->SetSize(Vec2(width, std::max(words.y, TextMsgShow->FontSize())) + kPadding);
}

const std::string& UISimpleMsg::Message() const {
    return TextMsgShow->GetText();
}

void UISimpleMsg::OnStart() {
    Tween::LocalMoveY(MainPanel, kRise, kFloatTime).OnComplete({this, &UIBase::Close});
}

}  // namespace tidehall
