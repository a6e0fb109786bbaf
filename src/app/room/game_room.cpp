/*
 * Takes the player from choosing a room to a seat in a running game and out again. EnterGame asks
 * the hall for a place, OnJoinGameBack finds the server and connects, and the end of the logon
 * asks for the seat or resumes a running game. User messages fill m_players, which owns the
 * players; m_tables and m_my refer to them. The player's own seating starts the game, and its
 * callback HandOverPlayers passes on everyone at the table. After that Seat and Unseat report
 * others at once. CloseRoom ends the visit.
 */
#include "app/room/game_room.h"

#include "app/account/hall_request.h"
#include "app/account/user_data.h"
#include "app/room/game_list.h"
#include "base/log.h"
#include "framework/utils/device.h"
#include "framework/utils/versions.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/window_mgr.h"
#include "net/protocol/records/join_game.h"
#include "net/protocol/records/room.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {
namespace {

constexpr float kRoomWait = 5;
// The highest room level that the join request admits to: any.
constexpr uint8_t kAnyRoomLevel = 100;

// An offline player still counts as seated, so going offline does not take him off the table.
bool IsSeated(uint8_t status) {
    return status == US_SIT || status == US_PLAYING || status == US_OFFLINE;
}

bool IsAdmitted(ResultType_Private result) {
    return result == ResultType_Private_Success || result == ResultType_Private_JoinedTable_Play ||
           result == ResultType_Private_Playing;
}

// Sends two ranges: what the player may use, from the first entry of LELTOMUL to the unlocked
// multiple, and what the chosen room asks for. With 500 unlocked and a room of 100 to 1000, the
// first range ends at 500 and the second is sent as it is.
CMD_GP_C_RequestJoinGame JoinRequest(uint16_t kind, const RoomKey& room, int unlockedMultiple) {
    const RequestJoinGameCustomData choice{.nLevelRoom_User = kAnyRoomLevel,
                                           .nLevelCannonMin_User = LELTOMUL.front(),
                                           .nLevelCannonMax_User = static_cast<uint32_t>(unlockedMultiple),
                                           .nLevelRoom_Select = static_cast<uint8_t>(room.roomLv),
                                           .nLevelCannonMin_Select = static_cast<uint32_t>(room.cannonMinLv),
                                           .nLevelCannonMax_Select = static_cast<uint32_t>(room.cannonMaxLv)};
    return {.nIDKind = kind, .arrnData = *ByteArray(choice)};
}

}  // namespace

void GameRoom::Init() {
    Listen(this, SocketType_Login, MDM_GP_Manager, SUB_GP_S_RequestJoinGame, &GameRoom::OnJoinGameBack);
    Listen(this, SocketType_Room, MDM_GR_LOGON, SUB_GR_LOGON_SUCCESS, [this] { m_loggedOn = true; });
    Listen(this, SocketType_Room, MDM_GR_LOGON, SUB_GR_LOGON_FAILURE, &GameRoom::OnLoginFail);
    Listen(this, SocketType_Room, MDM_GR_LOGON, SUB_GR_LOGON_FINISH, &GameRoom::OnLoginFish);
    Listen(this, SocketType_Room, MDM_GR_USER, SUB_GR_USER_ENTER, &GameRoom::OnUserEnter);
    Listen(this, SocketType_Room, MDM_GR_USER, SUB_GR_USER_STATUS, &GameRoom::OnUserStatus);
    Listen(this, SocketType_Room, MDM_GR_USER, SUB_GR_S_ChangeTable, &GameRoom::OnChangeTable);
    Listen(this, SocketType_Room, MDM_GR_USER, SUB_GR_REQUEST_FAILURE, &GameRoom::OnRequestFailure);
}

