// The way into and out of every betting game: the game option, the loading screen, the music, and back to the panel.
#pragma once

#include "app/room/game_base.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {

class BettingGame : public GameBase {
public:
    void StartGame(Callback<> onStartOver) override;
    // An override calls this and then opens the game's window.
    void OnInitGamePlayersOver() override;
    void CloseGame() override;

protected:
    // With Hint::Yes the player is told when the game option cannot be sent.
    BettingGame(const char* music, Hint optionHint) : m_music(music), m_optionHint(optionHint) {}

private:
    void PlayBgMusic();

    const char* m_music;
    Hint m_optionHint;
};

}  // namespace tidehall
