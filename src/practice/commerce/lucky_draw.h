// The practice hall's lucky draw. Each draw adds luck, and full luck brings the best prize.
#pragma once

#include "net/protocol/records/lucky_draw.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class LuckyDraw : public Owner {
public:
    explicit LuckyDraw(Server& server);

private:
    void OnTable(Session& session, Account& account, const CMD_GP_LotteryData_Request& request);
    void OnDraw(Session& session, Account& account, const CMD_GP_Lottery_Request& request);

    Server& m_server;
};

}  // namespace tidehall::practice
