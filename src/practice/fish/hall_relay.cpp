/*
 * Follows a seated person's account and passes on what changes while the hall is serving: gold as
 * a difference, other assets by pushing the record. The listeners and the delayed push belong to
 * the player, not to this part.
 */
#include "practice/fish/hall_relay.h"

#include "base/checked.h"
#include "practice/account/accounts.h"

namespace tidehall::practice {

HallRelay::HallRelay(FishTable& table) : m_table(table) {
    table.OnSeated.Add(this, &HallRelay::Follow);
}

// Everything here ends when the player stands up.
void HallRelay::Follow(Player& player) {
    if (player.IsRobot()) return;
    Server& server = m_table.GetServer();
    // On the next poll, when the hall has finished with the account.
    const auto pushRecord = [this, &server, &player] {
        server.After(&player, 0, [this, &player] { m_table.PushRecord(player, CMD_S_UpdateUserFishInfo::kAll); });
    };

    player.account.OnBalanceChange.Add(&player, [=, this, &server, &player](Asset asset, int64_t difference) {
        // Shots and catches change the balance too, but have messages of their own.
        if (!server.Hall().IsServing()) return;
        if (asset != Asset::Gold) return pushRecord();
        m_table.Broadcast(MDM_GF_GAME, SUB_S_USR_SCORE_CHANGE,
                          CMD_S_UsrScoreChange{.wChair = player.chair, .nScore = Saturate<int32_t>(difference)});
    });
    server.Get<Accounts>().OnDeed.Add(&player, [=, &player](Account& account, Deed deed, int64_t, int) {
        // OnDeed reports for every account on the server, so the others are filtered out.
        if (&account == &player.account && deed == Deed::Pay) pushRecord();
    });
}

}  // namespace tidehall::practice
