// Tells the fish room's rewards when their daily counts start afresh.
#pragma once

#include <utility>

#include "practice/account/account.h"
#include "practice/commerce/calendar.h"

namespace tidehall::practice {

// Whether a midnight has passed since the feature last asked for this account.
template <class Feature>
bool IsNewDayFor(Account& account) {
    struct LastAsked {
        int64_t day = DayNumber();
    };
    return std::exchange(account.State<LastAsked>().day, DayNumber()) != DayNumber();
}

}  // namespace tidehall::practice