void GameRoom::EnterGame(uint16_t kind, const RoomKey& room) {
    m_isChangeTable = false;
    const int unlocked = CannonMultiple(UserData::Instance().CustomUserData.byCannonLevel);
    if (kind == ERoomStateIng::Fishing) {
        // A player with exactly the room's lowest multiple gets in; with 50 unlocked and a minimum
        // of 100, no request is sent.
        if (unlocked < room.cannonMinLv) {
            WindowMgr::ShowMessageBox(fmt::format("未解锁{}倍炮台", room.cannonMinLv));
            return;
        }
        // Remembered before the server has answered, so QuickFishGame tries this room again even
        // after a failed attempt.
        m_lastFishRoom = room;
    }

    // An earlier attempt may have left its handlers registered, and the same manager must not be
    // registered twice.
    if (m_game) m_game->UnRegisterRequest();
    m_game = GameBase::GetGameBase(kind);
    if (!m_game) return Log::Error("no game of kind {}", kind);
    m_game->RegisterRequest();

    UINetLoading::StartLoading(kRoomWait);
    SendToHall(MDM_GP_Manager, SUB_GP_C_RequestJoinGame, JoinRequest(kind, room, unlocked), Hint::No);
}

void GameRoom::QuickFishGame() {
    const std::vector<RoomKey>& rooms = FishGameList::Instance().GetNormalRoom();
    if (!m_lastFishRoom && rooms.empty()) {
        WindowMgr::ShowMessageBox("未收到房间列表, 无法进入");
        return;
    }
    // The last chosen fish room wins; otherwise it is the classic room with the lowest minimum, as
    // that list is sorted.
    const RoomKey room = m_lastFishRoom ? *m_lastFishRoom : rooms.front();
    EnterGame(ERoomStateIng::Fishing, room);
}

void GameRoom::OnJoinGameBack(const CMD_GP_S_RequestJoinGame& answer) {
    // An answer that comes when no game is chosen, or after the game has started, must not
    // reconnect the room.
    if (!m_game || m_started) return;
    if (!IsAdmitted(answer.eResult)) {
        UINetLoading::EndLoading();
        // The server's own text is shown only for ResultType_Private_Fail; other refusals are
        // shown by the name of their code.
        const bool isExplained = answer.eResult == ResultType_Private_Fail;
        WindowMgr::ShowMessageBox(isExplained ? answer.arrcDescribe.ToString() : ResultName(answer.eResult),
                                  {.key = "Fail"});
        return;
    }
    const tagGameServer* server = GameList::Instance().GetRoomByServerId(answer.nIDServer);
    if (!server) return Log::Warning("no room:{}", answer.nIDServer);
    // Kept for OnLoginFish, which asks the room server for this very seat.
    m_place = {answer.nIndexTable, answer.nIndexChair};
    JoinInRoom(*server);
}

void GameRoom::JoinInRoom(const tagGameServer& server) {
    // An earlier attempt may have got as far as hearing of users.
    m_tables.clear();
    m_players.clear();
    m_server = server;
    m_game->SetGS(server);

    TCPClientMgr& network = TCPClientMgr::Instance();
    std::vector<GatewayServerInfo> gateways = GameList::Instance().GetGateway2Info(server.wServerID);
    // The pool is emptied first, so that no address of an earlier room remains in it.
    network.ClearIpPool(SocketType_Room);
    network.AddIpToPool(SocketType_Room, {server.szServerAddr.ToString(), server.wServerPort});
    // The list must be tested before the next line moves it away. A server without gateways is
    // reached directly.
    network.SetConnectMode(SocketType_Room, !gateways.empty());
    network.SetAddressMutil(SocketType_Room, std::move(gateways));
    network.CloseSocket(SocketType_Room);
    network.ConnectSocket(SocketType_Room, {this, &GameRoom::OnConnected});
}

void GameRoom::OnConnected(ISocketInterface&, int error) {
    // The visit may have been closed while the connection was being made. SendLogin relies on this
    // check, as it reads m_server.
    if (!m_server) return;
    if (error == 0) return SendLogin();
    WindowMgr::ShowMessageBox(fmt::format("房间服务器连接失败!!!{}_{}", m_server->wServerID, error),
                              {.key = "RoomLoser"});
}

