// The managers of pai-gow and ten-and-a-half. They keep the table's players and open its window, which then handles
// the game's messages itself.
#pragma once

#include <vector>

#include "framework/core/mono_singletion.h"
#include "games/hundred/common/mini_niu_niu_player.h"
#include "games/table/betting_game.h"

namespace tidehall {

// A banker table's player is no more than a player of the other tables.
using BankerPlayer = MiniNiuNiuPlayer;

class BankerGame : public BettingGame {
public:
    std::unique_ptr<PlayerBase> CreatPlayer() override;
    void RegisterRequest() override;
    void AddPlayer(PlayerBase& player) override;
    void RemovePlayer(PlayerBase& player) override;
    void OnInitGamePlayersOver() override;
    void CloseGame() override;

    // In the order of their arrival.
    const std::vector<Handle<BankerPlayer>>& Players() const { return m_list; }
    Handle<BankerPlayer> GetPlayerByChairID(uint16_t chair) const;
    Handle<BankerPlayer> My() const;

protected:
    BankerGame(const char* window, const char* music) : BettingGame(music, Hint::Yes), m_window(window) {}

private:
    void OnGameSceneBack(ByteView scene);
    void OnChangeUserScore(const CMD_GR_UserScore& push) const;

    const char* m_window;
    std::vector<Handle<BankerPlayer>> m_list;
    std::optional<uint8_t> m_gameStatus;
    Bytes m_scene;
};

class HLZZGameMgr : public MonoSingletion<HLZZGameMgr, BankerGame> {
public:
    HLZZGameMgr() : MonoSingletion("Assets/MiniGame/MinGame_HLZZ/UIGameHLZZ", "HLZZ/HLZZ_BackMusic") {}
};

class SDBGameMgr : public MonoSingletion<SDBGameMgr, BankerGame> {
public:
    SDBGameMgr() : MonoSingletion("Assets/MiniGame/MinGame_SDB/UIGameSDB", "SDB/SDB_BackMusic") {}

    void RemovePlayer(PlayerBase& player) override;
};

}  // namespace tidehall
