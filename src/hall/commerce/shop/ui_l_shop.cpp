/*
 * Runs the shop window from two server answers: the list of packs, which is kept in CommerceCache
 * between openings, and this player's bonus flags, which are asked for each time. The panel stays
 * hidden until the flags arrive; ShowTab then joins both into rows, and runs again if the list
 * comes later. Packs are bought through the pay panel. Props go from OnPurchaseItem through a
 * question to RequestPurchase, and OnPurchaseReturn shows what m_propOrder remembered.
 */
#include "hall/commerce/shop/ui_l_shop.h"

#include <fmt/core.h>

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "base/checked.h"
#include "base/log.h"
#include "engine/scene/component_type.h"
#include "engine/ui/event_system.h"
#include "engine/ui/list_view.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_message_box.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/commerce/common/commerce_cache.h"
#include "hall/commerce/common/pay_panel.h"
#include "hall/commerce/vip/vip_strip.h"

namespace tidehall {
namespace {

// How long a request for the list is given before RequestShopInfo looks again.
constexpr float kListWait = 5;
constexpr float kPropWait = 2;

// The toggles count from 0 for gold, whatever number ShopTab::Gold has.
constexpr int TabIndex(ShopTab tab) {
    return static_cast<int>(tab) - static_cast<int>(ShopTab::Gold);
}

// A reviewer pays nothing: the pack is credited on this client alone.
void CreditForReview(const GoldDiamondData& pack) {
    if (pack.IsGold()) {
        UserData::Instance().Check_AddGold(pack.Amount());
    } else {
        UserData::Instance().Check_AddDiamond(pack.Amount());
    }
    WindowMgr::ShowMessageBox(fmt::format("充值了{}{}", pack.allData.llCostMoneyPrice, pack.Unit()));
}

}  // namespace

DEFINE_COMPONENT(UILShop, UIBase, m_MainPanel, m_tabs, m_goldScroll, m_propScroll, m_vipStrip, m_payPanel, OnTab,
                 OnClickVip, CloseShop)

void UILShop::OnCreate() {
    m_MainPanel->SetActive(false);
    EventSystem::Instance().LimitToOneFinger(this);

    // Only the flags end the wait: without them the shop stays hidden, and the retry box is the way out.
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_Shop_GetShopMessage_Server_Response, &UILShop::OnShopInfoBack);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_Shop_GetGamerShop_Server_Response, &UILShop::OnShopItemInfoBack);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_PurchaseShopProp_Server_Response, &UILShop::OnPurchaseReturn);
    RequestShopInfo();
    AskHall(this, kLongWait, MDM_GP_CUSTOM, SUB_GP_Shop_GetGamerShop_Client_Request);

    UserData& user = UserData::Instance();
    // The handlers are added before the request goes out, so that its answer finds them. The shop
    // also closes itself whenever RepuestInfo fires.
    user.vipBack.Add(m_vipStrip.Get(), &VipStrip::Show);
    user.RepuestInfo.Add(this, &UIBase::Close);
    user.RequestVipInfo();
}

void UILShop::OnClose() {
    AudioMgr::PlayClose();
    // This override replaces the base's version, so the base's part of closing has to be called by
    // hand.
    UIHallFeature::OnClose();
}

void UILShop::RequestShopInfo() {
    // Also the end of the retry loop: each round sends and books the next one, until an answer has
    // made the cached list fresh.
    if (!CommerceCache::Instance().shop.NeedFresh(Time::Now())) return;
    SendToHall(MDM_GP_CUSTOM, SUB_GP_Shop_GetShopMessage_Client_Request);
    Delay(kListWait, {this, &UILShop::RequestShopInfo});
}

void UILShop::OnShopInfoBack(const CMD_GP_ShopProperty& shop) {
    CommerceCache::Instance().shop.SetData(shop, Time::Now());
    // While the panel is hidden there are no flags yet, and OnShopItemInfoBack will draw the list.
    // ShowTab is called rather than OnTab, so a late list neither plays the tab sound nor moves
    // the scroll.
    if (m_MainPanel->IsActiveSelf()) ShowTab();
}

