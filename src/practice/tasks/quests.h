// Counts what players do into their quests, tells them of it, and pays the claims made in the hall and the fish rooms.
#pragma once

#include "practice/hall/lobby.h"
#include "practice/tasks/quest_log.h"

namespace tidehall::practice {

class FishRooms;

class Quests : public Owner {
public:
    // The fish rooms must be there already.
    explicit Quests(Server& server);

private:
    class AtTable;

    static QuestLog& TodaysLog(Account& account);
    void OnDeed(Account& account, Deed deed, int64_t amount, int detail);
    void OnClaimBox(Session& session, Account& account, const CMD_Base_QuestWantAward& claim);
    void TellNews(Account& account);

    Lobby& m_lobby;
    FishRooms& m_fishRooms;
};

}  // namespace tidehall::practice
