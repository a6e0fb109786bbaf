#include "framework/widgets/progress_bar.h"

#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tidehall {

DEFINE_COMPONENT(ProgressBar, Component, m_fill, m_num)

void ProgressBar::SetProgress(float progress) {
    m_fill->SetFillAmount(progress);
}

float ProgressBar::Progress() const {
    return m_fill->FillAmount();
}

void ProgressBar::SetText(const std::string& text) {
    if (m_num) m_num->SetText(text);
}

}  // namespace tidehall
