/*
 * Fills a table's config with its cannon levels and answers two requests, to unlock the next level
 * and to change skin. Both handlers check first, then change the account, and only then tell the
 * table, so what is broadcast is already true of the account. The level list made in the
 * constructor is also the price list that unlocking reads.
 */
#include "practice/fish/cannons.h"

#include <algorithm>

#include "base/checked.h"
#include "practice/account/accounts.h"

namespace tidehall::practice {
namespace {

using Member = CMD_S_UpdateUserFishInfo;

enum UnlockError : uint8_t { kTooFewDiamonds = 1, kAtTop = 2, kVipTooLow = 3 };

// The price rises with the level, the gift with the multiplier, and only the very highest need a VIP.
CannonParam LevelRecord(int level) {
    // The price uses whole division: level 2 costs 1 + 4 / 8 = 1 diamond, level 4 costs 1 + 16 / 8
    // = 3. A multiplier of 100 brings a gift of 5000 gold.
    constexpr int kGiftInShots = 50;
    constexpr int kVipMultiplier = 5000;
    const int multiplier = LELTOMUL.at(level);
    return {.iLevel = level,
            .iMul = multiplier,
            .iCoDo = 1 + level * level / 8,
            .iAwSc = multiplier * kGiftInShots,
            .iVipLel = multiplier >= kVipMultiplier ? 2 : 0};
}

// The highest level whose multiplier is within the limit.
int LevelWithin(uint32_t limit) {
    // Needs LELTOMUL in rising order. Were it 1, 2, 5 and the limit 3, the search would stop at
    // index 2 and give level 1. A limit below the first multiplier gives level 0.
    const auto above = std::ranges::upper_bound(LELTOMUL, Saturate<int32_t>(limit));
    return std::max(static_cast<int>(above - LELTOMUL.begin()) - 1, 0);
}

}  // namespace

Cannons::Cannons(FishTable& table) : m_table(table) {
    table.config.iMinLel = LevelWithin(table.Spec().config.nLevelCannonMin);
    table.config.iMaxLel = LevelWithin(table.Spec().config.nLevelCannonMax);
    // Pushed in order from 0, so that an index in vACP is the level itself; OnLevelUp looks levels
    // up that way.
    for (int level = 0; HasIndex(LELTOMUL, level); ++level) table.config.vACP.push_back(LevelRecord(level));
    table.On(this, MDM_GF_GAME, SUB_C_LEVELUP_CANNON, &Cannons::OnLevelUp);
    table.On(this, MDM_GF_GAME, SUB_C_SWITCH_CANNON, &Cannons::OnSwitchSkin);
}

void Cannons::OnLevelUp(Player& player) {
    const auto refuse = [&](UnlockError error) {
        player.Send(MDM_GF_GAME, SUB_S_LEVELUP_CANNON_ERROR, CMD_S_LevelUpCannonError{.byErr = error});
    };
    Account& account = player.account;
    // The top is the end of the whole list, not the room's iMaxLel.
    const CannonParam* next = At(m_table.config.vACP, account.cannonLevel + 1);
    if (!next) return refuse(kAtTop);
    if (account.vipLevel < next->iVipLel) return refuse(kVipTooLow);
    // The debit comes last of the checks, since it takes the diamonds: nothing after it may
    // refuse.
    if (!account.Debit(Asset::Diamonds, next->iCoDo)) return refuse(kTooFewDiamonds);

    account.cannonLevel = next->iLevel;
    account.Credit(Asset::Gold, next->iAwSc);
    m_table.Broadcast(MDM_GF_GAME, SUB_S_LEVELUP_CANNON,
                      CMD_S_LevelUpCannon{.wChair = player.chair,
                                          .byLevel = Saturate<uint8_t>(next->iLevel),
                                          .llDoScore = next->iCoDo,
                                          .llSCORE = next->iAwSc});
    m_table.PushRecord(player, Member::kDoScore | Member::kCannon);
    m_table.GetServer().Get<Accounts>().Report(account, Deed::UpgradeCannon, 1, next->iMul);
}

void Cannons::OnSwitchSkin(Player& player, const CMD_C_SwitchCannon& request) {
    FishRecord& record = player.account.State<FishRecord>();
    // The type comes from the client; OwnsSkin also turns down a number outside the skins, so no
    // such value is stored.
    if (!record.OwnsSkin(request.byType)) return player.Send(MDM_GF_GAME, SUB_S_SWITCH_CANNON_ERROR);
    record.skinInUse = request.byType;
    m_table.PushRecord(player, Member::kCannon);
    m_table.Broadcast(MDM_GF_GAME, SUB_S_SWITCH_CANNON,
                      CMD_S_SwitchCannon{.wChair = player.chair, .byType = request.byType});
}

}  // namespace tidehall::practice
