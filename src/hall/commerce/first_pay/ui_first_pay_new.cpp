/*
 * Slides the pack into view and fills in its contents and price from a cache that outlives the
 * window, asking the server only when the cached data is no longer fresh. Cached and new data meet
 * in DataBack, which also hands the contents to Purchase. The buy button stays hidden until the
 * slide ends; a click replaces it with the payment panel, and dismissing that panel brings it
 * back.
 */
#include "hall/commerce/first_pay/ui_first_pay_new.h"

#include "app/account/purchase.h"
#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/ui_net_loading.h"
#include "hall/commerce/common/commerce_cache.h"
#include "hall/commerce/common/pay_panel.h"
#include "hall/commerce/common/yuan.h"

namespace tidehall {
namespace {

constexpr float kSlideTime = 0.4f;

NetDataCache<CMD_GP_FirstPurchaseSearch_ResponseStruct>& Cache() {
    return CommerceCache::Instance().firstPay;
}

// Only the low half of the field holds the price.
int64_t OfferPrice() {
    // The cast drops the upper 32 bits: a field of 0x100000006 gives a price of 6.
    return static_cast<int32_t>(Cache().data.n_RMBNumber);
}

}  // namespace

DEFINE_COMPONENT(UIFirstPayNew, UIBase, m_Get, m_lockCount, m_goldCount, m_diamondCount, m_price, m_backGround,
                 m_textGroup, m_fish, m_payPanel, OnClickGetBtn, OnBack)

void UIFirstPayNew::OnCreate() {
    UserData& user = UserData::Instance();
    user.RepuestInfo.Add(m_payPanel.Get(), &PayPanel::Hide);
    m_payPanel->OnDismissed.Add(this, &UIFirstPayNew::ShowBuyButton);
    m_Get->SetActive(false);
    // Only a flag of 0 leaves the button clickable. ShowBuyButton changes whether it is seen, not
    // whether it can be clicked.
    m_Get->SetInteractable(user.CustomUserData.bIsFirstPurchase == 0);

    Tween::LocalMoveX(m_backGround, 0, kSlideTime);
    // All three tweens last equally long, so the button appears as the whole pack comes to rest.
    Tween::LocalMoveX(m_textGroup, 0, kSlideTime).OnComplete({this, &UIFirstPayNew::ShowBuyButton});
    Tween::Scale(m_fish, 1, kSlideTime);

    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_FirstPurchaseSearch_Server_Response, &UIFirstPayNew::OnFirstInfoBack);
    RepuestFirstInfo();
}

void UIFirstPayNew::RepuestFirstInfo() {
    if (!Cache().NeedFresh(Time::Now())) return DataBack();
    // The loading calls back into this same method, which looks at the cache first: data that has
    // come meanwhile is shown without another request.
    UINetLoading::StartLoading(kShortWait, {this, &UIFirstPayNew::RepuestFirstInfo});
    SendToHall(MDM_GP_CUSTOM, SUB_GP_FirstPurchaseSearch_Client_Request);
}

void UIFirstPayNew::OnFirstInfoBack(const CMD_GP_FirstPurchaseSearch_ResponseStruct& offer) {
    // The cache is filled first, because DataBack reads from it and takes no argument.
    Cache().SetData(offer, Time::Now());
    DataBack();
}

void UIFirstPayNew::DataBack() {
    const CMD_GP_FirstPurchaseSearch_ResponseStruct& offer = Cache().data;
    m_lockCount->SetText("x" + std::to_string(offer.n_LockPropNumber));
    m_goldCount->SetText("x" + std::to_string(offer.n_GoldNumber));
    m_diamondCount->SetText("x" + std::to_string(offer.n_DiamondNumber));
    m_price->SetText(PriceText(OfferPrice()));
    Purchase::Instance().firstPayData = {offer.n_LockPropNumber, offer.n_GoldNumber, offer.n_DiamondNumber};
}

void UIFirstPayNew::ShowBuyButton() {
    m_Get->SetActive(true);
}

void UIFirstPayNew::OnClickGetBtn() {
    AudioMgr::PlayClick();
    m_payPanel->Open({.kind = GoodsTypeOrder_FirstGift, .price = OfferPrice()});
    m_Get->SetActive(false);
}

void UIFirstPayNew::OnBack() {
    Close();
    UserData::Instance().RepuestShowRedPoint();
}

}  // namespace tidehall