void GameRoom::SendLogin() {
    const CMD_GR_LogonUserID logon{.dwPlazaVersion = GameUtils::GetPlazaVersionGame(),
                                   .dwFrameVersion = GameUtils::GetFrameVersion(),
                                   .dwProcessVersion = GameUtils::GetProcessVersion(),
                                   .nTypeDevice = GameUtils::GetDeviceType(),
                                   .wKindID = m_server->wKindID};
    Send(SocketType_Room, MDM_GR_LOGON, SUB_GR_LOGON_MOBILE, Signed(logon), Hint::Yes);
}

void GameRoom::OnLoginFail(const CMD_GR_LogonFailure& failure) {
    // With the flag down, the CloseRoom that follows the confirmation does not ask for user data.
    m_loggedOn = false;
    UINetLoading::EndLoading();
    WindowMgr::ShowMessageBox(failure.szDescribeString.ToString(),
                              {.confirm = {this, &GameRoom::ExitGame}, .key = "失败返回"});
}

void GameRoom::OnLoginFish() {
    // The room may not have named the player yet: the seat the hall chose is asked for all the same.
    const bool returnsToRunningGame = m_my && (m_my->Status() == US_PLAYING || m_my->Status() == US_OFFLINE);
    // A player who is still in a running game already has a seat, so the game is started at once
    // instead of asking to sit down.
    if (returnsToRunningGame) return Seat(*m_my);
    Send(SocketType_Room, MDM_GR_USER, SUB_GR_USER_SITDOWN,
         CMD_GR_UserSitDown{.wTableID = m_place.table, .wChairID = m_place.chair}, Hint::Yes);
}

void GameRoom::OnRequestFailure(const CMD_GR_RequestFailure& failure) {
    UINetLoading::EndLoading();
    WindowMgr::ShowMessageBox(failure.szDescribeString.ToString(),
                              {.confirm = {this, &GameRoom::ExitGame}, .key = "请求失败返回"});
}

void GameRoom::OnUserEnter(const tagMobileUserInfoHead& info) {
    // A repeated user keeps the existing object, because the tables and m_my may refer to it.
    if (!m_game || m_players.contains(info.dwUserID)) return;
    PlayerBase& player = *m_players.emplace(info.dwUserID, m_game->CreatPlayer()).first->second;
    player.userInfo = info;
    player.InitData(info);
    if (player.IsSelf()) {
        // The player himself is not seated here, even if the status says so. That waits for
        // OnLoginFish or a status message, and meanwhile the others can gather in m_tables.
        m_my = player;
    } else if (IsSeated(player.Status())) {
        Seat(player);
    }
}

void GameRoom::OnUserStatus(const CMD_GR_UserStatus& message) {
    PlayerBase* player = FindPlayer(message.dwUserID);
    if (!player || !m_game) return;
    // Taken before SetStatus, which overwrites the table and chair that Unseat needs.
    const Place before{player->TableId(), player->ChairId()};
    player->SetStatus(message.UserStatus);

    const uint8_t status = player->Status();
    if (IsSeated(status)) {
        // A change of status at the same table, such as from sitting to playing, moves nobody.
        if (player->TableId() == before.table) return;
        Unseat(*player, before);
        Seat(*player);
    } else if (status == US_FREE) {
        Unseat(*player, before);
    } else if (status == US_NULL) {
        Unseat(*player, before);
        // CloseRoom takes the whole map and frees the players, so neither player nor the map entry
        // may be touched after it.
        if (player == m_my.Get()) return CloseRoom();
        m_players.erase(message.dwUserID);
    }
}

void GameRoom::Seat(PlayerBase& player) {
    m_tables[player.TableId()][player.ChairId()] = player;
    if (player.IsSelf()) {
        m_place = {player.TableId(), player.ChairId()};
        SelfChangeTable();
    } else if (player.TableId() == m_place.table && m_handedOver) {
        m_game->AddPlayer(player);
    }
}

void GameRoom::Unseat(PlayerBase& player, Place left) {
    const auto isPlayer = [&](const auto& seat) { return seat.second.Get() == &player; };
    const bool wasSeated = std::erase_if(m_tables[left.table], isPlayer) > 0;
    if (!wasSeated || left.table != m_place.table || !m_handedOver) return;
    // The status message has already set the new chair, but the game must clear the old one. For a
    // move from table 3, chair 2 to table 5, chair 0, RemovePlayer sees chair 2, and afterwards
    // the 0 is put back.
    const uint16_t chair = std::exchange(player.userInfo.wChairID, left.chair);
    m_game->RemovePlayer(player);
    player.userInfo.wChairID = chair;
}

