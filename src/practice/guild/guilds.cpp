#include "practice/guild/guilds.h"

#include <algorithm>

#include "base/text.h"

namespace tidehall::practice {
namespace {

constexpr uint32_t kFirstNumber = 600'101;
constexpr int kFounderVipLevel = 3;
constexpr size_t kLongestName = 8;
constexpr size_t kBatch = 6;

struct Seeded {
    const char* name;
    size_t members;
    int64_t contribution;
};

// The veteran belongs to the first two. The fourth is full.
constexpr Seeded kSeeded[] = {{"东海龙宫", 42, 286'400}, {"乘风破浪", 27, 93'750},  {"深海猎人", 35, 151'200},
                              {"黄金舰队", 50, 508'000}, {"珊瑚之家", 12, 21'900},  {"四海同心", 31, 120'300},
                              {"月光海湾", 8, 9'600},    {"满载而归", 46, 332'800}, {"蓝鲸俱乐部", 19, 47'500},
                              {"快乐渔村", 23, 64'100},  {"北斗航海团", 5, 3'200},  {"一网情深", 38, 198'700}};
constexpr size_t kVeteranGuilds = 2;

CMD_GP_QueryGuild_return DetailsOf(const Guild& guild) {
    return {.dwGuildLeaderID = guild.leader->gameId,
            .dwGuildID = guild.id,
            .dwGuildNumber = guild.number,
            .szGuildLeaderName = guild.leader->nickName,
            .szGuildName = guild.name,
            .dwPlayerNumber = static_cast<uint32_t>(guild.members.size()),
            .llContribution = guild.contribution};
}

tagGuildList RowOf(const Guild& guild) {
    return {.dwGuildNumber = guild.number,
            .dwPlayerNumber = static_cast<uint32_t>(guild.members.size()),
            .dwGuildLeaderID = guild.leader->gameId,
            .szGuildName = guild.name,
            .szGuildLeaderName = guild.leader->nickName,
            .dwGuildID = guild.id,
            .llContribution = guild.contribution};
}

tagGuildinfo OfferOf(const Guild& guild) {
    return {.dwGuildNumber = guild.number,
            .dwPlayerNumber = static_cast<uint32_t>(guild.members.size()),
            .dwPlayerNumberMAX = Guilds::kMostMembers,
            .dwGuildLeaderID = guild.leader->gameId,
            .szGuildName = guild.name};
}

}  // namespace

Guilds::Guilds(Server& server) : m_lobby(server.Get<Lobby>()) {
    Seed(server.Get<Accounts>());
    m_lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_QUERYGUILDLIST_DO, &Guilds::OnList);
    m_lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_SEARCHGUILD_DO, &Guilds::OnSearch);
    m_lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_CREATEGUILD_DO, &Guilds::OnCreate);
    m_lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_JOINGUILD_DO, &Guilds::OnJoin);
    m_lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_EXITGUILD_DO, &Guilds::OnExit);
}

void Guilds::Seed(Accounts& accounts) {
    const std::vector<Account*>& robots = accounts.Robots();
    for (const Seeded& seeded : kSeeded) {
        const size_t leader = m_guilds.size() * robots.size() / std::size(kSeeded);
        Guild& guild = Found(seeded.name, *robots[leader]);
        guild.contribution = seeded.contribution;
        for (size_t i = 1; i < seeded.members; ++i) guild.members.insert(robots[(leader + i) % robots.size()]->userId);
    }
    if (accounts.Player().profile != Profile::Veteran) return;
    for (size_t i = 0; i < kVeteranGuilds; ++i) m_guilds[i].members.insert(accounts.Player().userId);
}

Guild& Guilds::Found(std::string name, const Account& leader) {
    const auto index = static_cast<uint32_t>(m_guilds.size());
    return m_guilds.emplace_back(Guild{.id = index + 1,
                                       .number = kFirstNumber + index,
                                       .name = std::move(name),
                                       .leader = &leader,
                                       .members = {leader.userId},
                                       .contribution = kFoundingContribution});
}

Guild* Guilds::Find(uint32_t number) {
    const auto found = std::ranges::find(m_guilds, number, &Guild::number);
    return found == m_guilds.end() ? nullptr : &*found;
}

std::vector<const Guild*> Guilds::GuildsOf(const Account& account) const {
    std::vector<const Guild*> own;
    for (const Guild& guild : m_guilds) {
        if (guild.members.contains(account.userId)) own.push_back(&guild);
    }
    return own;
}

Guild* Guilds::OfMember(Session& session, const Account& account, uint32_t number) {
    Guild* guild = Find(number);
    if (guild && guild->members.contains(account.userId)) return guild;
    Refuse(session, "您不是该公会的成员");
    return nullptr;
}

void Guilds::Refuse(Session& session, std::string_view why) {
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_FAILURE,
                 DBO_GP_OperateFailure{.lResultCode = 1, .szDescribeString = why});
}

