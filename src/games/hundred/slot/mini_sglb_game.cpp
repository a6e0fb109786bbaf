/*
 * Connects the fruit slot's messages with its window. A spin asked for in the window reaches
 * SendPlaceJetton through OnRequestStart, and the server's answer comes back to OnGameEnd, which
 * adds it to the visit's sum and gives both to the window to play out. The status has to arrive
 * before the scene, since OnStatusReturn tests the stored status. Until OnInitGamePlayersOver has
 * made the window, scenes and results are dropped.
 */
#include "games/hundred/slot/mini_sglb_game.h"

#include "base/checked.h"
#include "base/log.h"
#include "framework/windows/window_mgr.h"
#include "games/hundred/common/bet_refusal.h"
#include "games/hundred/common/mini_niu_niu_player.h"
#include "games/hundred/slot/ui_mini_sglb_view.h"
#include "net/protocol/records/room.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {

using namespace slot;

MiniSGLBGame::MiniSGLBGame() : MonoSingletion("SGLB/BackMusic", Hint::No) {}

std::unique_ptr<PlayerBase> MiniSGLBGame::CreatPlayer() {
    return std::make_unique<MiniNiuNiuPlayer>();
}

void MiniSGLBGame::RegisterRequest() {
    BettingGame::RegisterRequest();
    // Cleared with each registration, so that neither the status nor the sum of an earlier visit
    // carries over.
    m_gameState = 0;
    m_cumulativeScor = 0;
    Listen(this, SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_STATUS, &MiniSGLBGame::OnGameStateBack);
    Listen(this, SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_SCENE, &MiniSGLBGame::OnStatusReturn);
    Listen(this, SocketType_Room, MDM_GF_GAME, SUB_S_START_GAME_END, &MiniSGLBGame::OnGameEnd);
    Listen(this, SocketType_Room, MDM_GF_GAME, SUB_S_PLACE_JETTON_FAIL, &MiniSGLBGame::OnPlaceJettonFai);
}

void MiniSGLBGame::SetSelf(PlayerBase& player) {
    m_my = dynamic_cast<MiniNiuNiuPlayer*>(&player);
}

// The machine seats nobody else, so whoever leaves is the player.
void MiniSGLBGame::RemovePlayer(PlayerBase& player) {
    BettingGame::RemovePlayer(player);
    Log::Warning("自己离开");
}

void MiniSGLBGame::OnInitGamePlayersOver() {
    BettingGame::OnInitGamePlayersOver();
    // A repeated call keeps the present window; subscribing to it again would send two requests
    // for one press.
    if (m_uIViewCode) return;
    m_uIViewCode = WindowMgr::CreateUIByArchive<UIMiniSGLBView>("Assets/MiniGame/MinGame_SGLB/UISGLB");
    if (m_uIViewCode) m_uIViewCode->OnRequestStart.Add(this, &MiniSGLBGame::SendPlaceJetton);
}

void MiniSGLBGame::OnGameStateBack(const CMD_GF_GameStatus& status) {
    m_gameState = status.cbGameStatus;
    OnStartGameOver();
}

void MiniSGLBGame::OnStatusReturn(const CMD_S_StatusPlay& scene) {
    if (m_uIViewCode && m_gameState == GAME_STATUS_PLAY) m_uIViewCode->ShowScene(scene);
}

void MiniSGLBGame::OnGameEnd(const CMD_S_StartGame_End& result) {
    if (!m_uIViewCode) return;
    // The player's record gets the new balance at once, while the window holds it back until the
    // reels stop.
    if (m_my) m_my->SetLScore(result.lUserMaxScore);
    m_cumulativeScor = AddMoney(m_cumulativeScor, result.lUserWinScore);
    m_uIViewCode->StartAnim(result, m_cumulativeScor);
}

void MiniSGLBGame::OnPlaceJettonFai(const hundred::CMD_S_PlaceJettonFail& refusal) {
    ShowRefusal(kUsualRefusals, refusal.bFailType);
}

void MiniSGLBGame::SendPlaceJetton(const Bet& bet) {
    // The last field is the stake over all lines, not one line's: 3 lines at 2000 each send 6000.
    const CMD_C_StartGame spin{{}, static_cast<uint8_t>(bet.lineID), static_cast<uint8_t>(bet.multiply), bet.Total()};
    Send(SocketType_Room, MDM_GF_GAME, SUB_C_START_GAME, spin, Hint::Yes);
}

}  // namespace tidehall
