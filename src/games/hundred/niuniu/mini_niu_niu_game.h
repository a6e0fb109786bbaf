// The manager of hundred-player niuniu: four areas play five cards each against the banker's five.
#pragma once

#include "framework/core/mono_singletion.h"
#include "games/hundred/common/hundred_game.h"
#include "net/protocol/games/niuniu.h"

namespace tidehall {

class UIMninGameNiuniu;

class MiniNiuNiuGame : public MonoSingletion<MiniNiuNiuGame, HundredGame> {
public:
    MiniNiuNiuGame();

    void RegisterRequest() override;

private:
    UIMninGameNiuniu& View() const;
    // A tenth of the banker's gold; 0 without a banker.
    int64_t BankerCapacity() const;

    void OnStatusReturn(uint8_t status, ByteView payload) override;
    void RebuildFree(const niuniu::CMD_S_StatusFree& scene);
    void RebuildPlay(const niuniu::CMD_S_StatusPlay& scene, bool isBetting);
    void OnGameFree(const niuniu::CMD_S_GameFree& free);
    void OnGameStart(const niuniu::CMD_S_GameStart& start);
    void OnBet(const niuniu::CMD_S_PlaceJetton& bet);
    void OnGameEnd(const niuniu::CMD_S_GameEnd& end);

    // The rounds of this visit, the newest first.
    std::vector<niuniu::tagServerGameRecord> m_gameEndDataList;
};

}  // namespace tidehall
