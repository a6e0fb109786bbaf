// The exchange with the login server: the three ways of logging on, and all that follows a success short of the hall.
#pragma once

#include <optional>

#include "app/login/remembered_login.h"
#include "base/callback.h"
#include "net/protocol/records/logon.h"
#include "net/transport/socket_interface.h"

namespace tidehall {

class Logon : public Owner {
public:
    // Takes over the logon answers for as long as it lives.
    void Listen(Callback<> onSuccess);

    // Over a fresh connection. A second call while that is being made is dropped.
    void SendMobileLoginRequest(const Credentials& credentials);
    // The same for a remembered login, which leaves the remembered account as it is.
    void SendAutomaticLoginRequest(const Credentials& credentials);
    void SendMobileWeiXinLoginRequest(const std::string& code);
    void SendRegistRequest(const Credentials& credentials, const std::string& nickName);

private:
    enum class Road { Account, Automatic, WeChat };

    void ConnectAndSend(Road road, const Credentials& credentials);
    void OnConnected(ISocketInterface& socket, int error);
    void OnMobileLogonSuccess(const CMD_MB_LogonSuccess& answer);
    void OnMobileLogonFailure(const CMD_MB_LogonFailure& answer);

    Callback<> m_onSuccess;
    Road m_road = Road::Automatic;
    Credentials m_credentials;
    bool m_connecting = false;
};

}  // namespace tidehall
