// The month card: what it brings each day and how long it runs, with one button to buy, claim or renew.
#pragma once

#include <vector>

#include "framework/windows/ui_base.h"

namespace tidehall {

class Image;
class PayPanel;
class Text;
struct CMD_GP_MonthCard_AllMessage;

class UIMonthCardNew : public UIBase {
    COMPONENT(UIMonthCardNew)

private:
    void OnCreate() override;
    void OnStart() override;

    void RequestMonthCardInfo();
    void OnMonthCardInfo(const CMD_GP_MonthCard_AllMessage& card);
    void ShowCard();
    void SlideIn();
    void OnUpdateBtn();

    void OnClickGet();
    void OnGetAwardBack(const CMD_GP_MonthCard_AllMessage& result);
    void ClosePayPanel();
    void OnClickSelf();

    Handle<Image> m_Get;
    Handle<Text> m_countTime;
    Handle<Text> m_price;
    std::vector<Handle<Text>> m_count;
    Handle<Node> m_topBg;
    Handle<Node> m_downBg;
    Handle<Node> m_bgFish;
    Handle<PayPanel> m_payPanel;
};

}  // namespace tidehall
