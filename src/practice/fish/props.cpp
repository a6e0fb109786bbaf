/*
 * Handles the requests to buy and use props and skills, and times what lasts. Running effects sit
 * in Boons, in the player's state: Grant sets the end, starts the timer that clears it and
 * announces both. Has and SecondsLeft read the same end time, for the pay factor, for refusals and
 * for the status sent to arriving players. Shots in the crazy state raise the charge that
 * OnUseSkill spends on rapid fire.
 */
#include "practice/fish/props.h"

#include <cmath>

#include "base/checked.h"
#include "base/clock.h"
#include "practice/account/accounts.h"

namespace tidehall::practice {
namespace {

using Member = CMD_S_UpdateUserFishInfo;

// By FishPropType: the prices in diamonds, and the cooldowns.
constexpr std::array<int32_t, kFishPropCount> kPrices = {2, 2, 2, 10, 50};
constexpr uint32_t kCooldowns[kFishPropCount] = {Props::kFreezeTime, Props::kLockTime, Props::kSummonRest,
                                                 Props::kCrazyTime, 0};
constexpr FishType kSummoned[] = {FishType::JIANYU, FishType::SHAYU, FishType::JINGYU};
// Seconds. A client may see the end of a tide this much sooner than the server does.
constexpr double kTideSlack = 5;

// These numbers go to the client. Buying has no 0, because a purchase that succeeds is answered by
// a message of its own.
enum BuyError : uint8_t { kTooFewDiamonds = 1, kNoSuchProp = 2 };
enum UseError : uint8_t { kUsed = 0, kTooFew = 1, kCannotUse = 2 };
enum SkillError : uint8_t { kGranted = 0, kNoSuchSkill = 1, kNotEarned = 2 };

// What runs for one player.
struct Boons {
    // Each period is an Owner of its own, so that one boon's timer can be dropped without touching
    // the others.
    struct Period : Owner {
        double endsAt = 0;
    };

    Period& operator[](Props::Boon boon) { return periods[static_cast<size_t>(boon)]; }
    uint32_t SecondsLeft(Props::Boon boon) {
        // Rounded up, so a boon with 0.2 seconds left still counts as 1 and Has holds to the very
        // end. The max keeps an ended one from turning negative, which an unsigned value cannot
        // hold.
        return static_cast<uint32_t>(std::ceil(std::max((*this)[boon].endsAt - Clock::Current().Monotonic(), 0.)));
    }

