/*
 * Asks the hall for the player's past exchanges when the window opens, keeps the contents hidden
 * until the answer arrives, then fills the list. Each row draws its own record and can copy its
 * code to the clipboard.
 */
#include "hall/commerce/exchange/ui_ticket_record.h"

#include "app/dialogs/ask.h"
#include "app/host/zephra_sdk.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

DEFINE_COMPONENT(UITickRecordItem, ListRow, m_id_, m_image_name, m_record_code, m_day, m_time, OnCopy)

void UITickRecordItem::OnRenderer() {
    // Index() starts at 0, so the first row is numbered 1.
    m_id_->SetNumber(Index() + 1);
    m_image_name->SetSprite(SpriteMgr::Find(Item().picture));
    m_record_code->SetText(Item().Code);
    m_day->SetText(Item().Time.DateText());
    m_time->SetText(Item().TimeText());
}

void UITickRecordItem::OnCopy() {
    // When no record of the list has a code, a click does nothing and no success message appears.
    if (!Item().canCopy) return;
    ZEPHRASDK::Instance().CopyTextToClipboardSDK(Item().Code);
    WindowMgr::ShowSimpleMsg("复制成功");
}

DEFINE_COMPONENT(UITicketRecord, UIBase, m_Childs, m_nullImage, m_dl)

void UITicketRecord::OnCreate() {
    m_Childs->SetActive(false);
    // The listener has to be there before AskHall sends the request, or the answer would find
    // nobody waiting.
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_ExchangeRecord_Server_Response, &UITicketRecord::OnTickRecordInfo);
    AskHall(this, kLongWait, MDM_GP_CUSTOM, SUB_GP_ExchangeRecord_Client_Request, CMD_GP_Exchange_Message{});
}

void UITicketRecord::OnTickRecordInfo(const CMD_GP_Exchange_RecordList& list) {
    m_Childs->SetActive(true);
    m_dl->SetItems(RecordRows(list));
    // Only an empty first record means that there are none; a record of a prize unknown here is left out of the list.
    m_nullImage->SetActive(list.record.front().dw_Exchange_Time == 0);
}

}  // namespace tidehall
