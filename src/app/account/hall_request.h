// Sends a request to the hall server in the player's name.
#pragma once

#include <string>

#include "net/protocol/commands.h"
#include "net/protocol/records/hall_common.h"
#include "net/protocol/request_identity.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {

struct PlayerIdentity {
    uint32_t userId;
    std::string credential;
    std::string machineId;

    static PlayerIdentity Current();
};

// The request with its user id filled in, and its credential and machine id where it has them.
template <Packet Request>
Request Signed(Request request) {
    const PlayerIdentity player = PlayerIdentity::Current();
    auto& userId = UserIdField(request);
    userId = static_cast<std::remove_reference_t<decltype(userId)>>(player.userId);
    if constexpr (CarriesCredential<Request>) CredentialField(request) = player.credential;
    if constexpr (requires { request.szMachineID; }) request.szMachineID = player.machineId;
    return request;
}

// SendToHall(MDM_GP_CUSTOM, SUB_GP_MonthCard_Client_Request);
// SendToHall(MDM_GP_USER_SERVICE, SUB_GP_JOINGUILD_DO, CMD_GP_JoinGuild{.dwGuilID = guild});
template <Packet Request = CMD_GP_CommonSupplement_RequestStruct>
void SendToHall(CommandId main, CommandId sub, const Request& request = {}, Hint hint = Hint::Yes) {
    Send(SocketType_Login, main, sub, Signed(request), hint);
}

}  // namespace tidehall
