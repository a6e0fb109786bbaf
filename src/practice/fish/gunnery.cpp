/*
 * Takes a shot from its payment to the fish it brings down. Fire debits the gold and notes the
 * bullet's multiplier in the player's state; Strike takes that note back and rolls for each fish
 * under the net. A hit goes to Land, or to BeginSweep, which waits for a client's list or a timer
 * before SettleSweep pays. Both ways then run Pay, the broadcast of the result and Conclude, in
 * that order, because the message carries what the OnCatch listeners add during Pay.
 */
#include "practice/fish/gunnery.h"

#include <algorithm>

#include "base/checked.h"
#include "practice/account/accounts.h"
#include "practice/fish/fish_rooms.h"
#include "practice/fish/props.h"
#include "practice/fish/species.h"

namespace tidehall::practice {
namespace {

// Robots leave most of the sea to the people.
constexpr double kRobotLuck = 0.55;
// Seconds. After that a sweep that no client has answered takes nothing along.
constexpr double kSweepWait = 3;
// Far more than a client lets fly. Beyond it the oldest bullets are forgotten.
constexpr size_t kMostBullets = 256;

// The multiplier of each bullet that a player has paid for and not yet used.
struct BulletsInFlight : std::map<uint32_t, int> {};

// A multiplier's index in LELTOMUL is the cannon level it needs: at level 3 a player may use the
// first four entries. The room's two bounds are inclusive.
bool HasCannon(const Player& player, const ServerCustomConfigInfo& room, int multiplier) {
    const auto level = std::ranges::find(LELTOMUL, multiplier);
    return level != LELTOMUL.end() && level - LELTOMUL.begin() <= player.account.cannonLevel &&
           std::cmp_greater_equal(multiplier, room.nLevelCannonMin) &&
           std::cmp_less_equal(multiplier, room.nLevelCannonMax);
}

// Compares bytes with an untouched drop, so a new member of the record needs no extra test here.
bool HasDrop(const CMD_S_ExtraCatch& drop) {
    return ByteArray(drop) != ByteArray(CMD_S_ExtraCatch{});
}

}  // namespace

// Sea must already be a part of the table when this one is made, or Get throws std::logic_error.
Gunnery::Gunnery(FishTable& table) : m_table(table), m_sea(table.Get<Sea>()) {
    table.On(this, MDM_GF_GAME, SUB_C_USER_FIRE, &Gunnery::Fire);
    table.On(this, MDM_GF_GAME, SUB_C_CATCH_FISH, &Gunnery::OnCatchFish);
    table.On(this, MDM_GF_GAME, SUB_C_CATCH_SWEEP_FISH, &Gunnery::OnCatchSweepFish);
}

bool Gunnery::Fire(Player& player, const CMD_C_UserFire_3DRP& shot) {
    // At room level 10 a shot of multiplier 50 costs 500. The product is widened first, so it
    // cannot overflow an int.
    const int64_t cost = int64_t{m_table.RoomLevel()} * shot.bullet_mulriple;
    if (!HasCannon(player, m_table.Spec().config, shot.bullet_mulriple)) return false;
    // The debit comes last of the checks, so a refused cannon costs nothing.
    if (!player.account.Debit(Asset::Gold, cost)) return false;

    auto& bullets = player.State<BulletsInFlight>();
    // The map is ordered by id, so the lowest id goes, which is the oldest as long as a client
    // counts upwards. Its shot is not refunded.
    if (bullets.size() == kMostBullets) bullets.erase(bullets.begin());
    // An id that is still in flight is overwritten: the two shots then share one strike, at the
    // later multiplier.
    bullets[shot.bullet_id] = shot.bullet_mulriple;
    // The shooter gets no copy. The others see the cost as a negative score.
    m_table.BroadcastExcept(&player, MDM_GF_GAME, SUB_S_USER_FIRE,
                            CMD_S_UserFire_3DRP{.bullet_kind = shot.bullet_kind,
                                                .bullet_id = static_cast<int32_t>(shot.bullet_id),
                                                .chair_id = player.chair,
                                                .android_chairid = INVALID_CHAIR,
                                                .angle = shot.angle,
                                                .bullet_mulriple = shot.bullet_mulriple,
                                                .lock_fishid = shot.lock_fishid,
                                                .fish_score = -cost});
    m_table.GetServer().Get<Accounts>().Report(player.account, Deed::SpendGold, cost);
    m_table.OnShot(player, cost);
    return true;
}

void Gunnery::OnCatchFish(Player& player, const CMD_C_CatchFish& report) {
    Strike(player, report.bullet_id, report.catch_fish_id);
}

// The fish under one net share its chance.
void Gunnery::Strike(Player& player, uint32_t bulletId, std::span<const int32_t> fishIds) {
    // Taking the entry out, hit or miss, is what makes a bullet count once.
    const auto bullet = player.State<BulletsInFlight>().extract(bulletId);
    if (!bullet) return;
    const double luck = player.IsRobot() ? kRobotLuck : m_table.GetServer().Get<FishRooms>().luck;
    for (const int32_t id : fishIds) {
        // Looked up anew for each id, since an earlier round of this loop may have removed the
        // fish.
        SeaFish* fish = m_sea.Find(id);
        if (!fish) continue;
        const Species species = SpeciesOf(fish->kind);
        // With a luck of 1, a species of 10 nets and two reported fish, each has a chance of 0.05.
        // Ids that are no longer in the sea still count in the divisor.
        if (!m_table.Rng().Chance(luck / species.nets / static_cast<double>(fishIds.size()))) continue;
        if (species.Sweeps()) {
            BeginSweep(player, *fish, bullet.mapped());
        } else {
            Land(player, *fish, bullet.mapped());
        }
    }
}

// Each hit takes one blood and pays in full: a fish with 3 left pays three times and leaves the
// sea on the third.
void Gunnery::Land(Player& player, SeaFish& fish, int multiplier) {
    const Species species = SpeciesOf(fish.kind);
    const int bonus = PayFactor(player);
    fish.blood = std::max(fish.blood - 1, 0);
    // FishScore leaves out the room level, which only the gold includes. A multiple of 20, a
    // multiplier of 50 and a bonus of 2 make a score of 2,000, and 20,000 gold at room level 10.
    CMD_S_CatchFish message{.ChairID = player.chair,
                            .FishID = fish.id,
                            .FishKind = fish.kind,
                            .FishScore = int64_t{species.multiple} * multiplier * bonus,
                            .CurHP = Saturate<uint8_t>(fish.blood),
                            .TotalHP = Saturate<uint8_t>(species.blood),
                            .ExtraMul = Saturate<uint8_t>(bonus)};
    Catch caught{player, fish.id, fish.kind, fish.blood == 0, multiplier, message.FishScore * m_table.RoomLevel()};
    // Nothing below may use fish, which this can take out of the sea; caught and message hold
    // copies.
    if (caught.isKill) m_sea.Remove(caught.fishId);

    Pay(caught);
    message.AwardScore = caught.award;
    message.ExAccumulativeScore = caught.heldBack;
    m_table.Broadcast(MDM_GF_GAME, SUB_S_CATCH_FISH, message);
    Conclude(caught);
}

// --- Sweeps. Only the clients know where the fish are, so the first to answer says what was in reach.

void Gunnery::BeginSweep(Player& player, const SeaFish& sweeper, int multiplier) {
    // The id is copied because sweeper refers to the fish that is removed two lines down, and the
    // timer needs it later.
    const int id = sweeper.id;
    m_sweeps[id] = {player, sweeper.kind, multiplier};
    m_sea.Remove(id);
    m_table.Broadcast(MDM_GF_GAME, SUB_S_CATCH_SWEEP_FISH,
                      CMD_S_CatchSweepFish_3DRP{.chair_id = player.chair, .fish_id = id});
    m_table.GetServer().After(this, kSweepWait, [this, id] { SettleSweep(id, {}); });
}

// Whoever reports, the gold goes to the player kept in the sweep.
void Gunnery::OnCatchSweepFish(Player&, const CMD_C_CatchSweepFish& report) {
    SettleSweep(report.fish_id, report.catch_fish_id);
}

void Gunnery::SettleSweep(int sweeperId, std::span<const int32_t> fishIds) {
    // Extracting settles a sweep once: when a client has answered, the timer finds nothing, and
    // the reverse. If the player has gone in the meantime, the sweep is dropped unpaid.
    const auto pending = m_sweeps.extract(sweeperId);
    if (!pending || !pending.mapped().player) return;
    const Sweep& sweep = pending.mapped();
    Player& player = *sweep.player;

    CMD_S_CatchSweepFishResult_3DRP result{.chair_id = player.chair, .fish_id = sweeperId};
    std::vector<FishType> victims;
    int64_t multiple = SpeciesOf(sweep.kind).multiple;
    for (const int32_t id : fishIds) {
        const SeaFish* fish = m_sea.Find(id);
        // This also skips an id listed twice, since the first round removed the fish.
        if (!fish || !CanSweep(sweep.kind, fish->kind)) continue;
        // Multiples add up before they are multiplied: a bomb of 30 that takes a 5 and a 10 pays
        // 45 times the multiplier.
        multiple += SpeciesOf(fish->kind).multiple;
        victims.push_back(fish->kind);
        result.catch_fish_id.push_back(id);
        m_sea.Remove(id);
    }
    result.fish_score = multiple * sweep.multiplier * PayFactor(player);

    Catch caught{player, sweeperId, sweep.kind, true, sweep.multiplier, result.fish_score * m_table.RoomLevel()};
    Pay(caught);
    result.award_score = caught.award;
    result.extra_score = caught.heldBack;
    m_table.Broadcast(MDM_GF_GAME, SUB_S_CATCH_SWEEP_FISH_RESULT, result);
    // The victims are reported here because Conclude reports only the sweeper.
    for (const FishType kind : victims) ReportKill(player, kind);
    Conclude(caught);
}

// --- Paying

void Gunnery::Pay(Catch& caught) {
    using Member = CMD_S_UpdateUserFishInfo;
    // Must run before the credit: listeners set the award, the drop and the record mask used
    // below.
    m_table.OnCatch(caught);
    Account& account = caught.player.account;
    // Only the award is credited on top; heldBack is just passed on in the message.
    account.Credit(Asset::Gold, caught.gold + caught.award);
    if (HasDrop(caught.drop)) {
        account.Credit(Asset::Diamonds, caught.drop.llDoScore);
        account.Credit(Asset::PhoneCredit, caught.drop.llTelFare);
        CreditProps(account, caught.drop.vUserProp);
        caught.recordMask |= Member::kDoScore | Member::kTelFare | Member::kProperty;
    }
    if (caught.recordMask != 0) m_table.PushRecord(caught.player, caught.recordMask);
}

void Gunnery::Conclude(const Catch& caught) {
    Accounts& accounts = m_table.GetServer().Get<Accounts>();
    if (HasDrop(caught.drop)) {
        // A copy, because the chair and fish have to be filled in and caught is const.
        CMD_S_ExtraCatch drop = caught.drop;
        drop.wChair = caught.player.chair;
        drop.iFishID = caught.fishId;
        m_table.Broadcast(MDM_GF_GAME, SUB_S_CATCH_EXTRA, drop);
        if (drop.llDoScore > 0) accounts.Report(caught.player.account, Deed::WinDiamonds, drop.llDoScore);
    }
    accounts.Report(caught.player.account, Deed::WinGold, caught.gold + caught.award);
    if (caught.isKill) ReportKill(caught.player, caught.kind);
    m_table.OnCaught(caught);
}

// One kill can count as several deeds: a boss that is also a reward fish reports all three.
void Gunnery::ReportKill(Player& player, FishType kind) const {
    Accounts& accounts = m_table.GetServer().Get<Accounts>();
    const auto report = [&](Deed deed) { accounts.Report(player.account, deed, 1, static_cast<int>(kind)); };
    report(Deed::CatchFish);
    if (SpeciesOf(kind).role == Species::Role::Boss) report(Deed::CatchBoss);
    if (IsRewardFish(kind)) report(Deed::CatchAwardFish);
}

}  // namespace tidehall::practice
