/*
 * Runs the buying and the sending dialog, which share one mask and are never open together. An
 * offer stores the gift in m_gift, opens its window and resets the fields; the buttons then pass
 * the gift and the count to the Union. Answers come back through onPlayerFound and onDeal. A deal
 * that succeeds closes the dialog, while one that fails leaves it open for another try.
 */
#include "hall/guild/union/ui_union_show_buy_windows.h"

#include "app/account/user_data.h"
#include "base/text.h"
#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/guild/union/union.h"
#include "hall/guild/union/union_art.h"
#include "hall/guild/union/union_items.h"

namespace tidehall {
namespace {

constexpr float kMaskAlpha = 0.65f;
constexpr float kMaskSeconds = 0.4f;

}  // namespace

DEFINE_COMPONENT(GiftCounter, Component, m_inputCount, OnStep)

void GiftCounter::OnCreate() {
    m_inputCount->onValueChanged.Add(this, &GiftCounter::OnInputYzmChange);
}

// The count is clamped here, so a step may pass a value out of range, such as 1 - 1 = 0. The field
// is written silently because its change event leads to OnInputYzmChange, which can call this
// again.
void GiftCounter::SetCount(int count) {
    m_count = ClampGiftCount(count);
    m_inputCount->SetTextSilently(m_count == 1 && !m_showsOne ? "" : std::to_string(m_count));
    onChange();
}

void GiftCounter::OnStep(int by) {
    AudioMgr::PlayClick();
    SetCount(m_count + by);
}

// Text is rewritten only if it differs from its count in plain digits: "015" counted as 15 would
// become "15". Either way onChange fires once, through SetCount or directly.
void GiftCounter::OnInputYzmChange(const std::string& text) {
    m_count = GiftCountOf(text);
    // A typed "1" stays in the field: it may be the start of "15". So does a field emptied to type afresh.
    if (!text.empty() && text != std::to_string(m_count)) return SetCount(m_count);
    onChange();
}

DEFINE_COMPONENT(UIUnionShowBuyWindows, Component, m_mask, m_buyWindow, m_buyIcon, m_buyName, m_buyCount,
                 m_buyMoneyText, m_sendWindow, m_sendCount, m_sendNumTextLabay, m_sendInput, m_sendPlayName, Dismiss,
                 OnBuy, OnFindPlayer, OnSend)

void UIUnionShowBuyWindows::OnCreate() {
    m_union = GetNode().GetComponentInParent<Union>();
    m_union->onPlayerFound.Add(this, &UIUnionShowBuyWindows::SetTarget);
    m_union->onDeal.Add(this, &UIUnionShowBuyWindows::OnDeal);
    // Only the buying count has a listener, for its cost line. The sending count is simply read in
    // OnSend.
    m_buyCount->onChange.Add(this, &UIUnionShowBuyWindows::SetShowBuyNum);
    m_sendCount->ShowOne();
}

void UIUnionShowBuyWindows::OfferToBuy(const tagGuildGift& gift) {
    // The gift must be stored before SetCount below, which fires onChange and so makes
    // SetShowBuyNum work out the cost from m_gift.
    m_gift = gift;
    ChangeWindows(EWindowsType::Buy);
    m_buyIcon->SetSprite(GiftIcon(gift.bType));
    m_buyName->SetText(gift.szGoodsName.ToString());
    m_buyCount->SetCount(1);
}

void UIUnionShowBuyWindows::OfferToSend(const tagGuildGift& gift) {
    m_gift = gift;
    ChangeWindows(EWindowsType::Send);
    m_sendNumTextLabay->SetNumber(UnionItems::Instance().FishTorpedoCount());
    m_sendCount->SetCount(1);
    m_sendInput->SetText("");
    // An empty record replaces the player who was found for an earlier gift.
    SetTarget({});
}

void UIUnionShowBuyWindows::ChangeWindows(EWindowsType type) {
    m_state = type;
    m_buyWindow->SetActive(type == EWindowsType::Buy);
    m_sendWindow->SetActive(type == EWindowsType::Send);

    // A fade-out that is still running would switch the mask off when it completes, under a dialog
    // that has just opened.
    Tween::StopAll(m_mask.Get());
    if (type == EWindowsType::None) {
        Tween::Fade(m_mask, 0, kMaskSeconds).OnComplete({this, [this] { m_mask->SetActive(false); }});
        return;
    }
    AudioMgr::PlayClick();
    m_mask->SetActive(true);
    Tween::Fade(m_mask, kMaskAlpha, kMaskSeconds);
}

void UIUnionShowBuyWindows::SetShowBuyNum() {
    m_buyMoneyText->SetText(CostLine(m_gift, m_buyCount->Count()));
}

void UIUnionShowBuyWindows::SetTarget(const CMD_GP_FindGuildUser_return& player) {
    m_sendTargetID = player.dwUserID;
    m_sendPlayName->SetText(player.szNickName.ToString());
}

void UIUnionShowBuyWindows::OnBuy() {
    AudioMgr::PlayClick();
    m_union->BuyItem(m_gift.bType, m_buyCount->Count());
}

void UIUnionShowBuyWindows::OnFindPlayer() {
    AudioMgr::PlayClick();
    // The player types a game ID, but an order carries the dwUserID. The lookup supplies it, and
    // SetTarget keeps it for OnSend.
    if (const auto gameId = ParseNumber<uint32_t>(Trim(m_sendInput->GetText()))) {
        m_union->FindUnionPlayer(*gameId);
    } else {
        WindowMgr::ShowMessageBox("输入有误,请重新输入");
    }
}

void UIUnionShowBuyWindows::OnSend() {
    AudioMgr::PlayClick();
    const GiftOrder order{m_sendTargetID, m_sendCount->Count()};
    const uint32_t senderId = UserData::Instance().GlobalUserData.dwUserID;
    // The order goes out only if there is no refusal text. The dialog stays open until OnDeal
    // reports success.
    if (const auto refusal = GiftRefusal(order, senderId, UnionItems::Instance().FishTorpedoCount())) {
        WindowMgr::ShowMessageBox(*refusal);
    } else {
        m_union->SendItem(m_gift.bType, order);
    }
}

// A failure that arrives after the dialog was dismissed matches neither state and shows no
// message.
void UIUnionShowBuyWindows::OnDeal(bool succeeded) {
    if (succeeded) return Dismiss();
    if (m_state == EWindowsType::Buy) WindowMgr::ShowMessageBox("购买失败！");
    if (m_state == EWindowsType::Send) WindowMgr::ShowMessageBox("赠送失败！");
}

}  // namespace tidehall
