#include "practice/guild/guild_shop.h"

#include <fmt/core.h>

#include <algorithm>

#include "base/checked.h"
#include "practice/commerce/calendar.h"
#include "practice/commerce/post_office.h"

namespace tidehall::practice {
namespace {

struct Gift {
    const char* name;
    int64_t price;
};

// By type. The torpedo is priced in contribution; the others in gold, for one day each.
constexpr Gift kGifts[LEN_UNION_GIFT_COUNT] = {{"鱼雷", 500},    {"鲜花", 1'000},   {"蛋糕", 5'000},  {"钻戒", 20'000},
                                               {"跑车", 50'000}, {"游艇", 100'000}, {"城堡", 200'000}};
constexpr uint8_t kTorpedo = 0;
constexpr int64_t kGoldPerContribution = 10;

// CMD_GP_ST_Gift_return::bstType
constexpr uint8_t kBought = 0;
constexpr uint8_t kGiven = 1;
constexpr uint8_t kFailed = 2;

// When each type of gift runs out, in Unix seconds.
struct Expiries {
    std::array<int64_t, LEN_UNION_GIFT_COUNT> of{};
};

void RecordPurchase(Guild& guild, const Account& buyer, uint8_t type, int count) {
    guild.records.push_front(
        fmt::format("{}（ID:{}）购买了 {} x{}", buyer.nickName, buyer.gameId, kGifts[type].name, count));
}

void SendGifts(Session& session, Account& account, const Guild& guild) {
    CMD_GP_QueryGuildGift_return reply;
    for (uint8_t type = 0; type < LEN_UNION_GIFT_COUNT; ++type) {
        reply.tGiftList[type] = {.bNullity = guild.switchedOff[type],
                                 .bType = type,
                                 .dwGuildNumber = guild.id,
                                 .llGoodsScore = kGifts[type].price,
                                 .szGoodsName = kGifts[type].name};
        const int64_t held = type == kTorpedo ? account.Balance(Asset::Torpedo) : account.State<Expiries>().of[type];
        reply.tPlayerGift[type] = {.bID = type, .dwCount = Saturate<uint32_t>(held)};
    }
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_QUERYGUILDGIFT_INFO, reply);
}

void SendResult(Session& session, uint8_t outcome, uint8_t type, const Guild& guild) {
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_ST_GIFT_INFO,
                 CMD_GP_ST_Gift_return{.bstType = outcome, .bType = type, .llContribution = guild.contribution});
}

}  // namespace

GuildShop::GuildShop(Server& server)
    : m_server(server), m_guilds(server.Get<Guilds>()), m_accounts(server.Get<Accounts>()) {
    for (Guild& guild : m_guilds.All()) SeedRecords(guild);

    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_GUERYGUILDGIFT, &GuildShop::OnQuery);
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_SETGIFT, &GuildShop::OnSet);
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_BUYGIFT, &GuildShop::OnBuy);
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_SENDGIFT, &GuildShop::OnSend);
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_FINDGUILDUSER, &GuildShop::OnFind);
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_RECORDSQUERY_DO, &GuildShop::OnRecords);
}

// One purchase by each robot.
void GuildShop::SeedRecords(Guild& guild) {
    Random random(guild.number);
    for (const uint32_t userId : guild.members) {
        const Account& member = *m_accounts.Find(userId);
        const auto type = static_cast<uint8_t>(random.Range(1, LEN_UNION_GIFT_COUNT));
        if (member.isRobot) RecordPurchase(guild, member, type, random.Range(1, 10));
    }
}

void GuildShop::OnQuery(Session& session, Account& account, const CMD_GP_SearchGift& request) {
    if (const Guild* guild = m_guilds.OfMember(session, account, request.dwGuilID)) SendGifts(session, account, *guild);
}

