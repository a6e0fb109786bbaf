// What every dialog does alike: ask the server, wait behind the overlay, and offer a retry when no answer comes.
//
//     ListenForAnswer(this, MDM_GP_CUSTOM, SUB_GP_MonthCard_Server_Response, &UIMonthCardNew::OnCard);
//     AskHall(this, kShortWait, MDM_GP_CUSTOM, SUB_GP_MonthCard_Client_Request);
#pragma once

#include <string_view>

#include "app/account/hall_request.h"
#include "base/callback.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {

constexpr std::string_view kNetErrorStr = "当前网络状态不佳，是否重新尝试。";
constexpr float kShortWait = 3;
constexpr float kLongWait = 10;

// Shows the overlay and calls `send`. When the seconds run out the player chooses: the same again, or `giveUp`.
// The answer's handler ends the wait with UINetLoading::EndLoading, as those of ListenForAnswer do.
void AskWithRetry(float seconds, Callback<> send, Callback<> giveUp, std::string_view question = kNetErrorStr);

// AskWithRetry for a request that SendToHall fills in. Giving up closes the window.
template <class Window, Packet Request = CMD_GP_CommonSupplement_RequestStruct>
void AskHall(Window* window, float seconds, CommandId main, CommandId sub, const Request& request = {}) {
    AskWithRetry(seconds, {window, [=] { SendToHall(main, sub, request); }}, {window, [window] { window->Close(); }});
}

namespace detail {
void ListenForAnswer(const Owner* owner, MessageKey key, Callback<ByteView> handler);
}

// As Listen on the login socket, but the overlay is hidden before the handler runs.
template <class T, class F>
void ListenForAnswer(T* owner, CommandId main, CommandId sub, F handler) {
    detail::ListenForAnswer(owner, {main, sub}, {owner, DecodingHandler(owner, std::move(handler))});
}

}  // namespace tidehall
