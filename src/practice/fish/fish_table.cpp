/*
 * Builds a fish table out of parts and keeps what they share: the config, the record updates and
 * the briefing of a newcomer. Parts join in the constructor, and later ones may look up earlier
 * ones by type. A player who sits down is shown to the table first; the client's request for the
 * game option then brings the config, all records, the quests and at last the scene, with
 * callbacks along the way where parts add their share.
 */
#include "practice/fish/fish_table.h"

#include <stdexcept>

#include "net/protocol/records/fish_events.h"
#include "net/protocol/records/room.h"
#include "practice/fish/cannons.h"
#include "practice/fish/gunnery.h"
#include "practice/fish/hall_relay.h"
#include "practice/fish/lottery.h"
#include "practice/fish/props.h"
#include "practice/fish/red_packs.h"
#include "practice/fish/relief.h"
#include "practice/fish/robot_play.h"
#include "practice/fish/sea.h"
#include "practice/fish/spoils.h"
#include "practice/fish/stocking.h"
#include "practice/fish/wealth_god.h"

namespace tidehall::practice {

FishTable::FishTable(const TableSetup& setup) : Table(setup) {
    // Set ahead of the parts, whose constructors may read or fill the config, as Cannons does.
    config.iRate = RoomLevel();
    AddPart<Sea>();
    AddPart<Stocking>();
    AddPart<Cannons>();
    AddPart<Props>();
    AddPart<Gunnery>();
    AddPart<Spoils>();
    AddPart<Lottery>();
    AddPart<WealthGod>();
    AddPart<RedPacks>();
    AddPart<Relief>();
    AddPart<RobotPlay>();
    AddPart<HallRelay>();
    GetServer().Every(this, 1, &FishTable::CountPlayedTime);
}

// A part may lean on those before it.
FishTable::~FishTable() {
    while (!m_parts.empty()) m_parts.pop_back();
}

// Matches the exact type, not a base class. A part that is not added yet is not found, so a
// constructor can ask only for parts that come before its own.
void* FishTable::FindPart(std::type_index type) const {
    for (const auto& [partType, part] : m_parts) {
        if (partType == type) return part.get();
    }
    throw std::logic_error(std::string("a fish table has no part ") + type.name());
}

void FishTable::PushRecord(const Player& player, uint32_t mask) const {
    // Broadcast, not sent to the player alone, because the others at the table show this record
    // too.
    Broadcast(MDM_GR_CUSTOM, SUB_S_UpdateUserFishInfo, FishInfoUpdate(player.account, mask));
}

void FishTable::GiveGold(Player& player, int32_t amount) const {
    // The message carries the change, not the new balance.
    player.account.Credit(Asset::Gold, amount);
    Broadcast(MDM_GF_GAME, SUB_S_USR_SCORE_CHANGE, CMD_S_UsrScoreChange{.wChair = player.chair, .nScore = amount});
}

void FishTable::Announce(const std::string& text) const {
    Broadcast(MDM_GF_FRAME, SUB_GF_SYSTEM_MESSAGE, CMD_CM_SystemMessage{.type = SMT_TABLE_ROLL, .szString = text});
}

void FishTable::OnSitDown(Player& player) {
    OnSeated(player);
    PushRecord(player, CMD_S_UpdateUserFishInfo::kAll);
    // A person is heralded at the end of OnGameOption instead, after the scene has gone out.
    if (player.IsRobot()) Herald(player);
}

// The state of play comes last: with it the client builds the room from all that went before.
void FishTable::OnGameOption(Player& player) {
    player.Send(MDM_GF_GAME, SUB_S_GAME_CONFIG, config);
    CMD_S_GameStatus status;
    for (const Player* seated : Players()) {
        player.Send(MDM_GR_CUSTOM, SUB_S_UpdateUserFishInfo,
                    FishInfoUpdate(seated->account, CMD_S_UpdateUserFishInfo::kAll));
        // The chair is the index, so at() throws for a chair beyond the scores.
        status.FishScores.at(seated->chair) = seated->account.Gold();
    }

    CMD_Base_QuestUpdate quests;
    // Listeners fill the list by reference, so this must run before the send.
    OnQuests(player, quests);
    player.Send(MDM_GR_CUSTOM, SUB_S_QUEST_Update, quests);
    // Part seconds are cut off: 59.8 is sent as 59.
    const auto played = static_cast<int64_t>(player.account.State<FishRecord>().playedSeconds);
    player.Send(MDM_GR_CUSTOM, SUB_S_QUEST_PlayedTime, CMD_Base_QuestPlayedTime{.played_time_ = played});
    // Christmas, the first activity, never ends here.
    player.Send(MDM_GF_GAME, SUB_S_ALL_ACTIVITY_STATE, CMD_S_AllActivityState{.bTimeState = {1}, .bValidState = {1}});

    // The last chance for parts to write into the scene; OnBriefed, after it is sent, is for
    // messages that need the room to be built.
    OnStatus(player, status);
    player.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, status);
    OnBriefed(player);
    Herald(player);
}

void FishTable::Herald(const Player& player) const {
    constexpr int kHeraldedVipLevel = 5;
    const Account& account = player.account;
    if (account.vipLevel < kHeraldedVipLevel) return;
    Broadcast(MDM_GR_CUSTOM, SUB_S_SVipInfo,
              CMD_S_SVipInfo{.VipLevel = static_cast<uint8_t>(account.vipLevel), .NickName = account.nickName});
}

void FishTable::CountPlayedTime() {
    // Adds a second per call while the player is watching. The timer does not make up for missed
    // beats, so a stall of ten seconds counts as one.
    for (Player* player : Players()) player->account.State<FishRecord>().playedSeconds += player->watching;
}

}  // namespace tidehall::practice
