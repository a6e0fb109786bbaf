/*
 * Asks the hall for the offer on opening, keeps its contents hidden until the answer comes, then
 * shows the balance and the list of prizes. A click on a row goes up to the panel, which compares
 * the price with the balance, asks the player to confirm and only then sends the request. The
 * result comes as a separate message, which updates the balance shown and tells the outcome.
 */
#include "hall/commerce/exchange/ui_ticket_panel.h"

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/utils/money_text.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/exchange/ui_prompt_item.h"

namespace tidehall {
namespace {

constexpr float kListWait = 5;

void Tell(const std::string& text) {
    WindowMgr::ShowMessageBox(text, {.key = text});
}

}  // namespace

DEFINE_COMPONENT(UITicketInfoItem, ListRow, m_topNum, m_awardImage, m_numImage, OnExchange)

void UITicketInfoItem::OnRenderer() {
    m_topNum->SetNumber(Item().num);
    m_awardImage->SetSprite(SpriteMgr::Find(Item().data.PicturePath()));
    m_numImage->SetText(Item().data.image_name1);
}

void UITicketInfoItem::OnExchange() {
    AudioMgr::PlayClick();
    // The row does not know the balance, so it leaves the decision to the panel.
    GetNode().GetComponentInParent<UITicketPanel>()->OnClickDuiHuanBtn(Item());
}

DEFINE_COMPONENT(UITicketPanel, UIBase, m_childs, m_liftTopNum, m_dl, OnClickDuiHuanJiLuBtn, OnBack)

void UITicketPanel::OnCreate() {
    m_childs->SetActive(false);
    // Both listeners are in place before the request goes out.
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_Exchange_Server_Response, &UITicketPanel::OnTickInfo);
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_ExchangeItem_Server_Response, &UITicketPanel::OnClickTickInfo);
    UINetLoading::StartLoading(kListWait, {this, [this] { UINetLoading::OnQuestDaly(this); }});
    SendToHall(MDM_GP_CUSTOM, SUB_GP_Exchange_Client_Request, CMD_GP_Exchange_Message{}, Hint::No);
}

void UITicketPanel::OnTickInfo(const CMD_GP_Exchange_Open& offer) {
    m_balance = offer.dw_Exchange_Gold.front();
    m_childs->SetActive(true);
    m_liftTopNum->SetText(GameUtils::MoneyGetStr(m_balance));
    m_dl->SetItems(PrizeRows(offer));
}

void UITicketPanel::OnClickDuiHuanBtn(const TickItemData& prize) {
    // A balance equal to the price is enough: with 500, a prize at 500 goes on to the question and
    // one at 501 stops here, with nothing sent.
    if (m_balance < prize.num) {
        WindowMgr::ShowMessageBox("海洋之心不足", {.key = "huafeibuzu"});
        return;
    }
    const CMD_GP_Exchange_Message request{.dw_Exchange_Type = static_cast<uint32_t>(prize.data.id_)};
    // The closure keeps its own copy of the request, because this method has returned by the time
    // the player confirms.
    const auto send = [request] { SendToHall(MDM_GP_CUSTOM, SUB_GP_ExchangeItem_Client_Request, request); };
    WindowMgr::ShowMessageBox(ExchangeQuestion(prize), {.confirm = {this, send}, .showCancel = true});
}

void UITicketPanel::OnClickTickInfo(const CMD_GP_Exchange_Item& result) {
    m_liftTopNum->SetText(GameUtils::MoneyGetStr(result.dw_Player_Gode));
    // The balance above is updated whatever the result; a value not listed here shows no message.
    switch (result.w_Exchange_Type) {
        case ExchangeResult_Done:
            Tell("兑换成功");
            UserData::Instance().UserInfoRequest();
            break;
        case ExchangeResult_Failed: Tell("兑换失败"); break;
        case ExchangeResult_OutOfStock: Tell("没有库存"); break;
        case ExchangeResult_Card: UIPromptItem::Show(result.c_Exchange_Code.ToString()); break;
    }
}

void UITicketPanel::OnClickDuiHuanJiLuBtn() {
    AudioMgr::PlayClick();
    WindowMgr::CreateUIByName(UIResoucePath::UITicketRecord);
}

void UITicketPanel::OnBack() {
    AudioMgr::PlayClose();
    Close();
}

}  // namespace tidehall