void GameRoom::SelfChangeTable() {
    UINetLoading::EndLoading();
    m_started = true;
    // Must be down before StartGame, so that others who sit down while the game prepares its view
    // wait for the handover.
    m_handedOver = false;
    m_game->StartGame({this, &GameRoom::HandOverPlayers});
}

void GameRoom::HandOverPlayers() {
    if (!m_my) return;
    // From here on Seat and Unseat report others directly. SetSelf comes before the AddPlayer
    // calls, which include the player himself.
    m_handedOver = true;
    m_game->SetSelf(*m_my);
    for (const auto& [chair, player] : m_tables[m_place.table]) {
        if (player) m_game->AddPlayer(*player);
    }
    m_game->OnInitGamePlayersOver();
    EndChangeTable();
}

void GameRoom::ChangeTable() {
    if (!m_game) return;
    m_isChangeTable = true;
    m_game->OnStatrChangeTable();
    // The change can end by the handover, by a refusal or through this callback; whichever comes
    // first lowers m_isChangeTable, and the rest do nothing.
    UINetLoading::StartLoading(kRoomWait, {this, &GameRoom::EndChangeTable});
    Send(SocketType_Room, MDM_GR_USER, SUB_GR_C_ChangeTable);
}

void GameRoom::OnChangeTable(const CMD_GR_S_ChangeTable& answer) {
    // An empty error means the change was accepted; the move itself arrives as a status message
    // with the new table.
    if (answer.arrcError.empty()) return;
    UINetLoading::EndLoading();
    WindowMgr::ShowMessageBox(answer.arrcError.ToString());
    EndChangeTable();
}

void GameRoom::EndChangeTable() {
    if (std::exchange(m_isChangeTable, false) && m_game) m_game->OnStatrChangeTableOver();
}

void GameRoom::ExitGame() {
    if (!m_game) return;
    const bool isAtTable = m_my && (m_my->Status() == US_SIT || m_my->Status() == US_PLAYING);
    // The room is told only when there is a seat to give up and a connection to say it on. The
    // visit is closed locally without waiting for an answer.
    if (isAtTable && TCPClientMgr::Instance().IsSocketConnect(SocketType_Room)) {
        Send(SocketType_Room, MDM_GR_USER, SUB_GR_USER_STANDUP,
             CMD_GR_UserStandUp{.wTableID = m_my->TableId(), .wChairID = m_my->ChairId(), .cbForceLeave = 1},
             Hint::Yes);
    }
    CloseRoom();
}

void GameRoom::CloseRoom() {
    // The game may still look at its players while it closes.
    const auto leaving = std::exchange(m_players, {});
    // Needs a game, which both callers have checked. All state is reset before the game is called,
    // so an ExitGame from within CloseGame finds no game and returns.
    const Handle<GameBase> game = std::exchange(m_game, nullptr);
    m_tables.clear();
    m_my = nullptr;
    m_server.reset();
    m_started = false;
    m_handedOver = false;
    m_isChangeTable = false;

    game->UnRegisterRequest();
    game->CloseGame();
    TCPClientMgr::Instance().CloseSocket(SocketType_Room);
    // Only a visit whose logon succeeded asks for fresh user data.
    if (std::exchange(m_loggedOn, false)) UserData::Instance().UserInfoRequest();
}

PlayerBase* GameRoom::FindPlayer(uint32_t userId) const {
    const auto found = m_players.find(userId);
    return found == m_players.end() ? nullptr : found->second.get();
}

// An unknown user is passed over silently, so the action never gets a null player.
void GameRoom::HandlePlayer(uint32_t userId, const std::function<void(PlayerBase&)>& action) const {
    if (PlayerBase* player = FindPlayer(userId)) action(*player);
}

}  // namespace tidehall
