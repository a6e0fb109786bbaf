/*
 * Opens the prompt, puts the code into its text, and copies that text to the clipboard on a click.
 */
#include "hall/commerce/exchange/ui_prompt_item.h"

#include "app/host/zephra_sdk.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UIPromptItem, UIPopUp, m_codetxt, OnClickCopy)

void UIPromptItem::Show(const std::string& code) {
    if (const auto prompt = WindowMgr::CreateUIByPath<UIPromptItem>("UI/UIpromptItem"))
        prompt->m_codetxt->SetText(code);
}

void UIPromptItem::OnClickCopy() {
    // The label is the one place that holds the code, so the copy matches what is shown.
    ZEPHRASDK::Instance().CopyTextToClipboardSDK(m_codetxt->GetText());
}

}  // namespace tidehall