    // One for each Boon, indexed by its value: a new Boon needs a larger array.
    std::array<Period, 4> periods;
    int charge = 0;
};

bool Has(Player& player, Props::Boon boon) {
    return player.State<Boons>().SecondsLeft(boon) > 0;
}

}  // namespace

int PayFactor(Player& player) {
    return Has(player, Props::Boon::Crazy) ? 2 : 1;
}

Props::Props(FishTable& table) : m_table(table), m_sea(table.Get<Sea>()) {
    table.config.iAPropCost = kPrices;
    table.config.iYuLeiScore = kTorpedoGold;
    table.config.vASK = {
        {.Kind = static_cast<int32_t>(FishSkill::RapidFire), .Contional = kRapidFireCharge, .Time = kRapidFireTime},
        {.Kind = static_cast<int32_t>(FishSkill::Seal), .Time = kSealTime}};
    table.On(this, MDM_GF_GAME, SUB_C_BUY_PROP, &Props::OnBuyProp);
    table.On(this, MDM_GF_GAME, SUB_C_USE_PROP, &Props::OnUseProp);
    table.On(this, MDM_GF_GAME, SUB_C_USE_SKILL, &Props::OnUseSkill);
    table.OnStatus.Add(this, [this](Player&, CMD_S_GameStatus& status) { Describe(status); });
    table.OnShot.Add(this, [](Player& player, int64_t) {
        // endsAt is 0 unless the state is running, since Grant resets it when the timer fires.
        if (Boons& boons = player.State<Boons>(); boons[Boon::Crazy].endsAt > 0) ++boons.charge;
    });
}

// --- Props

void Props::OnBuyProp(Player& player, const CMD_C_BuyProp& request) {
    const int32_t* price = At(kPrices, static_cast<int>(request.eType));
    // A cost of 0 stands for an unknown type and for a count of 0 alike; both are answered with
    // kNoSuchProp. Three props at 2 diamonds cost 6.
    const int64_t cost = price ? int64_t{*price} * request.wCnt : 0;
    if (cost == 0 || !player.account.Debit(Asset::Diamonds, cost)) {
        return player.Send(
            MDM_GF_GAME, SUB_S_BUY_PROP_ERROR,
            CMD_S_BuyPropError{.byErr = cost == 0 ? kNoSuchProp : kTooFewDiamonds, .eType = request.eType});
    }
    player.account.Credit(AssetOf(request.eType), request.wCnt);
    m_table.PushRecord(player, Member::kDoScore | Member::kProperty);
    player.Send(MDM_GF_GAME, SUB_S_BUY_PROP,
                CMD_S_BuyProp{.wChair = player.chair, .eType = request.eType, .wCnt = request.wCnt, .llDoScore = cost});
}

void Props::OnUseProp(Player& player, const CMD_C_UseProp& request) {
    CMD_S_UsePropRS answer{.byErr = RefusalOf(player, request), .wChair = player.chair, .enPropType = request.eType};
    // The prop is taken only once the use is allowed, so a refusal costs nothing.
    if (answer.byErr == kUsed && !player.account.Debit(AssetOf(request.eType), request.wCnt)) answer.byErr = kTooFew;
    if (answer.byErr != kUsed) return player.Send(MDM_GF_GAME, SUB_S_USE_PROP_RS, answer);

    answer.dwTime = kCooldowns[static_cast<size_t>(request.eType)];
    m_table.PushRecord(player, Member::kProperty);
    // The answer goes out before the effect, so the player hears of the success ahead of the
    // broadcasts it causes.
    player.Send(MDM_GF_GAME, SUB_S_USE_PROP_RS, answer);
    TakeEffect(player, request);
    m_table.GetServer().Get<Accounts>().Report(player.account, Deed::UseProp, request.wCnt,
                                               static_cast<int>(request.eType));
}

// The order of the tests sets the rules: no type may be used 0 times, torpedoes then pass in any
// number and even under the seal, and the rest go one at a time and never while sealed.
uint8_t Props::RefusalOf(Player& player, const CMD_C_UseProp& request) const {
    using enum FishPropType;
    if (request.wCnt == 0) return kTooFew;
    if (request.eType == PropTorpedo) return kUsed;
    if (request.eType >= PropCnt || request.wCnt > 1 || Has(player, Boon::Seal)) return kCannotUse;
    const bool disturbsTide = request.eType == PropForzen || request.eType == PropCall;
    // Freezing and summoning wait for the tide to pass: with 6 seconds left they are refused, with
    // 5 they are let through.
    return disturbsTide && m_sea.TideSecondsLeft() > kTideSlack ? kCannotUse : kUsed;
}

void Props::TakeEffect(Player& player, const CMD_C_UseProp& request) {
    switch (request.eType) {
        // Freezing acts on the sea that the whole table shares, while Grant acts on one player.
        case FishPropType::PropForzen: return m_sea.Freeze(kFreezeTime);
        case FishPropType::PropLock: return Grant(player, Boon::Lock, kLockTime);
        case FishPropType::PropCall: return m_sea.Summon(m_table.Rng().Pick(kSummoned), player);
        case FishPropType::PropCrazy: return Grant(player, Boon::Crazy, kCrazyTime);
        // The torpedo leaves the switch here and is paid below: three of them give 60,000 gold.
        default: break;
    }
    const int64_t gold = int64_t{kTorpedoGold} * request.wCnt;
    player.account.Credit(Asset::Gold, gold);
    m_table.Broadcast(MDM_GF_GAME, SUB_S_USE_TORPEDO,
                      CMD_S_UseTorpedo{.wChair = player.chair, .wCnt = request.wCnt, .llScore = gold});
}

// --- Skills

void Props::OnUseSkill(Player& player, const CMD_C_UseSkill& request) {
    const auto answer = [&](SkillError error) {
        player.Send(MDM_GF_GAME, SUB_S_USE_SKILL_RS,
                    CMD_S_UseSkillRS{.ErrNo = error, .Chair = player.chair, .Type = request.Type});
    };
    switch (FishSkill(request.Type)) {
        case FishSkill::RapidFire:
            if (player.State<Boons>().charge < kRapidFireCharge) return answer(kNotEarned);
            // Shots beyond the 30 needed are lost, not saved for the next time.
            player.State<Boons>().charge = 0;
            answer(kGranted);
            return Grant(player, Boon::RapidFire, kRapidFireTime);
        case FishSkill::Seal:
            answer(kGranted);
            // The seal cuts rapid fire short. Granting 0 seconds, instead of clearing the time
            // directly, also tells the table.
            if (Has(player, Boon::RapidFire)) Grant(player, Boon::RapidFire, 0);
            return Grant(player, Boon::Seal, kSealTime);
    }
    // Reached only by an unknown type, since both cases return.
    answer(kNoSuchSkill);
}

// --- What lasts

void Props::Grant(Player& player, Boon boon, uint32_t seconds) {
    Boons::Period& period = player.State<Boons>()[boon];
    // Drops the timer of an earlier grant, which would otherwise end the new one too soon: a lock
    // granted at second 0 and again at 15 lasts until 35, not 20.
    period.RenewLife();
    period.endsAt = seconds > 0 ? Clock::Current().Monotonic() + seconds : 0;
    // The timer grants 0 seconds, which starts no further timer, so the chain ends there.
    if (seconds > 0) m_table.GetServer().After(&period, seconds, [this, &player, boon] { Grant(player, boon, 0); });
    Announce(player, boon, seconds);
}

// Lock and crazy each have their own message; the two skills share one and are told apart by Type.
void Props::Announce(const Player& player, Boon boon, uint32_t seconds) const {
    if (boon == Boon::Lock) {
        m_table.Broadcast(MDM_GF_GAME, SUB_S_SET_LOCK, CMD_S_SetLock{.wChair = player.chair, .dwTime = seconds});
    } else if (boon == Boon::Crazy) {
        m_table.Broadcast(MDM_GF_GAME, SUB_S_BULLET_INFO, CMD_S_BulletInfo{.wChair = player.chair, .dwTime = seconds});
    } else {
        const auto skill = static_cast<int32_t>(boon == Boon::Seal ? FishSkill::Seal : FishSkill::RapidFire);
        m_table.Broadcast(MDM_GF_GAME, SUB_S_SET_SK_STATE,
                          CMD_S_SetSkState{.Chair = player.chair, .Type = skill, .Time = seconds});
    }
}

// Covers every player at the table, not just the one arriving, so a newcomer sees boons that are
// already running with the time they have left.
void Props::Describe(CMD_S_GameStatus& status) const {
    for (Player* player : m_table.Players()) {
        Boons& boons = player->State<Boons>();
        status.CurLockTime.at(player->chair) = boons.SecondsLeft(Boon::Lock);
        status.CurCrazyTime.at(player->chair) = boons.SecondsLeft(Boon::Crazy);
        status.CurSkillTime.at(player->chair) = {boons.SecondsLeft(Boon::RapidFire), boons.SecondsLeft(Boon::Seal)};
    }
}

}  // namespace tidehall::practice
