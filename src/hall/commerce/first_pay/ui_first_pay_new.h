// The one-time pack that is offered to a player who has never paid.
#pragma once

#include "framework/windows/ui_base.h"

namespace tidehall {

class Button;
class PayPanel;
class Text;
struct CMD_GP_FirstPurchaseSearch_ResponseStruct;

class UIFirstPayNew : public UIBase {
    COMPONENT(UIFirstPayNew)

private:
    void OnCreate() override;

    void RepuestFirstInfo();
    void OnFirstInfoBack(const CMD_GP_FirstPurchaseSearch_ResponseStruct& offer);
    void DataBack();
    void ShowBuyButton();
    void OnClickGetBtn();
    void OnBack();

    Handle<Button> m_Get;
    Handle<Text> m_lockCount;
    Handle<Text> m_goldCount;
    Handle<Text> m_diamondCount;
    Handle<Text> m_price;
    Handle<Node> m_backGround;
    Handle<Node> m_textGroup;
    Handle<Node> m_fish;
    Handle<PayPanel> m_payPanel;
};

}  // namespace tidehall
