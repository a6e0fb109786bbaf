/*
 * Sells draws from a fixed table of nine prizes and keeps a luck value for each account. The
 * constructor registers two handlers with the lobby: OnTable describes the prizes and the current
 * luck, and OnDraw takes the price, chooses a prize, grants it and reports its slot. Both handlers
 * number the prizes by their place in kPrizes, so its order is part of what the client sees.
 */
#include "practice/commerce/lucky_draw.h"

#include <fmt/core.h>

#include "practice/commerce/calendar.h"
#include "practice/fish/fish_record.h"

namespace tidehall::practice {
namespace {

constexpr int64_t kPriceInDiamonds = 200;
constexpr int kLuckPerDraw = 5;
constexpr int kFullLuck = 100;

enum Tag { Common = 1, Rare, Best };
// The numbers of the client's pictures.
enum Kind { SecondSkin = 1, Hearts, Diamonds, Fury, Summon, FirstSkin, Lock };

struct Prize {
    Kind kind;
    int amount;  // days, of a skin
    Tag tag;
    // The nine percentages add up to 100, the span of the roll in PickPrize. Changing one means
    // adjusting another.
    int percent;
};

// The best comes first.
constexpr Prize kPrizes[] = {{SecondSkin, 30, Best, 1}, {Lock, 50, Common, 22},      {Diamonds, 888, Rare, 4},
                             {Summon, 10, Common, 14},  {Hearts, 20, Rare, 5},       {Fury, 8, Common, 18},
                             {FirstSkin, 7, Rare, 4},   {Diamonds, 100, Common, 18}, {Summon, 60, Common, 14}};

struct Luck {
    int value = 0;
};

bool IsSkin(const Prize& prize) {
    return prize.kind == FirstSkin || prize.kind == SecondSkin;
}

size_t PickPrize(Random& random) {
    size_t index = 0;
    // Walks the table and takes off each share until the roll fits. A roll of 30 becomes 29, 7 and
    // then 3, which is below 14, so index 3 wins. The bound on index makes the last prize take
    // whatever is left.
    for (int roll = random.Range(0, 100); roll >= kPrizes[index].percent && index + 1 < std::size(kPrizes); ++index) {
        roll -= kPrizes[index].percent;
    }
    return index;
}

void Grant(Account& account, const Prize& prize) {
    switch (prize.kind) {
        case FirstSkin: return account.State<FishRecord>().GrantSkin(1, prize.amount * kDaySeconds);
        case SecondSkin: return account.State<FishRecord>().GrantSkin(2, prize.amount * kDaySeconds);
        case Hearts: return account.Credit(Asset::PhoneCredit, prize.amount);
        case Diamonds: return account.Credit(Asset::Diamonds, prize.amount);
        case Fury: return account.Credit(Asset::Fury, prize.amount);
        case Summon: return account.Credit(Asset::Summon, prize.amount);
        case Lock: return account.Credit(Asset::Lock, prize.amount);
    }
}

}  // namespace

LuckyDraw::LuckyDraw(Server& server) : m_server(server) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_LotteryData_Request, &LuckyDraw::OnTable);
    lobby.On(this, MDM_GP_CUSTOM, SUB_GP_Lottery_Request, &LuckyDraw::OnDraw);
}

void LuckyDraw::OnTable(Session& session, Account& account, const CMD_GP_LotteryData_Request&) {
    CMD_GP_LotteryData_return table{.nLuckyValue = account.State<Luck>().value};
    for (const Prize& prize : kPrizes) {
        const int slot = table.nTotalCount++;
        table.nType[slot] = prize.tag;
        table.nNum[slot] = prize.amount;
        table.nGoodType[slot] = prize.kind;
        table.szLotteryDetail[slot] =
            IsSkin(prize) ? fmt::format("{}天", prize.amount) : fmt::format("x{}", prize.amount);
    }
    session.Send(MDM_GP_CUSTOM, SUB_GP_LotteryData_Response, table);
}

void LuckyDraw::OnDraw(Session& session, Account& account, const CMD_GP_Lottery_Request&) {
    // The price is taken before anything else changes, so a refused draw leaves luck as it was.
    if (!account.Debit(Asset::Diamonds, kPriceInDiamonds)) {
        return session.Send(MDM_GP_CUSTOM, SBU_GP_LotteryFail_Response,
                            CMD_GP_LotteryFail_retun{.szDescribeString = "钻石不足，无法抽奖"});
    }
    int& luck = account.State<Luck>().value;
    // Index 0 has to be the Best prize. At 5 luck a draw, 20 draws without it reach 100, and the
    // 21st is certain to bring it.
    const size_t index = luck >= kFullLuck ? 0 : PickPrize(m_server.Rng());
    // Winning the best prize by chance also sets luck back to 0.
    luck = kPrizes[index].tag == Best ? 0 : luck + kLuckPerDraw;
    Grant(account, kPrizes[index]);
    // The client counts slots from 1, in the order that OnTable sent.
    session.Send(MDM_GP_CUSTOM, SUB_GP_LotterySuccess_Response,
                 CMD_GP_Lottery_retun{.bType = static_cast<uint8_t>(index + 1), .nLuckyValue = luck});
}

}  // namespace tidehall::practice
