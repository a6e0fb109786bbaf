#include "fish/ui/skills/ui_yu_lei_use.h"

#include "base/checked.h"
#include "base/text.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UIYuLeiUse, UIBase, m_input_use, m_txt_get, OnStep, OnInput, OnEndEdit, OnYes)

namespace {

int ParseCount(std::string_view text) {
    return ParseNumber<int>(text).value_or(0);
}

}  // namespace

void UIYuLeiUse::SetData(int min, int max) {
    m_min = min;
    m_max = std::max(min, max);
    OnStep(1);
}

void UIYuLeiUse::OnStep(int by) {
    m_useNum = std::clamp(m_useNum + by, m_min, m_max);
    Refresh();
}

// While typing only the text is kept in range; the count and the score follow at the end of the edit. Each
// replacement comes back here as a change of its own.
void UIYuLeiUse::OnInput(std::string text) {
    const int parsed = ParseCount(text);
    if (text != std::to_string(parsed)) return m_input_use->SetText(std::to_string(parsed));
    if (parsed > m_max) return m_input_use->SetText(std::to_string(m_max));
    if (parsed < m_min) return m_input_use->SetText(std::to_string(m_min));
}

void UIYuLeiUse::OnEndEdit(std::string text) {
    m_useNum = ParseCount(text);
    Refresh();
}

void UIYuLeiUse::Refresh() {
    m_input_use->SetTextSilently(std::to_string(m_useNum));
    m_txt_get->SetNumber(MultiplyMoney(m_useNum, FishGameMgr::Instance()->Config().Record().iYuLeiScore));
}

void UIYuLeiUse::OnYes() {
    OnUseYuLei(m_useNum);
    Close();
}

}  // namespace tidehall
