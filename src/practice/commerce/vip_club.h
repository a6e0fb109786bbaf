// The practice hall's VIP levels, which rise with all that a player has paid.
#pragma once

#include "net/protocol/records/vip.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class VipClub : public Owner {
public:
    explicit VipClub(Server& server);

private:
    void SendStatus(Session& session, Account& account);
    void OnPaid(Session& session, Account& account);

    Server& m_server;
};

}  // namespace tidehall::practice
