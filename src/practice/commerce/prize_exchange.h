// The practice hall's prize exchange. It is paid for in phone credit, and its card codes are worth nothing.
#pragma once

#include "net/protocol/records/exchange.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class PrizeExchange : public Owner {
public:
    explicit PrizeExchange(Server& server);

private:
    void OnOpen(Session& session, Account& account, const CMD_GP_Exchange_Message& request);
    void OnExchange(Session& session, Account& account, const CMD_GP_Exchange_Message& request);
    void OnRecords(Session& session, Account& account, const CMD_GP_Exchange_Message& request);
    CMD_GP_Exchange_Item Exchange(Account& account, uint32_t id);

    Random& m_random;
};

}  // namespace tidehall::practice
