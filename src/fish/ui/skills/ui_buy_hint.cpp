/*
 * Shows one purchase question at a time and keeps a record, per key, of which are switched off.
 * Open asks regardless of that record, so callers test IsOn first. Only OnSure stores the toggle;
 * cancelling leaves the record as it was.
 */
#include "fish/ui/skills/ui_buy_hint.h"

#include <map>

#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr const char* kWindow = "UIBuyHint";

struct SilencedHints : Singletion<SilencedHints> {
    std::map<std::string, bool> record;
};

}  // namespace

DEFINE_COMPONENT(UIBuyHint, UIBase, m_costNum, m_tog_hint, OnSure, OnCancel)

void UIBuyHint::Open(std::string key, int cost, Callback<> onSure, Callback<> onCancel) {
    if (WindowMgr::GetUIByName(kWindow)) return;
    const auto hint = WindowMgr::CreateUIByName<UIBuyHint>(kWindow);
    if (!hint) return;
    hint->m_costNum->SetNumber(cost);
    hint->m_tog_hint->SetOn(IsOn(key));
    hint->m_key = std::move(key);
    hint->m_onSure = std::move(onSure);
    hint->m_onCancel = std::move(onCancel);
}

bool UIBuyHint::IsOn(const std::string& key) {
    // An unknown key is added as false, so its question is asked.
    return SilencedHints::Instance().record[key];
}

void UIBuyHint::OnSure() {
    Close();
    // Stored before the callback runs, so code called from there already sees the choice.
    SilencedHints::Instance().record[m_key] = m_tog_hint->IsOn();
    m_onSure();
}

void UIBuyHint::OnCancel() {
    Close();
    m_onCancel();
}

}  // namespace tidehall
