#include "practice/guild/leaderboards.h"

#include <algorithm>

#include "base/checked.h"

namespace tidehall::practice {
namespace {

constexpr int32_t kChristmas = 0;

// The first three are numbered as in the query.
enum class Board { Points = 1, TotalPoints, Wealth, Christmas };

struct Tally {
    // Robots and the veteran have a past.
    explicit Tally(Account& account) {
        if (account.profile != Profile::Veteran) return;
        Random random(account.userId);
        const float standing = account.isRobot ? random.Value() : 0.93f;
        points = static_cast<int64_t>(2'000'000 * standing * standing);
        earlierPoints = account.isRobot ? random.Range(0, 90'000'000) : 72'000'000;
        fishCaught = account.isRobot ? random.Range(0, 9000) : 7600;
    }

    int64_t points = 0;
    int64_t earlierPoints = 0;
    int64_t fishCaught = 0;
};

void Count(Account& account, Deed deed, int64_t amount, int) {
    Tally& tally = account.State<Tally>();
    if (deed == Deed::WinGold) tally.points = AddMoney(tally.points, amount);
    if (deed == Deed::CatchFish) tally.fishCaught += amount;
}

int64_t AmountOf(Account& account, Board board) {
    const Tally& tally = account.State<Tally>();
    if (board == Board::Points) return tally.points;
    if (board == Board::TotalPoints) return AddMoney(tally.points, tally.earlierPoints);
    return board == Board::Wealth ? account.Gold() : tally.fishCaught;
}

struct Standings {
    struct Entry {
        const Account* account;
        int64_t amount;
    };

    Standings(const Accounts& accounts, Account& asker, Board board) : ownAmount(AmountOf(asker, board)) {
        for (Account* robot : accounts.Robots()) top.push_back({robot, AmountOf(*robot, board)});
        top.push_back({&asker, ownAmount});
        std::ranges::stable_sort(top, std::greater(), &Entry::amount);
        for (const Entry& entry : top) total = AddMoney(total, entry.amount);
        top.resize(std::min(top.size(), Leaderboards::kRows));
        const auto own = std::ranges::find(top, &asker, &Entry::account);
        if (own != top.end()) ownPlace = static_cast<uint32_t>(own - top.begin() + 1);
    }

    std::vector<Entry> top;
    int64_t total = 0;
    int64_t ownAmount;
    uint32_t ownPlace = 0;  // 0 when not among the top
};

// In as many messages as it takes. `complete` fills in what the two kinds of row do not share.
template <class Message>
void SendRows(Session& session, CommandId main, CommandId sub, const Standings& standings, auto complete) {
    Message part;
    for (size_t place = 0; place < standings.top.size(); ++place) {
        const auto& [account, amount] = standings.top[place];
        auto& row = part.list.emplace_back();
        row.Ranking = static_cast<uint16_t>(place);
        row.llCount = amount;
        row.szHttpHead = account->headUrl;
        row.szNickName = account->nickName;
        complete(row, *account);
        if (part.list.size() == part.list.RowsPerMessage() || place + 1 == standings.top.size()) {
            session.Send(main, sub, std::exchange(part, {}));
        }
    }
}

}  // namespace

Leaderboards::Leaderboards(Server& server) : m_accounts(server.Get<Accounts>()) {
    m_accounts.OnDeed.Add(this, Count);
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS, &Leaderboards::OnQuery);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_ACTIVITY_RANKING_LIST, &Leaderboards::OnActivityQuery);
}

void Leaderboards::OnQuery(Session& session, Account& account, const CMD_GP_QueryRankings& query) {
    const auto board = static_cast<Board>(query.bQueryType);
    if (board < Board::Points || board > Board::Wealth) return;
    const Standings standings(m_accounts, account, board);
    SendRows<QueryRankingsList>(session, MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS_RETURN, standings,
                                [&](CMD_GP_QueryRankings_List& row, const Account& ranked) {
                                    row.bQueryType = query.bQueryType;
                                    row.bVipLevel = static_cast<uint8_t>(ranked.vipLevel);
                                    row.dwUserID = ranked.userId;
                                });
    session.Send(MDM_GP_USER_SERVICE, SUB_GP_QUERY_RINKINGS_RETURN_finish,
                 CMD_GP_QueryRankings_SelfandEnd{.dwCurRank = standings.ownPlace, .llCount = standings.ownAmount});
}

void Leaderboards::OnActivityQuery(Session& session, Account& account, const CMD_GP_C_ActivityRankingList& query) {
    if (query.nActivityId != kChristmas) {
        session.Send(MDM_GP_CUSTOM, SUB_GP_QUERY_ACTIVITY_RANKING_LIST_FAIL,
                     CMD_GP_S_QueryActivityRankingsFail{.szDescribeString = "活动尚未开启"});
        return;
    }
    const Standings standings(m_accounts, account, Board::Christmas);
    SendRows<ActivityRankingsList>(session, MDM_GP_CUSTOM, SUB_GP_QUERY_ACTIVITY_RINKINGS_RETURN, standings,
                                   [](const auto&, const auto&) {});
    session.Send(MDM_GP_CUSTOM, SUB_GP_QUERY_ACTIVITY_RINKINGS_RETURN_finish,
                 DBO_MB_QueryActivityRankings_SelfandEnd{
                     .dwCurRank = standings.ownPlace, .llCount = standings.ownAmount, .llTotalScore = standings.total});
}

}  // namespace tidehall::practice
