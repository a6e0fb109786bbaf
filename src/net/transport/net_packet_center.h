// Where a received message meets the one handler that wants it. Main thread only.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "base/callback.h"
#include "base/singletion.h"
#include "net/protocol/commands.h"
#include "net/protocol/handler_traits.h"
#include "net/transport/socket_types.h"

namespace tidehall {

class NetPacketCenter : public Singletion<NetPacketCenter> {
public:
    // Takes the key from whoever held it, for good. Listen is the short way to call this.
    void RegisterRequest(enSocketType socket, MessageKey key, Callback<ByteView> handler);
    // Both leave alone a key that another owner has taken since. Neither is needed when the owner ends.
    void UnRegisterRequest(const Owner* owner, enSocketType socket, MessageKey key);
    void UnRegisterAll(const Owner* owner);

    // `timeDifference` is the local clock's lead over that socket's server, in seconds.
    void MessageDispatch(const PacketInfo& packet, enSocketType socket, int32_t timeDifference = 0);

    // When the server sent the last message, in local Unix seconds.
    int64_t LastPacketTimestamp() const { return m_lastPacketTimestamp; }
    // The keys that have a live handler, in ascending order.
    std::vector<MessageKey> RegisteredKeys(enSocketType socket) const;

private:
    std::array<std::map<MessageKey, Callback<ByteView>>, SocketType_Count> m_handlers;
    int64_t m_lastPacketTimestamp = 0;
};

// Listen(this, SocketType_Login, MDM_GP_CUSTOM, SUB_Reply, &UIExample::OnReply);
// The handler, a member function or a lambda, takes a record, a ByteView or nothing. It ends with its owner.
template <class T, class F>
void Listen(T* owner, enSocketType socket, CommandId main, CommandId sub, F handler) {
    NetPacketCenter::Instance().RegisterRequest(socket, {main, sub},
                                                {owner, DecodingHandler(owner, std::move(handler))});
}

}  // namespace tidehall
