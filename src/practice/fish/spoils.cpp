/*
 * Hooks three handlers onto the table's catch events. RollDrop runs on OnCatch, where the catch
 * can still be changed, and writes its drops into it; the other two run on OnCaught and only read
 * it, to reward level-ups and to announce bosses. Robots gain neither drops nor experience, but
 * the bosses they kill are announced.
 */
#include "practice/fish/spoils.h"

#include "base/checked.h"
#include "base/log.h"
#include "practice/fish/species.h"

namespace tidehall::practice {
namespace {

using Member = CMD_S_UpdateUserFishInfo;

// The chances of each drop, for each unit of the fish's multiple.
constexpr double kDiamondChance = 0.008;
constexpr double kPhoneCreditChance = 0.0015;
constexpr double kPropChance = 0.0012;
constexpr int kMostDiamonds = 4;

constexpr int kLevelUpGoldPerLevel = 500;
constexpr int kLevelUpDiamonds = 5;

}  // namespace

Spoils::Spoils(FishTable& table) : m_table(table) {
    table.OnCatch.Add(this, &Spoils::RollDrop);
    table.OnCaught.Add(this, &Spoils::GainExperience);
    table.OnCaught.Add(this, &Spoils::SpreadTheNews);
}

void Spoils::RollDrop(Catch& caught) const {
    if (!caught.isKill || caught.player.IsRobot()) return;
    // Each drop is rolled apart from the others, so one catch can bring several. A multiple of 50
    // gives 0.4 for diamonds, 0.075 for phone credit and 0.06 for each prop.
    const auto drops = [&](double chance) { return m_table.Rng().Chance(chance * SpeciesOf(caught.kind).multiple); };
    CMD_S_ExtraCatch& drop = caught.drop;
    if (drops(kDiamondChance)) drop.llDoScore = m_table.Rng().Range(1, kMostDiamonds + 1);
    drop.llTelFare = drops(kPhoneCreditChance);
    drop.vUserProp = {.wForzen = drops(kPropChance), .wLock = drops(kPropChance), .wCall = drops(kPropChance)};
}

void Spoils::GainExperience(const Catch& caught) const {
    if (caught.player.IsRobot()) return;
    Account& account = caught.player.account;
    const int before = account.Level();
    // A wound that does not kill counts as well. Passing two levels at once pays a single reward,
    // at the final level: 1,500 gold at level 3.
    account.experience += SpeciesOf(caught.kind).multiple;
    if (account.Level() == before) return;

    const int gold = account.Level() * kLevelUpGoldPerLevel;
    const CMD_S_UsrLelUp levelUp{.wChair = caught.player.chair,
                                 .byLel = Saturate<uint8_t>(account.Level()),
                                 .dwAwSc = static_cast<uint32_t>(gold),
                                 .dwAwDo = kLevelUpDiamonds,
                                 .vAwProp = {.wForzen = 1, .wLock = 1}};
    account.Credit(Asset::Diamonds, levelUp.dwAwDo);
    CreditProps(account, levelUp.vAwProp);
    // The diamonds and props are in the account before its record is pushed; the gold goes
    // separately, through GiveGold.
    m_table.PushRecord(caught.player, Member::kDoScore | Member::kProperty | Member::kFishExpence);
    m_table.GiveGold(caught.player, gold);
    m_table.Broadcast(MDM_GF_GAME, SUB_S_USR_LEL_UP, levelUp);
}

void Spoils::SpreadTheNews(const Catch& caught) const {
    const Species species = SpeciesOf(caught.kind);
    if (!caught.isKill || species.role != Species::Role::Boss) return;
    m_table.Announce(fmt::format("W恭喜 /Y{}/W 捕获了/G{}/W，赢得 /Y{}/W 金币！", caught.player.account.nickName,
                                 species.name, caught.gold));
}

}  // namespace tidehall::practice
