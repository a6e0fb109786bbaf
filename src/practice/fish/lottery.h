// The reward-fish lottery: reward fish fill a player's pool, and a draw empties it for one prize of the chosen level.
#pragma once

#include "net/protocol/records/fish_requests.h"
#include "practice/fish/fish_table.h"

namespace tidehall::practice {

class Lottery : public Owner {
public:
    explicit Lottery(FishTable& table);

private:
    void OnDraw(Player& player, const CMD_C_Lottery& draw);

    FishTable& m_table;
};

}  // namespace tidehall::practice
