/*
 * Sends a request behind the loading screen and, when the time runs out, offers to send it again.
 * ListenForAnswer supplies the other end, closing the wait when the answer comes.
 */
#include "app/dialogs/ask.h"

#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

void AskWithRetry(float seconds, Callback<> send, Callback<> giveUp, std::string_view question) {
    if (!send) return;
    // Owns a copy of the question, because the caller's text may be gone when the time runs out.
    const auto offerRetry = [=, question = std::string(question)] {
        if (!send) return;
        const Callback<> retry{&WindowMgr::Instance(), [=] { AskWithRetry(seconds, send, giveUp, question); }};
        WindowMgr::ShowMessageBox(question, {.confirm = retry, .cancel = giveUp, .showCancel = true});
    };
    UINetLoading::StartLoading(seconds, {&WindowMgr::Instance(), offerRetry});
    send();
}

void detail::ListenForAnswer(const Owner* owner, MessageKey key, Callback<ByteView> handler) {
    const auto endWait = [handler = std::move(handler)](ByteView payload) {
        // Ended first, so that the handler can begin a wait of its own.
        UINetLoading::EndLoading();
        handler(payload);
    };
    NetPacketCenter::Instance().RegisterRequest(SocketType_Login, key, {owner, endWait});
}

}  // namespace tidehall