void GuildShop::OnSet(Session& session, Account& account, const CMD_GP_Set_Gift& request) {
    Guild* guild = m_guilds.OfMember(session, account, request.dwGuilID);
    if (!guild) return;
    if (!guild->IsLedBy(account)) return Guilds::Refuse(session, "只有会长才能设置商品");
    guild->switchedOff = {false,
                          request.bGift1 != 0,
                          request.bGift2 != 0,
                          request.bGift3 != 0,
                          request.bGift4 != 0,
                          request.bGift5 != 0,
                          request.bGift6 != 0};
    SendGifts(session, account, *guild);
}

void GuildShop::OnBuy(Session& session, Account& account, const CMD_GP_Buy_Gift& request) {
    Guild* guild = m_guilds.OfMember(session, account, request.dwGuilID);
    if (!guild) return;
    const bool sold = Sell(*guild, account, request.bGiftType, request.wCount);
    if (sold) RecordPurchase(*guild, account, request.bGiftType, request.wCount);
    SendResult(session, sold ? kBought : kFailed, request.bGiftType, *guild);
}

bool GuildShop::Sell(Guild& guild, Account& buyer, uint8_t type, int count) {
    if (!HasIndex(kGifts, type) || guild.switchedOff[type] || count == 0) return false;
    const int64_t cost = kGifts[type].price * count;
    if (type == kTorpedo) {
        if (!guild.IsLedBy(buyer) || guild.contribution < cost) return false;
        guild.contribution -= cost;
        buyer.Credit(Asset::Torpedo, count);
        return true;
    }
    if (!buyer.Debit(Asset::Gold, cost)) return false;
    m_server.Get<Lobby>().PushGold(buyer, -cost);
    guild.contribution += cost / kGoldPerContribution;
    int64_t& expiry = buyer.State<Expiries>().of[type];
    expiry = std::max(expiry, Clock::Current().UnixSeconds()) + int64_t{count} * kDaySeconds;
    return true;
}

void GuildShop::OnSend(Session& session, Account& account, const CMD_GP_Send_Gift& request) {
    Guild* guild = m_guilds.OfMember(session, account, request.dwGuilID);
    if (!guild) return;
    Account* receiver = m_accounts.Find(request.dwdesUserGameID);
    const bool given = receiver && receiver != &account && guild->IsLedBy(account) && request.bGiftType == kTorpedo &&
                       request.wCount > 0 && account.Debit(Asset::Torpedo, request.wCount);
    if (given) {
        m_server.Get<PostOffice>().Deliver(*receiver, {.sender = account.nickName,
                                                       .senderId = account.userId,
                                                       .text = guild->name + "的会长送来了鱼雷，请查收。",
                                                       .torpedoes = request.wCount});
        guild->records.push_front(
            fmt::format("{} 赠送给 {} 鱼雷 x{}", account.nickName, receiver->nickName, request.wCount));
    }
    SendResult(session, given ? kGiven : kFailed, request.bGiftType, *guild);
}

// Any player may be found, or the founder of a new guild would have nobody to give to.
void GuildShop::OnFind(Session& session, Account&, const CMD_GP_FindGuildUser& request) {
    const Account* found = m_accounts.FindByGameId(request.dwFindUserGameID);
    if (!found) return Guilds::Refuse(session, "没有找到这位玩家");
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_FINDGUILDUSER_INFO,
                 CMD_GP_FindGuildUser_return{.dwUserID = found->userId, .szNickName = found->nickName});
}

void GuildShop::OnRecords(Session& session, Account& account, const CMD_GP_RecordsQuery& request) {
    const Guild* guild = m_guilds.OfMember(session, account, request.dwGuilID);
    if (!guild) return;
    CMD_GP_RecordsQuery_return page;
    const size_t perPage = page.szRecordsDetail.size();
    page.dwTotalPage = static_cast<uint32_t>(std::max<size_t>((guild->records.size() + perPage - 1) / perPage, 1));
    const size_t first = (std::clamp(request.dwPage, 1u, page.dwTotalPage) - 1) * perPage;
    for (size_t line = 0; line < perPage && first + line < guild->records.size(); ++line) {
        page.szRecordsDetail[line].AssignClipped(guild->records[first + line]);
    }
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_RECORDSQUERY_INFO, page);
}

}  // namespace tidehall::practice
