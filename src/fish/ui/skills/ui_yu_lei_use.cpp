#include "fish/ui/skills/ui_yu_lei_use.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "fish/session/room/fish_game_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UIYuLeiUse, UIPopUp, m_input_use, m_txt_get, OnStep, OnInput, OnYes)

void UIYuLeiUse::SetData(int min, int max) {
    m_min = min;
    m_max = std::max(min, max);
    OnStep(1);
}

void UIYuLeiUse::OnInput(std::string text) {
    SetCount(ParseNumber<int64_t>(text).value_or(0));
}

void UIYuLeiUse::SetCount(int64_t count) {
    m_useNum = static_cast<int>(std::clamp<int64_t>(count, m_min, m_max));
    m_input_use->SetTextSilently(std::to_string(m_useNum));
    m_txt_get->SetNumber(MultiplyMoney(m_useNum, FishGameMgr::Instance()->Config().Record().iYuLeiScore));
}

void UIYuLeiUse::OnYes() {
    OnUseYuLei(m_useNum);
    Close();
}

}  // namespace tidehall
