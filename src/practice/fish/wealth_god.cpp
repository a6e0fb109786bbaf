/*
 * Gives a player, by a chance on each kill, a period in which the gold of their catches is added
 * to the award and summed up as a bonus. The state is a Period kept with each player, where 0
 * seconds left means no visit: Bless starts it, CountDown runs it out, and AddBonus and FillStatus
 * pass over players without one.
 */
#include "practice/fish/wealth_god.h"

#include "practice/fish/fish_rooms.h"
#include "practice/fish/species.h"

namespace tidehall::practice {
namespace {

// For each unit of the caught fish's multiple.
constexpr double kVisitChance = 0.001;

struct Period {
    uint32_t secondsLeft = 0;
    int64_t bonus = 0;
};

void AddBonus(Catch& caught) {
    Period& period = caught.player.State<Period>();
    if (period.secondsLeft == 0) return;
    // Catches of 300 and 200 raise their own awards by 300 and 200, but heldBack carries the
    // running sum, 300 and then 500.
    period.bonus += caught.gold;
    caught.award += caught.gold;
    caught.heldBack = period.bonus;
}

}  // namespace

WealthGod::WealthGod(FishTable& table) : m_table(table) {
    table.OnCatch.Add(this, &AddBonus);
    table.OnCaught.Add(this, &WealthGod::OnCaught);
    table.OnStatus.Add(this, &WealthGod::FillStatus);
}

void WealthGod::OnCaught(const Catch& caught) {
    if (!caught.isKill || m_table.GetServer().Get<FishRooms>().isCalm) return;
    if (m_table.Rng().Chance(kVisitChance * SpeciesOf(caught.kind).multiple)) Bless(caught.player);
}

void WealthGod::Bless(Player& player) {
    Period& period = player.State<Period>();
    // A second visit would start a second countdown on the same period, which would then run out
    // twice as fast.
    if (period.secondsLeft > 0) return;
    period = {.secondsLeft = kPeriodSeconds};
    Tell(player, kPeriodSeconds);
    CountDown(player);
}

// Needs at least one second left, as the unsigned count would wrap below 0. The bonus stays behind
// at the end, unread, until Bless resets it.
void WealthGod::CountDown(Player& player) {
    m_table.GetServer().After(&player, 1, [this, &player] {
        if (--player.State<Period>().secondsLeft > 0) return CountDown(player);
        Tell(player, 0);
    });
}

void WealthGod::Tell(const Player& player, uint32_t seconds) const {
    m_table.Broadcast(MDM_GF_GAME, SUB_S_SET_EXSCORE, CMD_S_SetExTime{.wChair = player.chair, .dwTime = seconds});
}

void WealthGod::FillStatus(Player&, CMD_S_GameStatus& status) const {
    for (Player* player : m_table.Players()) {
        const Period& period = player->State<Period>();
        if (period.secondsLeft == 0) continue;
        status.CurAddMulTime.at(player->chair) = period.secondsLeft;
        status.ExAccumulativeScore.at(player->chair) = period.bonus;
    }
}

}  // namespace tidehall::practice
