// The practice hall's mail. Any feature may send some:
//     server.Get<PostOffice>().Deliver(account, {.sender = "公会", .text = "...", .torpedoes = 2});
#pragma once

#include <string>

#include "net/protocol/records/mail.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

struct Letter {
    std::string sender = "系统邮件";
    // When a player has sent it.
    uint32_t senderId = 0;
    std::string text;
    uint32_t gold = 0;
    uint32_t diamonds = 0;
    uint32_t torpedoes = 0;
    uint32_t phoneCredit = 0;
};

class PostOffice : public Owner {
public:
    explicit PostOffice(Server& server);

    void Deliver(Account& account, const Letter& letter, int64_t secondsAgo = 0);

private:
    void Welcome(Account& account);
    void OnQuery(Session& session, Account& account, const CMD_GP_QueryMail& query);
    void OnOperation(Session& session, Account& account, const CMD_GP_QueryMailDetail& request);

    uint32_t m_lastId = 0;
};

}  // namespace tidehall::practice
