// Relief money: a purse for a player who has run dry, a few times a day.
#pragma once

#include "practice/fish/fish_table.h"

namespace tidehall::practice {

class Relief : public Owner {
public:
    explicit Relief(FishTable& table);

private:
    void OnClaim(Player& player);

    FishTable& m_table;
};

}  // namespace tidehall::practice
