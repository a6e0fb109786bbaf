// The cannon levels of a room and their unlocking, and the choice of skin.
#pragma once

#include "net/protocol/records/fish_requests.h"
#include "practice/fish/fish_table.h"

namespace tidehall::practice {

class Cannons : public Owner {
public:
    explicit Cannons(FishTable& table);

private:
    void OnLevelUp(Player& player);
    void OnSwitchSkin(Player& player, const CMD_C_SwitchCannon& request);

    FishTable& m_table;
};

}  // namespace tidehall::practice
