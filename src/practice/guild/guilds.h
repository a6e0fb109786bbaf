// The practice hall's guilds: listing, searching, founding, joining and leaving. The veteran starts in two of them.
#pragma once

#include <deque>
#include <set>
#include <string>
#include <vector>

#include "net/protocol/records/guild.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {

struct Guild {
    bool IsLedBy(const Account& account) const { return leader == &account; }

    uint32_t id = 0;
    // What players see, and what requests name.
    uint32_t number = 0;
    std::string name;
    const Account* leader = nullptr;
    // User ids, the leader's among them.
    std::set<uint32_t> members;
    int64_t contribution = 0;
    // By gift type.
    std::array<bool, LEN_UNION_GIFT_COUNT> switchedOff{};
    // The newest first.
    std::deque<std::string> records;
};

class Guilds : public Owner {
public:
    static constexpr size_t kMostMembers = 50;
    static constexpr int64_t kFoundingDiamonds = 2000;
    static constexpr int64_t kFoundingContribution = 10'000;

    explicit Guilds(Server& server);

    std::deque<Guild>& All() { return m_guilds; }
    // Null, and the request is refused, unless the account belongs to the guild of that number.
    Guild* OfMember(Session& session, const Account& account, uint32_t number);
    static void Refuse(Session& session, std::string_view why);

private:
    void Seed(Accounts& accounts);
    Guild& Found(std::string name, const Account& leader);
    Guild* Find(uint32_t number);
    std::vector<const Guild*> GuildsOf(const Account& account) const;

    void OnList(Session& session, Account& account, const CMD_GP_QueryGuildlist& request);
    void OnSearch(Session& session, Account& account, const CMD_GP_SearchGuild& request);
    void OnCreate(Session& session, Account& account, const CMD_GP_CreateGuild& request);
    void OnJoin(Session& session, Account& account, const CMD_GP_JoinGuild& request);
    void OnExit(Session& session, Account& account, const CMD_GP_ExitGuild& request);

    Lobby& m_lobby;
    std::deque<Guild> m_guilds;
    // Where the next batch of guilds to join begins.
    size_t m_nextOffer = 0;
};

}  // namespace tidehall::practice
