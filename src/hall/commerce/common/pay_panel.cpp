/*
 * Open keeps a copy of the order and shows its price; a choice of payment sends that copy to
 * Purchase. Pay leaves the panel visible.
 */
#include "hall/commerce/common/pay_panel.h"

#include "app/account/purchase.h"
#include "engine/scene/component_type.h"
#include "engine/ui/text.h"
#include "hall/commerce/common/yuan.h"

namespace tidehall {

DEFINE_COMPONENT(PayPanel, Component, m_payPrice, PayByWeiXin, PayByAlipay, Dismiss)

void PayPanel::Open(const PayOrder& order) {
    m_order = order;
    m_payPrice->SetText(PriceText(order.price));
    SetActive(true);
}

void PayPanel::Pay(CommonRMB_Shop_PayType_Enum payType) {
    Purchase::Instance().RepuestPurchase(payType, m_order.price, m_order.kind, m_order.index, m_order.amount);
}

void PayPanel::Dismiss() {
    // Hidden before the listeners run, so one that opens the panel again is not undone.
    Hide();
    OnDismissed();
}

}  // namespace tidehall
