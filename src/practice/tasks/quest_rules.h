// What the practice server's quests ask and pay. The client's QuestData and QuestAwardData say the same in words.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "practice/account/account.h"

namespace tidehall::practice {

struct QuestRule {
    enum class Kind {
        Daily,      // pays activity points by itself
        Box,        // opens at that many activity points
        NewPlayer,  // only for a new account, and only once
        Online,     // one after another, each after that many seconds in a fish room
    };
    // What a deed does to the count.
    enum class Tally { Amount, Times, HighestDetail };
    struct Prize {
        Asset asset;
        int32_t amount;
    };

    // The count after a deed.
    int64_t Counted(int64_t count, Deed done, int64_t amount, int doneDetail) const;

    int id = 0;
    Kind kind = Kind::Daily;
    int64_t target = 1;
    std::optional<Deed> deed{};
    // Only deeds with this detail count.
    std::optional<int> detail{};
    Tally tally = Tally::Amount;
    int points = 0;
    std::vector<Prize> prizes{};
};

// In the order of their ids.
std::span<const QuestRule> QuestRules();

}  // namespace tidehall::practice
