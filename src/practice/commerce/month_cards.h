// The practice hall's month card and its daily award.
#pragma once

#include "net/protocol/records/vip.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class MonthCards : public Owner {
public:
    explicit MonthCards(Server& server);

private:
    void OnQuery(Session& session, Account& account);
    void OnClaim(Session& session, Account& account);
};

}  // namespace tidehall::practice
