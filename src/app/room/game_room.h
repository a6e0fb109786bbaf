// The one road into and out of a game of any kind: join, connect, log on, sit down, change table, leave.
// It keeps the room's users and hands those of the own table to the game's manager (see GameBase).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>

#include "app/room/fish_game_list.h"
#include "app/room/game_base.h"
#include "base/singletion.h"

namespace tidehall {

struct CMD_GP_S_RequestJoinGame;
struct CMD_GR_LogonFailure;
struct CMD_GR_RequestFailure;
struct CMD_GR_S_ChangeTable;

class GameRoom : public Singletion<GameRoom> {
public:
    // The only sender of the join request. `room` matters to the fish game alone.
    void EnterGame(uint16_t kind, const RoomKey& room = {});
    // The fish room last entered, or else the first classic one.
    void QuickFishGame();
    void ChangeTable();
    void ExitGame();

    // From the manager's StartGame until the room is closed.
    bool IsInGame() const { return m_started; }
    // Null for a user who is not in the room.
    PlayerBase* FindPlayer(uint32_t userId) const;
    void HandlePlayer(uint32_t userId, const std::function<void(PlayerBase&)>& action) const;

private:
    struct Place {
        uint16_t table = INVALID_TABLE;
        uint16_t chair = INVALID_CHAIR;
    };

    void Init() override;

    void OnJoinGameBack(const CMD_GP_S_RequestJoinGame& answer);
    void JoinInRoom(const tagGameServer& server);
    void OnConnected(ISocketInterface& socket, int error);
    void SendLogin();
    void OnLoginFail(const CMD_GR_LogonFailure& failure);
    void OnLoginFish();
    void OnRequestFailure(const CMD_GR_RequestFailure& failure);
    void OnChangeTable(const CMD_GR_S_ChangeTable& answer);

    void OnUserEnter(const tagMobileUserInfoHead& info);
    void OnUserStatus(const CMD_GR_UserStatus& message);
    void Seat(PlayerBase& player);
    void Unseat(PlayerBase& player, Place left);
    void SelfChangeTable();
    void HandOverPlayers();
    void EndChangeTable();
    void CloseRoom();

    Handle<GameBase> m_game;
    std::optional<tagGameServer> m_server;
    Place m_place;
    Handle<PlayerBase> m_my;
    std::map<uint32_t, std::unique_ptr<PlayerBase>> m_players;
    std::map<uint16_t, std::map<uint16_t, Handle<PlayerBase>>> m_tables;
    std::optional<RoomKey> m_lastFishRoom;
    bool m_loggedOn = false;
    bool m_started = false;
    // The game has been given the players of the own table, and hears of each who comes or goes.
    bool m_handedOver = false;
    bool m_isChangeTable = false;
};

}  // namespace tidehall
