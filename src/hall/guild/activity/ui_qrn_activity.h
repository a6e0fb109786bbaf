// The hall's activity window: a one-time reward, and the ways to sharing, the first-purchase gift and the month card.
#pragma once

#include <vector>

#include "framework/windows/ui_base.h"

namespace tidehall {

class Button;
class ToggleGroup;

class UIQrnActivity : public UIBase {
    COMPONENT(UIQrnActivity)

private:
    // In the order of the template.
    enum Tab { Reward, Share };

    void OnCreate() override;
    void OnStart() override;
    void OnClose() override;

    void InitActiveity();
    void OnCheckFirstPayInfo(uint8_t bIsFirstPurchase);
    void OnQuestStateUpdate(int id, int oldState, int newState);
    void OnChangeBtuClick(int tab);

    void RequestBoxBtnInfo();
    void GoToShare();
    void GoToFirstPay();
    void GoToMonthCard();
    void GoTo(const char* window);
    void OnDismiss();

    Handle<ToggleGroup> m_activeTogs;
    // One for each tab.
    std::vector<Handle<Node>> m_pages;
    Handle<Button> m_claim_Btn;
    Handle<Node> m_toFrstPay_Btn;
};

}  // namespace tidehall
