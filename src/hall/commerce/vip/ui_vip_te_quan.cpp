/*
 * Shows the VIP window once the player's VIP status has arrived through UserData::vipBack.
 * InitUIVIP then passes the status to the strip and the config rows to the list, where each
 * UIVIPPrivilegeItem draws one level by comparing it with the player's own level and payments.
 */
#include "hall/commerce/vip/ui_vip_te_quan.h"

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "engine/scene/component_type.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/resources/sprite_mgr.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/awardtxt_q_bounce.h"
#include "hall/commerce/vip/vip_strip.h"

namespace tidehall {
namespace {

constexpr float kDipScale = 0.8f;
constexpr float kDipTime = 0.3f;
constexpr float kTopPriceScale = 0.7f;

}  // namespace

DEFINE_COMPONENT(UIVIPPrivilegeItem, ListRow, m_Childs, m_vipGrade, m_battery, m_lockImg, m_message, m_money,
                 m_moreMoneyImage)

void UIVIPPrivilegeItem::OnEnable() {
    // Tied to enabling, not drawing, so new data alone does not make the card bounce.
    AwardtxtQBounce::QBounce(*m_Childs, kDipScale, kDipTime, 1, kDipTime);
}

void UIVIPPrivilegeItem::OnRenderer() {
    const VIPCfg_item& level = Item();
    const UserData& user = UserData::Instance();
    SpriteMgr::Set(m_vipGrade, UIResoucePath::VIPTeQuan + "v_" + std::to_string(level.vip_grade));
    SpriteMgr::Set(m_battery, UIResoucePath::BatteryUI + level.battery);
    m_message->SetText(level.message);
    m_lockImg->SetActive(user.VipLevel() < level.vip_grade);

    const bool secret = level.HidesPrice(user.cMD_GP_VIP_GamerMessage.llGame_GetSelfMoney);
    m_money->SetText(secret ? "" : std::to_string(level.addmoney));
    // Set in both cases, so that a card drawn again for a lower level returns to full size.
    m_money->GetNode().SetLocalScale(level.IsTopLevel() && !secret ? kTopPriceScale : 1);
    m_moreMoneyImage->SetActive(secret);
}

DEFINE_COMPONENT(UIVIPTeQuan, UIBase, m_MainPanel, m_vipStrip, m_dl, OnClickPayBtn, OnBack)

void UIVIPTeQuan::OnCreate() {
    m_MainPanel->SetActive(false);
    // Added before the request, so that the answer finds its handler.
    UserData::Instance().vipBack.Add(this, &UIVIPTeQuan::InitUIVIP);
    // Giving up goes through OnBack, so it sounds and closes like the back button.
    AskWithRetry(kShortWait, {this, [] { UserData::Instance().RequestVipInfo(); }}, {this, &UIVIPTeQuan::OnBack});
}

void UIVIPTeQuan::InitUIVIP(const CMD_GP_VIP_GamerMessage& status) {
    UINetLoading::EndLoading();
    m_MainPanel->SetActive(true);
    m_vipStrip->Show(status);
    m_dl->SetItems(VIPPrivilegeConfig::Levels());
}

void UIVIPTeQuan::OnClickPayBtn() {
    // The shop opens on the tab that UserData::shopOpenWhat already holds; nothing is chosen here.
    WindowMgr::CreateUIByName(UIResoucePath::UILShop);
    AudioMgr::PlayClick();
    CloseWithoutHall();
}

void UIVIPTeQuan::OnBack() {
    AudioMgr::PlayClose();
    Close();
}

}  // namespace tidehall
