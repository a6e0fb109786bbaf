// The base of each game kind's manager: class DiceGame : public MonoSingletion<DiceGame, GameBase>.
// GameRoom drives a visit through these calls, in this order:
//   RegisterRequest, SetGS, CreatPlayer for each user, StartGame; then the game calls OnStartGameOver, which brings
//   SetSelf, AddPlayer for all at the own table, OnInitGamePlayersOver; AddPlayer and RemovePlayer as others come and
//   go; at last UnRegisterRequest and CloseGame.
// A change of table runs from StartGame again, between OnStatrChangeTable and OnStatrChangeTableOver.
#pragma once

#include <memory>
#include <optional>

#include "app/room/player_base.h"
#include "engine/scene/component.h"
#include "net/protocol/game_kind.h"
#include "net/protocol/records/server_list.h"
#include "net/transport/socket_interface.h"

namespace tidehall {

class GameBase : public Component {
public:
    // The manager that GameRegistry has for the kind, or null.
    static GameBase* GetGameBase(uint16_t kind);

    virtual std::unique_ptr<PlayerBase> CreatPlayer() = 0;
    virtual void RegisterRequest() {}
    // The base drops every handler that was registered with Listen(this, ...).
    virtual void UnRegisterRequest();
    virtual void SetSelf(PlayerBase&) {}
    virtual void AddPlayer(PlayerBase& player) { player.OnEnterGame(); }
    virtual void OnInitGamePlayersOver() {}
    // The player's chair still reads the one that was left.
    virtual void RemovePlayer(PlayerBase& player) { player.OnLeaveGame(); }
    // An override calls this, prepares its view and sends its game option.
    virtual void StartGame(Callback<> onStartOver) { m_onStartOver = std::move(onStartOver); }
    // For the game to call once its first state has arrived and its view exists.
    virtual void OnStartGameOver();
    // Closes all windows and brings back the hall's backdrop and music; an override then opens its own list.
    // It also ends a visit that never got as far as StartGame. The players live until it returns.
    virtual void CloseGame();
    virtual void OnStatrChangeTable() {}
    virtual void OnStatrChangeTableOver() {}
    virtual void OnSocketError(ISocketInterface& socket, ShutReason reason);

    void SetGS(const tagGameServer& server) { curGS = server; }
    bool IsOpen() const { return m_isOpen; }

    // The room server of this visit.
    std::optional<tagGameServer> curGS;

private:
    Callback<> m_onStartOver;
    bool m_isOpen = false;
};

}  // namespace tidehall
