// The practice hall's answers to a change of name, a certification and feedback.
#pragma once

#include "net/protocol/records/profile.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class Profiles : public Owner {
public:
    static constexpr uint32_t kCertificationGold = 20'000;

    explicit Profiles(Server& server);

private:
    void OnRename(Session& session, Account& account, const CMD_GP_PERSONALMESSAGE_CHANGE& request);
    void OnCertify(Session& session, Account& account, const CMD_GP_C_AuthenticationInfo&);
    void OnFeedback(Session& session, Account&, const CMD_GP_CLIECK_FEEDBACK_request&);

    Accounts& m_accounts;
};

}  // namespace tidehall::practice
