// Tells the table what a seated player buys or claims in the hall's windows, since the room's client never asks again.
#pragma once

#include "practice/fish/fish_table.h"

namespace tidehall::practice {

class HallRelay : public Owner {
public:
    explicit HallRelay(FishTable& table);

private:
    void Follow(Player& player);

    FishTable& m_table;
};

}  // namespace tidehall::practice
