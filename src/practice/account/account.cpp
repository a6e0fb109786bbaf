/*
 * Keeps the balances of an account and turns experience into levels. Credit and Debit both end in
 * SetBalance, the one place that changes a balance and raises OnBalanceChange.
 */
#include "practice/account/account.h"

#include <algorithm>

#include "base/checked.h"
#include "base/clock.h"

namespace tidehall::practice {
namespace {

constexpr int64_t kExperienceStep = 500;
constexpr int kTopLevel = 99;

}  // namespace

int64_t ExperienceOfLevel(int level) {
    const int64_t climbed = level - 1;
    return kExperienceStep * climbed * climbed * climbed;
}

int LevelOfExperience(int64_t experience) {
    // Climbs one level at a time up to 99. Level 2 begins at 500 and level 3 at 500 * 2 * 2 * 2 =
    // 4000, so 3999 is still level 2.
    int level = 1;
    while (level < kTopLevel && experience >= ExperienceOfLevel(level + 1)) ++level;
    return level;
}

void Account::Credit(Asset asset, int64_t amount) {
    SetBalance(asset, AddMoney(Balance(asset), amount));
}

bool Account::Debit(Asset asset, int64_t amount) {
    // Without the first test a negative amount would pass and be credited.
    if (amount < 0 || amount > Balance(asset)) return false;
    Credit(asset, -amount);
    return true;
}

void Account::SetBalance(Asset asset, int64_t balance) {
    // Listeners get the change really made: setting -50 on a balance of 100 stores 0 and reports
    // -100.
    const int64_t difference = std::max<int64_t>(balance, 0) - Balance(asset);
    m_balances.at(static_cast<size_t>(asset)) += difference;
    if (difference != 0) OnBalanceChange(asset, difference);
}

bool Account::HasMonthCard() const {
    return monthCardEnd > Clock::Current().UnixSeconds();
}

}  // namespace tidehall::practice
