/*
 * Holds what the game managers share: ending the wait for the first game state, closing a visit
 * and reporting a lost room connection.
 */
#include "app/room/game_base.h"

#include <fmt/core.h>

#include "app/room/game_registry.h"
#include "app/room/game_room.h"
#include "framework/audio/audio_mgr.h"
#include "framework/windows/window_mgr.h"
#include "net/transport/net_packet_center.h"
#include "net/transport/tcp_client_mgr.h"

namespace tidehall {

GameBase* GameBase::GetGameBase(uint16_t kind) {
    return GameRegistry::Instance().Find(kind);
}

void GameBase::UnRegisterRequest() {
    NetPacketCenter::Instance().UnRegisterAll(this);
}

void GameBase::OnStartGameOver() {
    // A change of table comes through here again while m_isOpen is still true, so the callback is
    // added once per visit.
    if (!m_isOpen) TCPClientMgr::Instance().AddSocketErrorCallBack({this, &GameBase::OnSocketError});
    m_isOpen = true;
    // A second scene from the server must not seat everybody twice.
    std::exchange(m_onStartOver, nullptr)();
}

void GameBase::CloseGame() {
    curGS.reset();
    m_isOpen = false;
    m_onStartOver = nullptr;
    // GameRoom::CloseRoom closes the room socket right after this call; by then its errors must no
    // longer reach OnSocketError.
    TCPClientMgr::Instance().RemoveSocketErrorCallBack(this);
    WindowMgr::CloseAll();
    WindowMgr::CreateUIByName("UISceneBack");
    AudioMgr::PlayBack(AudioConfig::HallMusic, 0, true);
}

void GameBase::OnSocketError(ISocketInterface& socket, ShutReason reason) {
    // The callback hears of other sockets too, and their loss does not end a room visit.
    if (socket.socketType() != SocketType_Room) return;
    const int serverId = curGS ? curGS->wServerID : 0;
    WindowMgr::ShowMessageBox(fmt::format("网络断开，请重新加入房间!{}_{}", serverId, static_cast<int>(reason)),
                              {.confirm = {&GameRoom::Instance(), &GameRoom::ExitGame}, .key = "netclose"});
}

}  // namespace tidehall
