// The wealth god: now and then a catch begins a period in which the seat's catches pay double.
#pragma once

#include "practice/fish/fish_table.h"

namespace tidehall::practice {

class WealthGod : public Owner {
public:
    static constexpr uint32_t kPeriodSeconds = 20;

    explicit WealthGod(FishTable& table);

    // Begins a period now, unless the player has one. A calm room has only these.
    void Bless(Player& player);

private:
    void CountDown(Player& player);
    void Tell(const Player& player, uint32_t seconds) const;
    void OnCaught(const Catch& caught);
    void FillStatus(Player& arriving, CMD_S_GameStatus& status) const;

    FishTable& m_table;
};

}  // namespace tidehall::practice
