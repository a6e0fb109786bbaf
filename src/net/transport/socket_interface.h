// A socket as its listeners see it.
#pragma once

#include "base/callback.h"
#include "net/transport/socket_types.h"

namespace tidehall {

class ISocketInterface {
public:
    virtual enSocketType socketType() const = 0;
    virtual SocketStatus GetSocketStatus() const = 0;

    bool isConnect() const { return GetSocketStatus() == SOCKET_STATUS_CONNECT; }

protected:
    ~ISocketInterface() = default;
};

// Hears 0 or a connect error. A socket keeps the latest one, and calls it again when it regains or loses its links.
using ConnectCallback = Callback<ISocketInterface&, int>;
// Hears why a connected socket closed.
using ShutCallback = Callback<ISocketInterface&, ShutReason>;

}  // namespace tidehall
