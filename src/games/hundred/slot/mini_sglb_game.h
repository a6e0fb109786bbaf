// The fruit slot's manager. The machine has no banker and no rounds: each request is one spin.
#pragma once

#include "framework/core/mono_singletion.h"
#include "games/table/betting_game.h"
#include "net/protocol/games/fruit_slot.h"
#include "net/protocol/games/hundred.h"

namespace tidehall {

class MiniNiuNiuPlayer;
class UIMiniSGLBView;
struct CMD_GF_GameStatus;

namespace slot {
struct Bet;
}

class MiniSGLBGame : public MonoSingletion<MiniSGLBGame, BettingGame> {
public:
    MiniSGLBGame();

    std::unique_ptr<PlayerBase> CreatPlayer() override;
    void RegisterRequest() override;
    void SetSelf(PlayerBase& player) override;
    void RemovePlayer(PlayerBase& player) override;
    void OnInitGamePlayersOver() override;

private:
    void OnGameStateBack(const CMD_GF_GameStatus& status);
    void OnStatusReturn(const slot::CMD_S_StatusPlay& scene);
    void OnGameEnd(const slot::CMD_S_StartGame_End& result);
    void OnPlaceJettonFai(const hundred::CMD_S_PlaceJettonFail& refusal);
    void SendPlaceJetton(const slot::Bet& bet);

    Handle<MiniNiuNiuPlayer> m_my;
    Handle<UIMiniSGLBView> m_uIViewCode;
    uint8_t m_gameState = 0;
    // The results of this visit's spins, summed.
    int64_t m_cumulativeScor = 0;
};

}  // namespace tidehall
