// One mail with its text and attachments. The mail window keeps it; its own button only hides it.
#pragma once

#include <optional>
#include <vector>

#include "framework/windows/ui_pop_up.h"
#include "hall/commerce/mail/mail_list.h"

namespace tidehall {

class Button;
class GoodsItem;
class Text;

class UIEmialMessage : public UIPopUp {
    COMPONENT(UIEmialMessage)

public:
    void SetData(const MailRow& mail, const std::string& text);
    // Follows the list: attachments that have been taken turn grey.
    void SetState(const MailList& mails);

    // The player wants the attachments of the mail with this id.
    Callback<uint32_t> onTake;

private:
    void OnClose() override;
    void OnClickGetBtn();
    void Hide();

    Handle<Text> m_SendName;
    Handle<Text> m_Time;
    Handle<Text> m_Introduce;
    Handle<Node> m_contentActive;
    Handle<Node> m_AwardContent;
    Handle<Button> m_GetBtn;

    std::optional<uint32_t> m_emailID;
    std::vector<Handle<GoodsItem>> m_items;
};

}  // namespace tidehall
