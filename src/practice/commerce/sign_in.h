// The practice hall's seven-day sign-in. The veteran is on day 4 and has missed day 2.
#pragma once

#include "net/protocol/records/sign_in.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class SignIn : public Owner {
public:
    explicit SignIn(Server& server);

private:
    void OnQuery(Session& session, Account& account, const CMD_GP_C_AllSignInfo& query);
    void OnSign(Session& session, Account& account, const CMD_GP_C_Sign& request);
    void OnOpenBox(Session& session, Account& account, const CMD_GP_S_Award& request);

    Accounts& m_accounts;
};

}  // namespace tidehall::practice
