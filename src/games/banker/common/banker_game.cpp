/*
 * Keeps the players of a banker table and holds the status and scene sent on entry until the
 * window can take them. RegisterRequest starts the listening, and a scene counts only once a
 * status has come. OnInitGamePlayersOver opens the window and hands it both; from then on the
 * window finds its players through the lookups here.
 */
#include "games/banker/common/banker_game.h"

#include "base/log.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "games/banker/common/banker_view.h"
#include "net/protocol/records/room.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {
namespace {

// Skips empty handles and gives nothing when no player matches.
Handle<BankerPlayer> FirstWhere(const std::vector<Handle<BankerPlayer>>& players, auto matches) {
    const auto found = std::ranges::find_if(players, [&](const auto& player) { return player && matches(*player); });
    return found == players.end() ? nullptr : *found;
}

}  // namespace

std::unique_ptr<PlayerBase> BankerGame::CreatPlayer() {
    return std::make_unique<BankerPlayer>();
}

void BankerGame::RegisterRequest() {
    // A status left from an earlier table would let a scene through before this table's own
    // status.
    m_gameStatus.reset();
    Listen(this, SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_STATUS,
           [this](const CMD_GF_GameStatus& status) { m_gameStatus = status.cbGameStatus; });
    Listen(this, SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_SCENE, &BankerGame::OnGameSceneBack);
    Listen(this, SocketType_Room, MDM_GR_USER, SUB_GR_USER_SCORE,
           [this](const CMD_GR_UserScore& push) { OnChangeUserScore(push); });
}

void BankerGame::OnGameSceneBack(ByteView scene) {
    if (!m_gameStatus) return;
    m_scene.assign(scene.begin(), scene.end());
    OnStartGameOver();
}

void BankerGame::OnChangeUserScore(const CMD_GR_UserScore& push) const {
    const auto player = FirstWhere(m_list, [&](const BankerPlayer& each) { return each.Id() == push.dwUserID; });
    if (player) player->UpdateUserScore(push);
}

void BankerGame::AddPlayer(PlayerBase& player) {
    BettingGame::AddPlayer(player);
    // The base hears of the player even when the id is already listed; only the list refuses the
    // duplicate.
    if (FirstWhere(m_list, [&](const BankerPlayer& each) { return each.Id() == player.Id(); })) return;
    m_list.emplace_back(dynamic_cast<BankerPlayer*>(&player));
}

void BankerGame::RemovePlayer(PlayerBase& player) {
    BettingGame::RemovePlayer(player);
    std::erase_if(m_list, [&](const auto& each) { return !each || each->Id() == player.Id(); });
}

void BankerGame::OnInitGamePlayersOver() {
    BettingGame::OnInitGamePlayersOver();
    AudioMgr::Stop(AudioConfig::GameMusic);
    // Needs the own player in the list, and leaves an open window alone rather than calling its
    // Open again.
    if (WindowMgr::GetUIByPath(m_window) || !My()) return;
    const auto view = WindowMgr::CreateUIByArchive<BankerView>(m_window);
    if (view) view->Open(*this, m_gameStatus.value_or(0), m_scene);
}

void BankerGame::CloseGame() {
    BettingGame::CloseGame();
    m_list.clear();
}

Handle<BankerPlayer> BankerGame::GetPlayerByChairID(uint16_t chair) const {
    // Otherwise the value for no chair would match a player whose ChairId holds it.
    if (chair == INVALID_CHAIR) return nullptr;
    return FirstWhere(m_list, [=](const BankerPlayer& player) { return player.ChairId() == chair; });
}

Handle<BankerPlayer> BankerGame::My() const {
    return FirstWhere(m_list, [](const BankerPlayer& player) { return player.IsSelf(); });
}

void SDBGameMgr::RemovePlayer(PlayerBase& player) {
    // Asked before the removal, which takes the entry away and would make the answer no.
    const bool known =
        std::ranges::any_of(Players(), [&](const auto& each) { return each && each->Id() == player.Id(); });
    if (known) Log::Info("OnPlayerLeaveGame:{}|{}", player.ChairId(), player.Id());
    BankerGame::RemovePlayer(player);
}

}  // namespace tidehall
