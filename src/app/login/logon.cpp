#include "app/login/logon.h"

#include "app/account/hall_request.h"
#include "app/account/user_data.h"
#include "app/boot/game_mgr.h"
#include "app/dialogs/ask.h"
#include "app/host/zephra_sdk.h"
#include "base/log.h"
#include "framework/utils/device.h"
#include "framework/utils/versions.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {
namespace {

constexpr float kLogonWait = 5;
constexpr uint16_t kAnyModule = 0xFFFF;

// What the account and the WeChat logon both say of the client.
template <class Record>
Record LogonRecord() {
    Record record;
    record.wModuleID = kAnyModule;
    record.dwPlazaVersion = GameUtils::GetPlazaVersionLogin();
    record.nVersionRes = GameUtils::GetProcessVersion();
    record.cbDeviceType = GameUtils::GetDeviceType();
    record.szMachineID = GameUtils::GetMachineID();
    record.szMobilePhone = GameMgr::Instance().Config().phonePlaceholder;
    return record;
}

void SendDeviceReport() {
    ZEPHRASDK& host = ZEPHRASDK::Instance();
    CMD_GP_GamerBuildInfo_RequestStruct report;
    const bool fits = report.n_TelecommunicationsOperators.Assign(host.getTelecommunicationsOperators()) &&
                      report.n_SystemBuild.Assign(host.getSystemVersion()) &&
                      report.n_PhoneModel.Assign(host.getPhoneModel());
    if (!fits) return Log::Info("the device report is skipped: a text does not fit its field");
    SendToHall(MDM_GP_CUSTOM, SUB_GP_GamerBuildInfo_Client_Request, report);
}

}  // namespace

void Logon::Listen(Callback<> onSuccess) {
    m_onSuccess = std::move(onSuccess);
    ListenForAnswer(this, MDM_MB_LOGON, SUB_MB_LOGON_SUCCESS, &Logon::OnMobileLogonSuccess);
    ListenForAnswer(this, MDM_MB_LOGON, SUB_MB_LOGON_FAILURE, &Logon::OnMobileLogonFailure);
    ZEPHRASDK::Instance().wenxinCallBack.Add(this, &Logon::SendMobileWeiXinLoginRequest);
}

void Logon::SendMobileLoginRequest(const Credentials& credentials) {
    ConnectAndSend(Road::Account, credentials);
}

void Logon::SendAutomaticLoginRequest(const Credentials& credentials) {
    ConnectAndSend(Road::Automatic, credentials);
}

void Logon::ConnectAndSend(Road road, const Credentials& credentials) {
    TCPClientMgr& network = TCPClientMgr::Instance();
    UINetLoading::StartLoading(kLogonWait);
    if (m_connecting && network.GetSocketStatus(SocketType_Login) == SOCKET_STATUS_WAIT) return;
    m_road = road;
    m_credentials = credentials;
    network.CloseSocket(SocketType_Login);
    m_connecting = true;
    network.ConnectSocket(SocketType_Login, {this, &Logon::OnConnected});
}

void Logon::OnConnected(ISocketInterface&, int error) {
    if (!std::exchange(m_connecting, false)) return;
    if (error != 0) {
        UINetLoading::EndLoading();
        WindowMgr::ShowMessageBox(fmt::format("服务器连接失败({})", error), {.key = "RoomLoser"});
        return;
    }
    auto request = LogonRecord<CMD_MB_LogonAccounts>();
    request.szAccounts = m_credentials.account;
    request.szPassword = m_credentials.digest;
    request.szWeChat = GameMgr::Instance().Config().weChatPlaceholder;
    Send(SocketType_Login, MDM_MB_LOGON, SUB_GP_LOGON_ACCOUNTS, request, Hint::Yes);
}

void Logon::SendMobileWeiXinLoginRequest(const std::string& code) {
    m_road = Road::WeChat;
    m_connecting = false;
    UINetLoading::StartLoading(kLogonWait);
    auto request = LogonRecord<CMD_MB_LogonWX>();
    request.WeChatCode = code;
    request.nTypeTelecom = ZEPHRASDK::Instance().getApplicationChannelInfo();
    Send(SocketType_Login, MDM_MB_LOGON, SUB_GP_WECHAT_ACCOUNTS, request, Hint::Yes);
}

void Logon::SendRegistRequest(const Credentials& credentials, const std::string& nickName) {
    m_road = Road::Account;
    m_connecting = false;
    m_credentials = credentials;
    UINetLoading::StartLoading(kShortWait);
    const CMD_MB_RegisterAccounts request{.szLogonPass = credentials.digest,
                                          .szAccounts = credentials.account,
                                          .szNickName = nickName,
                                          .szMachineID = GameUtils::GetMachineID(),
                                          .nTypeTelecom = ZEPHRASDK::Instance().getApplicationChannelInfo()};
    Send(SocketType_Login, MDM_MB_LOGON, SUB_GP_REGISTER_ACCOUNTS, request, Hint::Yes);
}

void Logon::OnMobileLogonSuccess(const CMD_MB_LogonSuccess& answer) {
    if (m_road == Road::WeChat) {
        m_credentials = Credentials::OfWeChat(answer.arrcAccounts.ToString());
        RememberedLogin::RememberWeChat(m_credentials.account);
    } else if (m_road == Road::Account) {
        RememberedLogin::RememberAccount(m_credentials);
    }
    RememberedLogin::RenewPeriod();

    UserData& user = UserData::Instance();
    user.DBO_GP_LogonSuccessToTagGlobalUserData(answer);
    user.userPassword = m_credentials.digest;
    user.OnLoginSuccess();
    GameMgr::Instance().RepueseGetHttp();
    SendDeviceReport();
    m_onSuccess();
}

void Logon::OnMobileLogonFailure(const CMD_MB_LogonFailure& answer) {
    WindowMgr::ShowMessageBox(answer.szDescribeString.ToString(), {.key = "登陆失败"});
}

}  // namespace tidehall
