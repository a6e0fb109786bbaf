#include "games/table/betting_game.h"

#include "app/loading/ui_load.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "games/table/smale_game_effect_control.h"
#include "net/protocol/records/room.h"

namespace tidehall {

void BettingGame::StartGame(Callback<> onStartOver) {
    GameBase::StartGame(std::move(onStartOver));
    UILoad::OnLoadOver().Remove(this);
    UILoad::OnLoadOver().Add(this, &BettingGame::PlayBgMusic);
    WindowMgr::CloseAll();
    UILoad::ShowLoad(LoadType::Game);
    // Sent last, so that the box saying that it could not go out is not closed with the other windows.
    Send(SocketType_Room, MDM_GF_FRAME, SUB_GF_GAME_OPTION, kGameOption, m_optionHint);
}

void BettingGame::OnInitGamePlayersOver() {
    GameBase::OnInitGamePlayersOver();
    UILoad::QueikEnd(LoadType::Game);
}

void BettingGame::CloseGame() {
    GameBase::CloseGame();
    UILoad::OnLoadOver().Remove(this);
    SmaleGameEffectControl::ClearEffectPool();
    WindowMgr::CreateUIByName(UIResoucePath::UISmalGame);
}

void BettingGame::PlayBgMusic() {
    AudioMgr::Stop(AudioConfig::HallMusic);
    AudioMgr::PlayBack(m_music);
}

}  // namespace tidehall
