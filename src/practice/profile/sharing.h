// The practice hall's share campaign: gold for each day's first share, and phone credit for invited friends.
#pragma once

#include "practice/hall/lobby.h"

namespace tidehall::practice {

class Sharing : public Owner {
public:
    static constexpr uint32_t kDailyGold = 10'000;
    static constexpr uint32_t kCreditPerFriend = 2;

    explicit Sharing(Server& server);

private:
    void OnStatistics(Session& session, Account& account);
    void OnClaim(Session& session, Account& account);
    void OnShared(Session& session, Account& account);

    Server& m_server;
};

}  // namespace tidehall::practice