void UILShop::OnShopItemInfoBack(const CMD_GP_Shop_GamerMessage& flags) {
    m_flags = flags;
    m_MainPanel->SetActive(true);
    m_tabs->SelectSilently(TabIndex(UserData::Instance().shopOpenWhat));
    // Called directly, so that the rows are filled even if the wanted tab was already the selected
    // one.
    OnTab();
}

void UILShop::OnTab() {
    AudioMgr::Play(AudioConfig::HallbuttonCut);
    ShowTab();
    m_goldScroll->ScrollToStart();
}

void UILShop::ShowTab() {
    const CMD_GP_ShopProperty& shop = CommerceCache::Instance().shop.data;
    const int tab = m_tabs->SelectedIndex();
    const bool props = tab == TabIndex(ShopTab::Props);
    // Gold and diamonds share one list and differ only in their rows; props have a list of their
    // own.
    m_goldScroll->SetActive(!props);
    m_propScroll->SetActive(props);
    if (props) {
        m_propScroll->SetItems(PropRows(shop));
    } else {
        const PackType type = tab == TabIndex(ShopTab::Gold) ? PackType::Gold : PackType::Diamonds;
        m_goldScroll->SetItems(PackRows(shop, m_flags, type));
    }
}

void UILShop::OnPurchaseGP(const GoldDiamondData& pack) {
    if (UserData::Instance().isAudit) return CreditForReview(pack);
    m_payPanel->Open({.kind = pack.IsGold() ? GoodsTypeOrder_Gold : GoodsTypeOrder_Diamond,
                      .price = pack.allData.llCostMoneyPrice,
                      .index = pack.allData.nShopItemDataBaseIndex,
                      .amount = pack.Amount()});
}

void UILShop::OnPurchaseItem(const ShopItemInfo& prop, int quantity) {
    // The check uses the diamond count known to this client, and an exact match passes: 3 props at
    // 20 need 60, so 59 is refused and 60 goes on to the question.
    const int64_t total = MultiplyMoney(prop.llCostMoneyPrice, quantity);
    if (total > UserData::Instance().CustomUserData.llDiamondCount) {
        WindowMgr::ShowMessageBox("钻石不足，无法购买");
        return;
    }
    const int shopType = prop.nShopItemType;
    // The callback holds copies of the type and the quantity, because prop is a reference that may
    // be gone by the time the player confirms.
    const Callback<> buy{this, [this, shopType, quantity] { RequestPurchase(shopType, quantity); }};
    const auto box = WindowMgr::ShowMessageBox(SpendDiamondsQuestion(total, quantity, PropKindOf(shopType).name),
                                               {.confirm = buy, .showCancel = true, .key = "购买提示"});
    if (box) box->UseDarkSheet();
}

void UILShop::RequestPurchase(int shopType, int quantity) {
    // Noted before sending, since OnPurchaseReturn takes only the success flag from the answer and
    // shows the award from here.
    m_propOrder = {PropKindOf(shopType).goods, quantity};
    const CMD_GP_PurchaseShopProp_RequestStruct request{.n_ShopIndex = shopType, .n_ShopCount = quantity};
    // The request is captured by value, so it outlives this call and a retry sends the same order.
    const auto send = [request] { SendToHall(MDM_GP_CUSTOM, SUB_GP_PurchaseShopProp_Client_Request, request); };
    AskWithRetry(kPropWait, {this, send}, {this, &UIBase::Close}, "网络连接失败，是否重试");
}

void UILShop::OnPurchaseReturn(const CMD_GP_CommonOperateComplete_Message& result) {
    // A warning, not an error: every answer of the server writes it.
    Log::Warning("OnPurchaseReturn");
    // Any value but 1 stops here, before the award is shown and the user's data is asked for
    // again.
    if (result.b_IsAcceptSuccess != 1) return;
    UIShowAwardWindow::Show(m_propOrder);
    UserData::Instance().UserInfoRequest();
}

void UILShop::OnClickVip() {
    WindowMgr::CreateUIByName(UIResoucePath::UIVIPTeQuan);
    CloseWithoutHall();
}

void UILShop::CloseShop() {
    Close();
    // After Close only UserData is read, and no member of this window.
    if (UserData::Instance().CustomUserData.bIsFirstPurchase != 1) WindowMgr::CreateUIByName(UIResoucePath::UIFirstPay);
}

}  // namespace tidehall
