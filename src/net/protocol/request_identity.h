// Finds the fields by which a hall request names its player. The records spell them in several ways.
#pragma once

namespace tidehall {

constexpr auto& UserIdField(auto& request) {
    if constexpr (requires { request.n_ClientID; }) {
        return request.n_ClientID;
    } else if constexpr (requires { request.dwUserID; }) {
        return request.dwUserID;
    } else if constexpr (requires { request.dUserId; }) {
        return request.dUserId;
    } else if constexpr (requires { request.wUserId; }) {
        return request.wUserId;
    } else if constexpr (requires { request.user_id_; }) {
        return request.user_id_;
    } else if constexpr (requires { request.dw_Exchange_UserID; }) {
        return request.dw_Exchange_UserID;
    } else if constexpr (requires { request.dw_GreenHand_UserID; }) {
        return request.dw_GreenHand_UserID;
    } else {
        return request.nIDUser;
    }
}

template <class Request>
concept CarriesCredential = requires(Request request) {
    request.n_Password;
}
|| requires(Request request) {
    request.szPassword;
};

constexpr auto& CredentialField(CarriesCredential auto& request) {
    if constexpr (requires { request.n_Password; }) {
        return request.n_Password;
    } else {
        return request.szPassword;
    }
}

}  // namespace tidehall
