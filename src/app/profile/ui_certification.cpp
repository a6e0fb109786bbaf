/*
 * Checks the typed name and number locally, then asks the hall server to certify the player.
 * Success shows the reward, updates the player's data and closes the dialog. A local fault or a
 * refusal is only shown as a message, so the dialog stays open and the player can correct the
 * input.
 */
#include "app/profile/ui_certification.h"

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "app/feature_hooks.h"
#include "app/profile/profile_rules.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/records/profile.h"

namespace tidehall {
namespace {

// What is paid is the server's to say.
constexpr uint32_t kAdvertisedReward = 20000;

}  // namespace

DEFINE_COMPONENT(UICertification, UIPopUp, IDCardName, IDCardNum, OnConfirm)

void UICertification::OnStart() {
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_AUTHENTICATIONSUCCESS, &UICertification::OnCertificationSuccess);
    ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_AUTHENTICATIONFAIL, [](const CMD_GP_S_AuthennticationFail& refusal) {
        WindowMgr::ShowMessageBox(refusal.szDescribeString.ToString());
    });
}

void UICertification::OnClose() {
    AudioMgr::PlayClose();
    UIHallPopUp::OnClose();
}

void UICertification::OnConfirm() {
    AudioMgr::PlayClick();
    const std::string& number = IDCardNum->GetText();
    if (const std::string_view fault = CertificationFault(IDCardName->GetText(), number); !fault.empty()) {
        WindowMgr::ShowSimpleMsg(fault);
        return;
    }
    // The request is sent only after the local check found no fault; both possible answers are
    // handled by the listeners from OnStart.
    AskHall(this, kShortWait, MDM_GP_CUSTOM, SUB_GP_REQUESTAUTHENTICATION,
            CMD_GP_C_AuthenticationInfo{.szIDNumber = number, .dwRewardGoldCnt = kAdvertisedReward});
}

void UICertification::OnCertificationSuccess(const CMD_GP_S_AuthenticationSuccess& answer) {
    FeatureHooks::Instance().ShowAward({{GoodsType::Gold, answer.dwRewardCnt}});
    // The button state and the gold are changed locally, since no fresh user record is requested
    // here.
    UserData::Instance().SetCertificationBtn(1);
    UserData::Instance().AddScore(answer.dwRewardCnt);
    Close();
}

}  // namespace tidehall
