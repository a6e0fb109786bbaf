/*
 * Sends a typed redeem code and shows the server's verdict. Exchange stops at the first fault that
 * RedeemCodeFault reports, so only codes without one are sent. The answer comes later through the
 * two listeners set up in OnCreate, one for success and one for refusal.
 */
#include "hall/commerce/redeem/ui_dui_huan_m.h"

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "hall/commerce/award/ui_show_award_window.h"
#include "hall/commerce/redeem/redeem_rules.h"

namespace tidehall {
namespace {

constexpr float kAwardSeconds = 10;

void OnUseSuccess(const CMD_GP_S_UseRedeemCodeSuccess& grant) {
    UIShowAwardWindow::Chou(RedeemedGoods(grant), {.time = kAwardSeconds});
    // The grant is not added to the balances here; the account is asked for again instead.
    UserData::Instance().UserInfoRequest();
}

}  // namespace

DEFINE_COMPONENT(UIDuiHuanM, UIBase, m_num, Exchange)

void UIDuiHuanM::OnCreate() {
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_USE_REDEEM_CODE_SUCCESS,
           [](const CMD_GP_S_UseRedeemCodeSuccess& grant) { OnUseSuccess(grant); });
    // The server supplies the reason for a refusal, and it is shown as it comes.
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_USE_REDEEM_CODE_FAIL,
           [](const CMD_GP_S_UseRedeemCodeFail& refusal) { WindowMgr::ShowMessageBox(refusal.arrc.ToString()); });
}

void UIDuiHuanM::OnClose() {
    AudioMgr::PlayClose();
    UIHallFeature::OnClose();
}

void UIDuiHuanM::Exchange() {
    AudioMgr::PlayClick();
    const std::string& code = m_num->GetText();
    // An empty fault means that the code may be sent; otherwise the fault itself is the message to
    // the player.
    if (const std::string_view fault = RedeemCodeFault(code); !fault.empty()) {
        WindowMgr::ShowSimpleMsg(fault);
        return;
    }
    SendToHall(MDM_GP_CUSTOM, SUB_GP_USE_REDEEM_CODE, CMD_GP_C_UseRedeemCode{.szRedeemCode = code});
}

}  // namespace tidehall
