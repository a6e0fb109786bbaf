// The practice hall's boards. Gold won from catches counts as points, and each fish caught counts for Christmas.
#pragma once

#include "net/protocol/records/rankings.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class Leaderboards : public Owner {
public:
    static constexpr size_t kRows = 50;

    explicit Leaderboards(Server& server);

private:
    void OnQuery(Session& session, Account& account, const CMD_GP_QueryRankings& query);
    void OnActivityQuery(Session& session, Account& account, const CMD_GP_C_ActivityRankingList& query);

    Accounts& m_accounts;
};

}  // namespace tidehall::practice
