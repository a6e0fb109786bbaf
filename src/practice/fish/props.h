// Sells and serves the five props, and runs rapid fire and the seal. Whatever lasts is ended with a time of 0.
#pragma once

#include "net/protocol/records/fish_requests.h"
#include "practice/fish/sea.h"

namespace tidehall::practice {

// How many times over a catch pays the player: twice in the crazy state.
int PayFactor(Player& player);

class Props : public Owner {
public:
    // All in seconds.
    static constexpr uint32_t kFreezeTime = 10;
    static constexpr uint32_t kLockTime = 20;
    static constexpr uint32_t kSummonRest = 3;
    static constexpr uint32_t kCrazyTime = 20;
    static constexpr uint32_t kRapidFireTime = 10;
    static constexpr uint32_t kSealTime = 5;
    // The shots in the crazy state that earn rapid fire.
    static constexpr int kRapidFireCharge = 30;
    static constexpr int kTorpedoGold = 20'000;

    enum class Boon { Lock, Crazy, RapidFire, Seal };

    explicit Props(FishTable& table);

    // Starts it afresh, or ends it with 0 seconds.
    void Grant(Player& player, Boon boon, uint32_t seconds);

private:
    void OnBuyProp(Player& player, const CMD_C_BuyProp& request);
    void OnUseProp(Player& player, const CMD_C_UseProp& request);
    void OnUseSkill(Player& player, const CMD_C_UseSkill& request);
    uint8_t RefusalOf(Player& player, const CMD_C_UseProp& request) const;
    void TakeEffect(Player& player, const CMD_C_UseProp& request);
    void Announce(const Player& player, Boon boon, uint32_t seconds) const;
    void Describe(CMD_S_GameStatus& status) const;

    FishTable& m_table;
    Sea& m_sea;
};

}  // namespace tidehall::practice
