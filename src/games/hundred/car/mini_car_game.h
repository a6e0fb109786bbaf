// The manager of the car race: a light runs round a wheel of 16 slots, and one of eight areas wins.
#pragma once

#include "framework/core/mono_singletion.h"
#include "games/hundred/common/hundred_game.h"
#include "net/protocol/games/car_race.h"

namespace tidehall {

class UIMiniCarView;

class MiniCarGame : public MonoSingletion<MiniCarGame, HundredGame> {
public:
    MiniCarGame();

    void RegisterRequest() override;

private:
    UIMiniCarView& View() const;

    void OnStatusReturn(uint8_t status, ByteView payload) override;
    void OnChangeUserScore(const CMD_GR_UserScore& push) override;
    void OnNewBanker() override;

    // Whether a player banks.
    template <class Scene>
    bool RebuildBank(const Scene& scene);
    void RebuildBetting(const car::CMD_S_StatusPlays& scene);
    void RebuildEnd(const car::CMD_S_StatusPlays& scene);
    void OnGameFree(const car::CMD_S_GameFrees& free);
    void OnGameStart(const car::CMD_S_GameStarts& start);
    void OnBet(const car::CMD_S_PlaceJettons& bet);
    void OnGameEnd(const car::CMD_S_GameEnds& end);
    // False for a slot that the wheel lacks.
    bool Record(int slot);

    // The winning slots of past rounds, the oldest first.
    std::vector<int> m_gameEndData;
    // The own result and jackpot of the round being shown, which reach the balance when it is over.
    int64_t m_unbooked = 0;
};

}  // namespace tidehall
