// Every account of the practice server: server.Get<Accounts>(). Accounts live as long as the server.
#pragma once

#include <deque>
#include <string_view>
#include <vector>

#include "practice/account/account.h"

namespace tidehall::practice {

class Server;

class Accounts : public Owner {
public:
    static constexpr int kRobots = 120;
    static constexpr int kAvatars = 12;
    // Serves "0.png", "1.png" and so on.
    static constexpr std::string_view kAvatarPath = "/avatars/";

    Accounts(Server& server, Profile profile);

    // The account that a WeChat logon reaches. It is there from the start, so that a test can prepare it.
    Account& Player() { return m_accounts.front(); }
    // They have names, avatars, levels and gold: for tables, rankings and guilds.
    const std::vector<Account*>& Robots() const { return m_robots; }

    // Null when there is none.
    Account* Find(uint32_t userId);
    Account* FindByGameId(uint32_t gameId);
    Account* FindByName(std::string_view name);
    Account* FindByNickName(std::string_view nickName);

    // A new player. Null when the user ids have run out.
    Account* Register(std::string name, std::string credential, std::string nickName);

    void Report(Account& account, Deed deed, int64_t amount = 1, int detail = 0) {
        OnDeed(account, deed, amount, detail);
    }
    CallbackList<Account&, Deed, int64_t, int> OnDeed;

private:
    Account& Open(Profile profile, std::string nickName);
    void AddRobots();

    Server& m_server;
    std::deque<Account> m_accounts;
    std::vector<Account*> m_robots;
};

}  // namespace tidehall::practice
