// The prize exchange, where ocean hearts buy cards, diamonds and gold.
#pragma once

#include "app/dialogs/hall_feature.h"
#include "engine/ui/list_view.h"
#include "hall/commerce/exchange/exchange_rules.h"

namespace tidehall {

class Image;
class Text;

class UITicketInfoItem : public ListItem<TickItemData> {
    COMPONENT(UITicketInfoItem)

private:
    void OnRenderer() override;
    void OnExchange();

    Handle<Text> m_topNum;
    Handle<Image> m_awardImage;
    Handle<Text> m_numImage;
};

class UITicketPanel : public UIHallFeature {
    COMPONENT(UITicketPanel)

public:
    void OnClickDuiHuanBtn(const TickItemData& prize);

private:
    void OnCreate() override;
    void OnTickInfo(const CMD_GP_Exchange_Open& offer);
    void OnClickTickInfo(const CMD_GP_Exchange_Item& result);
    void OnClickDuiHuanJiLuBtn();
    void OnBack();

    Handle<Node> m_childs;
    Handle<Text> m_liftTopNum;
    Handle<ListView> m_dl;
    // As the list stated it. What later exchanges leave is for the server to judge.
    uint32_t m_balance = 0;
};

}  // namespace tidehall
