/*
 * Shows how many rename cards the player holds and sends a new name to the hall server once
 * RenameFault has nothing against it. A refusal is shown and leaves the dialog open; success
 * stores the name, closes the dialog and asks for fresh user data.
 */
#include "app/profile/ui_change_name.h"

#include "app/account/user_data.h"
#include "app/dialogs/ask.h"
#include "app/profile/profile_rules.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/records/profile.h"

namespace tidehall {

DEFINE_COMPONENT(UIChangeName, UIPopUp, InputName, nowCardCount, OnChangeName, OnCancel)

void UIChangeName::OnCreate() {
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_PersonalMessage_Respones, &UIChangeName::OnOperationSuccess);
    Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_GP_PersonalMessage_FailRespones,
           [](const CMD_GP_PersonalMessage_changeFail_return& refusal) {
               WindowMgr::ShowMessageBox(refusal.szDescribeString.ToString());
           });
    AudioMgr::PlayClick();

    UserData& user = UserData::Instance();
    // Subscribed before the request below, so that a count arriving with its reply is not missed.
    // Until then the label shows the count already held.
    user.OnChangeNameCard.Add(this, &UIChangeName::ShowCards);
    ShowCards(user.CustomUserData.cbRenameCard);
    user.UserInfoRequest();
}

void UIChangeName::ShowCards(int64_t cards) {
    nowCardCount->SetText(std::to_string(cards) + "张");
}

void UIChangeName::OnChangeName() {
    AudioMgr::PlayClick();
    const std::string& name = InputName->GetText();
    // The card count checked here is the client's own copy; the server can still refuse.
    const std::string_view fault = RenameFault(UserData::Instance().CustomUserData.cbRenameCard, name);
    if (!fault.empty()) {
        WindowMgr::ShowMessageBox(fault);
        return;
    }
    SendToHall(MDM_GP_CUSTOM, SUB_GP_PersonalMessage_Request, CMD_GP_PERSONALMESSAGE_CHANGE{.szUserName = name});
}

void UIChangeName::OnCancel() {
    AudioMgr::PlayClose();
    Close();
}

void UIChangeName::OnOperationSuccess(const CMD_GP_PERSONALMESSAGE_CHANGE_return& answer) {
    WindowMgr::ShowMessageBox("修改成功", {.key = "提示"});
    // The name is taken from the answer, not from the input field, so the client shows what the
    // server accepted.
    UserData::Instance().SetUserName(answer.szUserName.ToString());
    Close();
    UserData::Instance().UserInfoRequest();
}

}  // namespace tidehall