void Guilds::OnList(Session& session, Account& account, const CMD_GP_QueryGuildlist&) {
    const std::vector<const Guild*> own = GuildsOf(account);
    CMD_GP_QueryGuildlist_return list;
    if (!own.empty()) list.Guildinfo = DetailsOf(*own.front());
    for (size_t i = 0; i < std::min(own.size(), list.Guildlist.size()); ++i) list.Guildlist[i] = RowOf(*own[i]);
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_GUILDLIST_INFO, list);
}

void Guilds::OnSearch(Session& session, Account& account, const CMD_GP_SearchGuild& request) {
    tagGuildinfoList offers;
    if (request.dwGuilID != 0) {
        const Guild* guild = Find(request.dwGuilID);
        if (!guild) return Refuse(session, "没有找到这个公会");
        offers.guildinfoList.push_back(OfferOf(*guild));
    } else {
        for (size_t seen = 0; seen < m_guilds.size() && offers.guildinfoList.size() < kBatch; ++seen) {
            const Guild& guild = m_guilds[m_nextOffer++ % m_guilds.size()];
            if (!guild.members.contains(account.userId)) offers.guildinfoList.push_back(OfferOf(guild));
        }
    }
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_SEARCHGUILD_INFO, offers);
}

void Guilds::OnCreate(Session& session, Account& account, const CMD_GP_CreateGuild& request) {
    const std::string name = request.szGuildName.ToString();
    if (account.vipLevel < kFounderVipLevel) return Refuse(session, "VIP等级不足，无法创建公会");
    if (name.empty() || ToUtf16(name).size() > kLongestName) return Refuse(session, "公会名称不合法");
    if (std::ranges::count(m_guilds, name, &Guild::name) > 0) return Refuse(session, "这个公会名称已被使用");
    if (GuildsOf(account).size() >= LEN_UNION_NAME_COUNT) return Refuse(session, "您加入的公会已达上限");
    if (!account.Debit(Asset::Diamonds, kFoundingDiamonds)) return Refuse(session, "钻石不足，无法创建公会");

    m_lobby.PushDiamonds(account, -kFoundingDiamonds);
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_GUILD_INFO, DetailsOf(Found(name, account)));
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_OPERATE_SUCCESS);
}

void Guilds::OnJoin(Session& session, Account& account, const CMD_GP_JoinGuild& request) {
    Guild* guild = Find(request.dwGuilID);
    if (!guild) return Refuse(session, "没有找到这个公会");
    if (guild->members.contains(account.userId)) return Refuse(session, "您已经是该公会的成员");
    if (guild->members.size() >= kMostMembers) return Refuse(session, "该公会人数已满");
    if (GuildsOf(account).size() >= LEN_UNION_NAME_COUNT) return Refuse(session, "您加入的公会已达上限");
    guild->members.insert(account.userId);
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_GUILD_INFO, DetailsOf(*guild));
}

void Guilds::OnExit(Session& session, Account& account, const CMD_GP_ExitGuild& request) {
    Guild* guild = OfMember(session, account, request.dwGuilID);
    if (!guild) return;
    if (guild->IsLedBy(account)) return Refuse(session, "会长不能退出公会");
    guild->members.erase(account.userId);
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_GUILD_INFO, DetailsOf(*guild));
}

}  // namespace tidehall::practice
