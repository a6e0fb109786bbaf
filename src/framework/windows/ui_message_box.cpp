#include "framework/windows/ui_message_box.h"

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_mgr.h"

namespace tidehall {
namespace {

constexpr float kScaleTime = 0.3f;
// What the text gives up at its foot when the toggle shows.
constexpr Vec2 kToggleRoom{0, 36};

}  // namespace

DEFINE_COMPONENT(UIMessageBox, UIBase, SureButton, CancelButton, Context, Title, Toggle_NotShow, mask, Main, OnSure,
                 OnCancel, OnToggleValueChange)

void UIMessageBox::Init(std::string_view text, MessageBoxOptions options) {
    m_options = std::move(options);
    if (!text.empty()) Context->SetText(text);
    if (!m_options.title.empty()) Title->SetText(m_options.title);
    CancelButton->SetActive(m_options.showCancel || m_options.cancel.IsSet());
    Toggle_NotShow->SetActive(m_options.toggleSetter.IsSet());
    if (m_options.toggleSetter.IsSet()) {
        Node& words = Context->GetNode();
        words.SetSizeDelta(words.SizeDelta() - kToggleRoom);
        words.SetAnchoredPosition(words.AnchoredPosition() + kToggleRoom / 2.f);
    }
}

void UIMessageBox::OnStart() {
    if (m_leaving) return;
    Main->SetLocalScale(0);
    Tween::Scale(Main, 1, kScaleTime).SetEase(Ease::OutBack);
}

// The reaction comes first, and the box leaves only if the reaction did not close it. It gives up its key
// beforehand, so that a box which the reaction opens with the same key is shown rather than lost with this one.
void UIMessageBox::Answer(const Callback<>& reaction) {
    if (std::exchange(m_leaving, true)) return;
    const Handle<UIMessageBox> self(this);
    reaction();
    if (self && IsOpen()) Leave();
}

void UIMessageBox::UseDarkSheet() {
    Context->GetNode().GetComponentInParent<Image>()->Load("Common/well");
    Context->SetColor(Color());
}

void UIMessageBox::DestroySelf() {
    if (!std::exchange(m_leaving, true)) Leave();
}

void UIMessageBox::Leave() {
    SureButton->SetInteractable(false);
    CancelButton->SetInteractable(false);
    Tween::Fade(mask, 0, kScaleTime);
    Tween::Scale(Main, 0, kScaleTime).SetEase(Ease::InBack).OnComplete({this, &UIBase::Close});
    AudioMgr::PlayClose();
}

}  // namespace tidehall
