// The activity window's one-time reward, which travels as a quest of its own.
#pragma once

#include "net/protocol/records/quest.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

class WelcomeGift : public Owner {
public:
    static constexpr int64_t kGold = 18'000;

    explicit WelcomeGift(Server& server);

    void OnClaim(Session& session, Account& account, const CMD_Base_RequestModifyQuest& request);
};

}  // namespace tidehall::practice
