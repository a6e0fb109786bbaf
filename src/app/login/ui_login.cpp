#include "app/login/ui_login.h"

#include <fmt/core.h>

#include "app/boot/game_mgr.h"
#include "app/feature_hooks.h"
#include "app/host/zephra_sdk.h"
#include "app/loading/ui_load.h"
#include "app/login/login_rules.h"
#include "app/update/mini_game_update_mgr.h"
#include "app/update/res_hot_config.h"
#include "app/update/res_hot_mgr.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "framework/audio/audio_mgr.h"
#include "framework/utils/versions.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/commands.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {
namespace {

// Long enough for the host's authorisation to come up, so that it is not asked for twice.
constexpr float kWeChatButtonAway = 8;
constexpr int kMostAgreementToasts = 5;

Callback<> Quit() {
    return {&Screen::Instance(), &Screen::RequestQuit};
}

}  // namespace

DEFINE_COMPONENT(UILogin, UIBase, loginBtn, wechatBtn, accountBtn, userAgree, pro, speed, Text_Ver, accountPanel,
                 loginAccount, loginPsd, registPanel, registAccount, registPsd, registNickName, LoginWeChatBtn,
                 LoginAccountBtn, OnClickLoginBtn, OnClickCloseAccountPanel, OnClickAccountRegistBtn, OnClickRegistBtn,
                 OnClickRegistCloseBtn, OnClickAgreement)

void UILogin::OnStart() {
    m_logon.Listen({this, &UILogin::GoToGameHall});
    Listen(this, SocketType_Login, MDM_MB_LOGON, SUB_MB_UPDATE_NOTIFY, &UILogin::OnCheckUpdate);
    ZEPHRASDK::Instance().mUpdateAPKCallBack.Add(this, &UILogin::SliderControl);

    const OperatorConfig& config = GameMgr::Instance().Config();
    const Credentials remembered = RememberedLogin::Account();
    loginAccount->SetText(remembered.account);
    loginPsd->SetText(remembered.digest);
    Text_Ver->SetText(GameUtils::GetPlazaisFixationVersionLogin(config.network.isMutilSocket));

    ShowProgress(0, "资源检测...");
    HotSeverInfoUpdate::Instance().AwaitResult(config.updateUrl, {this, &UILogin::OnUpdateInfo});
}

void UILogin::OnClose() {
    m_logon.EndLife();
    UIBase::OnClose();
}

void UILogin::OnUpdateInfo(HotSeverInfoUpdate::ResultType result) {
    // An app that is too old gets no archives: the login server offers it a new package instead.
    if (result == HotSeverInfoUpdate::ResultType::VersionErr) return OfferLogin();
    ResHotConfig::Init();
    ResHotMgr::Instance().CheckVersion(ResHotConfig::MAINKEY, {this, &UILogin::OnMainArchiveChecked});
    MiniGameUpdateMgr::Instance().CheckAll();
}

void UILogin::OnMainArchiveChecked(CheckAnswer answer) {
    if (answer != CheckAnswer::Update) {
        speed->SetText("已经是最新资源");
        return OfferLogin();
    }
    speed->SetText("资源更新...");
    ResHotMgr& updates = ResHotMgr::Instance();
    updates.onUpdatePro.Add(this, &UILogin::OnArchiveProgress);
    updates.onUpdateResult.Add(this, &UILogin::OnArchiveResult);
    updates.StartUpdate(ResHotConfig::MAINKEY);
}

void UILogin::OnArchiveProgress(std::string_view key, const UpdateProgress& progress) {
    if (key != ResHotConfig::MAINKEY) return;
    ShowProgress(progress.Overall(), fmt::format("资源更新({}%)", static_cast<int>(progress.Overall() * 100)));
}

void UILogin::OnArchiveResult(std::string_view key, const std::string& error) {
    if (key != ResHotConfig::MAINKEY) return;
    if (error.empty()) return OfferLogin();
    WindowMgr::ShowMessageBox(fmt::format("资源更新失败,{}!", error), {.confirm = Quit()});
}

