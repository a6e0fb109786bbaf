/*
 * Shows one mail and offers its attachments. SetData fills in the texts and creates the goods
 * items, then SetState looks the same mail up in the list and adjusts the button and items to its
 * taken flag, so SetData has to come first. Taking is not done here: the button passes the id to
 * onTake, and the change comes back through SetState.
 */
#include "hall/commerce/mail/ui_emial_message.h"

#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/time/date_time.h"
#include "hall/commerce/award/goods_item.h"

namespace tidehall {

DEFINE_COMPONENT(UIEmialMessage, UIPopUp, m_SendName, m_Time, m_Introduce, m_contentActive, m_AwardContent, m_GetBtn,
                 OnClickGetBtn, Hide)

void UIEmialMessage::SetData(const MailRow& mail, const std::string& text) {
    // An empty m_emailID differs from every id, so the first mail is always filled in. For the
    // mail already shown, nothing is built again.
    if (std::exchange(m_emailID, mail.Recordid) == mail.Recordid) return;
    const DateTime sent = DateTime::LocalAt(mail.CollectDate);
    // The nick name field for every mail, the game's own mail too.
    m_SendName->SetText(mail.NickName.ToString());
    m_Time->SetText(sent.DateText() + "      " + sent.TimeText());
    m_Introduce->SetText(text);

    GoodsItem::ReleaseAll(m_items);
    for (const GoodsData& goods : Attachments(mail)) {
        if (const auto item = GoodsItem::Creat(goods, *m_AwardContent, true)) m_items.push_back(item);
    }
    m_contentActive->SetActive(mail.HaveAwardData());
    m_GetBtn->SetActive(mail.HaveAwardData());
}

void UIEmialMessage::SetState(const MailList& mails) {
    const MailRow* mail = m_emailID ? mails.Find(*m_emailID) : nullptr;
    // Before the first SetData, or when the list no longer has the mail, the window stays as it
    // is.
    if (!mail) return;
    const bool taken = mail->wState == 1;
    m_GetBtn->SetInteractable(!taken);
    for (const Handle<GoodsItem>& item : m_items) item->SetGrey(taken);
}

void UIEmialMessage::OnClose() {
    GoodsItem::ReleaseAll(m_items);
    UIPopUp::OnClose();
}

void UIEmialMessage::OnClickGetBtn() {
    AudioMgr::PlayClick();
    if (m_emailID) onTake(*m_emailID);
}

void UIEmialMessage::Hide() {
    SetActive(false);
    AudioMgr::PlayClose();
}

}  // namespace tidehall
