#include "practice/fish/relief.h"

#include "base/checked.h"
#include "practice/fish/daily.h"

namespace tidehall::practice {
namespace {

constexpr uint8_t kClaimsADay = 3;
constexpr int64_t kLeastPurse = 10'000;
// A purse pays for at least so many of the room's cheapest shots.
constexpr int64_t kLeastShots = 20;

}  // namespace

Relief::Relief(FishTable& table) : m_table(table) {
    table.On(this, MDM_GF_GAME, SUB_C_RELIEF, &Relief::OnClaim);
    table.OnSeated.Add(this, [](Player& player) {
        tagUserRelief& relief = player.account.State<FishRecord>().relief;
        if (IsNewDayFor<Relief>(player.account)) relief = {};
        relief.byMaxCnt = kClaimsADay;
    });
}

// The client cannot be told of a refusal, so a claim is paid even if the player has come by gold during the wait.
void Relief::OnClaim(Player& player) {
    tagUserRelief& relief = player.account.State<FishRecord>().relief;
    if (relief.byCurCnt >= relief.byMaxCnt) return;
    const int64_t cheapestShot = int64_t{m_table.RoomLevel()} * m_table.Spec().config.nLevelCannonMin;
    const auto purse = Saturate<int32_t>(std::max(kLeastPurse, kLeastShots * cheapestShot));
    ++relief.byCurCnt;
    player.account.Credit(Asset::Gold, purse);
    m_table.PushRecord(player, CMD_S_UpdateUserFishInfo::kRelief);
    m_table.Broadcast(MDM_GF_GAME, SUB_S_RELIEF, CMD_S_Relief{.wChair = player.chair, .lScore = purse});
}

}  // namespace tidehall::practice
