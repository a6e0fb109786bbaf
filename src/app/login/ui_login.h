// The login window: it brings the archives up to date, then logs in by itself or waits for the player's choice.
#pragma once

#include "app/login/logon.h"
#include "app/update/hot_sever_info_update.h"
#include "app/update/res_update.h"
#include "framework/windows/ui_base.h"

namespace tidehall {

class InputField;
class Slider;
class Text;
class Toggle;

class UILogin : public UIBase {
    COMPONENT(UILogin)

public:
    UIType GetUIType() const override { return UIType::SceneUI; }

private:
    void OnStart() override;
    void OnClose() override;

    void OnUpdateInfo(HotSeverInfoUpdate::ResultType result);
    void OnMainArchiveChecked(CheckAnswer answer);
    void OnArchiveProgress(std::string_view key, const UpdateProgress& progress);
    void OnArchiveResult(std::string_view key, const std::string& error);
    void OfferLogin();
    void ShowProgress(float fraction, std::string_view text);
    void ShowButtons();

    void OnCheckUpdate(const CMD_GP_UpdateNotify& offer);
    void DownloadPackage(const std::string& url);
    void SliderControl(const std::string& report);

    bool CheckAgreed() const;
    void LoginWeChatBtn();
    void LoginAccountBtn();
    void OnClickLoginBtn();
    void OnClickCloseAccountPanel();
    void OnClickAccountRegistBtn();
    void OnClickRegistBtn();
    void OnClickRegistCloseBtn();
    void OnClickAgreement();
    void GoToGameHall();

    Handle<Node> loginBtn;
    Handle<Node> wechatBtn;
    Handle<Node> accountBtn;
    Handle<Toggle> userAgree;
    Handle<Slider> pro;
    Handle<Text> speed;
    Handle<Text> Text_Ver;
    Handle<Node> accountPanel;
    Handle<InputField> loginAccount;
    Handle<InputField> loginPsd;
    Handle<Node> registPanel;
    Handle<InputField> registAccount;
    Handle<InputField> registPsd;
    Handle<InputField> registNickName;

    Logon m_logon;
};

}  // namespace tidehall
