// The practice guilds' shop. Gold spent in it adds to the guild's contribution, with which the leader buys torpedoes.
#pragma once

#include "practice/guild/guilds.h"

namespace tidehall::practice {

class GuildShop : public Owner {
public:
    explicit GuildShop(Server& server);

private:
    void SeedRecords(Guild& guild);

    void OnQuery(Session& session, Account& account, const CMD_GP_SearchGift& request);
    void OnSet(Session& session, Account& account, const CMD_GP_Set_Gift& request);
    void OnBuy(Session& session, Account& account, const CMD_GP_Buy_Gift& request);
    void OnSend(Session& session, Account& account, const CMD_GP_Send_Gift& request);
    void OnFind(Session& session, Account& account, const CMD_GP_FindGuildUser& request);
    void OnRecords(Session& session, Account& account, const CMD_GP_RecordsQuery& request);
    bool Sell(Guild& guild, Account& buyer, uint8_t type, int count);

    Server& m_server;
    Guilds& m_guilds;
    Accounts& m_accounts;
};

}  // namespace tidehall::practice