void UILogin::OfferLogin() {
    AudioMgr::PlayBack(AudioConfig::DengLuMusic);
    ShowButtons();
    if (const auto credentials = RememberedLogin::TakeAutomatic()) m_logon.SendAutomaticLoginRequest(*credentials);
}

void UILogin::ShowProgress(float fraction, std::string_view text) {
    loginBtn->SetActive(false);
    pro->SetActive(true);
    pro->SetValue(fraction);
    speed->SetText(text);
}

void UILogin::ShowButtons() {
    pro->SetActive(false);
    loginBtn->SetActive(true);
    wechatBtn->SetActive(true);
    accountBtn->SetActive(GameUtilsParameter::Instance().isAccountBtnShow);
}

void UILogin::OnCheckUpdate(const CMD_GP_UpdateNotify& offer) {
    if (offer.nResUpdate != 0) return;
    UINetLoading::EndLoading();
    const auto download = [this, url = PackageUrl(offer)] { DownloadPackage(url); };
    WindowMgr::ShowMessageBox("当前检测到有新版本\n是否更新？", {.confirm = {this, download}, .cancel = Quit()});
}

void UILogin::DownloadPackage(const std::string& url) {
    accountPanel->SetActive(false);
    // The status line stays as it is until the host reports its first progress.
    ShowProgress(0, std::string(speed->GetText()));
    if (ZEPHRASDK::Instance().StartUpdateDown(url)) return;
    ShowButtons();
    WindowMgr::ShowMessageBox("没有可用的下载地址");
}

void UILogin::SliderControl(const std::string& report) {
    const PackageProgress progress = ReadPackageProgress(report);
    ShowProgress(progress.bar, progress.text);
}

bool UILogin::CheckAgreed() const {
    if (!userAgree->IsOn()) WindowMgr::ShowSimpleMsg("你未同意用户协议", kMostAgreementToasts);
    return userAgree->IsOn();
}

void UILogin::LoginWeChatBtn() {
    if (!CheckAgreed()) return;
    wechatBtn->SetActive(false);
    Delay(kWeChatButtonAway, {this, [this] { wechatBtn->SetActive(true); }});
    ZEPHRASDK::Instance().SendWenXinLogin();
    AudioMgr::PlayClick();
}

void UILogin::LoginAccountBtn() {
    if (!CheckAgreed()) return;
    AudioMgr::PlayClick();
    accountPanel->SetActive(true);
}

void UILogin::OnClickLoginBtn() {
    AudioMgr::PlayClick();
    if (loginPsd->GetText().empty()) {
        WindowMgr::ShowSimpleMsg("密码不能为空");
        return;
    }
    m_logon.SendMobileLoginRequest(Credentials::OfTyped(loginAccount->GetText(), loginPsd->GetText()));
}

void UILogin::OnClickCloseAccountPanel() {
    AudioMgr::PlayClick();
    accountPanel->SetActive(false);
}

void UILogin::OnClickAccountRegistBtn() {
    accountPanel->SetActive(false);
    registPanel->SetActive(true);
}

void UILogin::OnClickRegistBtn() {
    AudioMgr::PlayClick();
    const std::string& account = registAccount->GetText();
    const auto fault = CheckRegistration(account, registPsd->GetText(), registNickName->GetText());
    if (!fault) {
        m_logon.SendRegistRequest(Credentials::OfTyped(account, registPsd->GetText()), registNickName->GetText());
    } else if (fault->needsBox) {
        WindowMgr::ShowMessageBox(fault->text);
    } else {
        WindowMgr::ShowSimpleMsg(fault->text);
    }
}

void UILogin::OnClickRegistCloseBtn() {
    AudioMgr::PlayClose();
    registPanel->SetActive(false);
}

void UILogin::OnClickAgreement() {
    WindowMgr::CreateUIByName("UIUserAgreement");
}

void UILogin::GoToGameHall() {
    FeatureHooks::Instance().OnLogin();
    Close();
    UILoad::ShowLoad(LoadType::Hall);
    WindowMgr::CreateUIByName("UISceneBack");
    WindowMgr::CreateUIByName(UIResoucePath::UIHall);
    UILoad::QueikEnd(LoadType::Hall);
}

}  // namespace tidehall
