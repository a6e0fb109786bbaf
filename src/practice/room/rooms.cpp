/*
 * Keeps the room servers, tells clients about them and picks one for a player who wants to join.
 * After a hall logon the session is sent the kinds, the servers and then each room's gateways. A
 * join request is only answered with a server, table and chair: the seat is taken later, when the
 * client logs on to that room and sits down.
 */
#include "practice/room/rooms.h"

#include <algorithm>

#include "net/protocol/records/join_game.h"
#include "practice/hall/lobby.h"

namespace tidehall::practice {
namespace {

tagGameServer ServerRecord(const Room& room) {
    tagGameServer server{.wKindID = room.spec.kind,
                         .wServerID = room.ServerId(),
                         .wServerPort = room.GetService().DirectPort(),
                         .szServerAddr = kAddress,
                         .szServerName = room.spec.name};
    server.SetServerConfig(room.spec.config);
    return server;
}

CMD_GP_GatewayServer2 GatewayRecord(const Room& room) {
    CMD_GP_GatewayServer2 record{.eServerType = PlatformServerType_Game, .nIDServer = room.ServerId()};
    uint16_t id = 0;
    // Gateway ids count from 1 within each room, in the order of the ports.
    for (const uint16_t port : room.GetService().GatewayPorts()) {
        record.vGatewayServer.arrnIP.push_back({.nID = ++id, .nIP = kAddressNumber, .nPort = port});
    }
    return record;
}

// Only the fish game has rooms to choose between.
bool IsChosen(const RoomSpec& spec, const RequestJoinGameCustomData& choice) {
    // For any other kind each room matches, so OnJoin takes the first one added. A fish room must
    // match in both level and lowest multiple.
    return spec.kind != ERoomStateIng::Fishing || (spec.config.nLevelRoom == choice.nLevelRoom_Select &&
                                                   spec.config.nLevelCannonMin == choice.nLevelCannonMin_Select);
}

}  // namespace

Rooms::Rooms(Server& server) : m_server(server) {
    Lobby& lobby = server.Get<Lobby>();
    lobby.OnLoggedOn.Add(this, [this](Session& session, Account&) { SendLists(session); });
    lobby.On(this, MDM_GP_Manager, SUB_GP_C_RequestJoinGame, &Rooms::OnJoin);
}

Room& Rooms::AddRoom(RoomSpec spec, Room::TableMaker makeTable) {
    // Ids follow the order of adding: the first room gets 1, the third 3. They stay unique because
    // rooms are never removed.
    const auto serverId = static_cast<uint16_t>(m_rooms.size() + 1);
    // Each room is held by pointer, so the returned reference and those kept by its tables stay
    // valid when the vector grows.
    return *m_rooms.emplace_back(std::make_unique<Room>(m_server, serverId, std::move(spec), std::move(makeTable)));
}

std::vector<Room*> Rooms::OfKind(uint16_t kind) const {
    std::vector<Room*> rooms;
    for (const auto& room : m_rooms) {
        if (room->spec.kind == kind) rooms.push_back(room.get());
    }
    return rooms;
}

Table* Rooms::TableOf(const Account& account) const {
    for (const auto& room : m_rooms) {
        if (Table* table = room->TableOf(account)) return table;
    }
    return nullptr;
}

void Rooms::SendLists(Session& session) const {
    tagGameKindList kinds;
    GameServerList servers;
    for (const auto& room : m_rooms) {
        const uint16_t kind = room->spec.kind;
        // Lists a kind once, at its first room, whose name stands for the kind. With two rooms of
        // one kind, the client gets one kind and two servers.
        if (OfKind(kind).front() == room.get())
            kinds.gameKinds.push_back({.wKindID = kind, .szKindName = room->spec.name});
        servers.gameServers.push_back(ServerRecord(*room));
    }
    session.Send(MDM_MB_SERVER_LIST, SUB_MB_LIST_KIND, kinds);
    session.Send(MDM_MB_SERVER_LIST, SUB_MB_LIST_SERVER, servers);
    for (const auto& room : m_rooms) session.Send(MDM_MB_SERVER_LIST, SUB_GP_GatewayServer2, GatewayRecord(*room));
}

void Rooms::OnJoin(Session& session, Account& account, const CMD_GP_C_RequestJoinGame& request) const {
    const auto choice = Deserialize<RequestJoinGameCustomData>(request.arrnData);
    const std::vector<Room*> rooms = OfKind(request.nIDKind);
    const auto room = std::ranges::find_if(rooms, [&](const Room* each) { return IsChosen(each->spec, choice); });

    CMD_GP_S_RequestJoinGame answer;
    if (room == rooms.end()) {
        answer.eResult = ResultType_Private_NoExistRoom;
    } else if (std::cmp_less(CannonMultiple(account.cannonLevel), (*room)->spec.config.nLevelCannonMin)) {
        answer = {.eResult = ResultType_Private_Fail, .arrcDescribe = "炮台倍数不足，无法进入该房间"};
    } else {
        // The place is free now but not held, so someone else may take it first; Room::OnSitDown
        // checks it again.
        const Room::Place place = (*room)->FreePlace();
        answer = {.nIDServer = (*room)->ServerId(), .nIndexTable = place.table, .nIndexChair = place.chair};
    }
    session.Send(MDM_GP_Manager, SUB_GP_S_RequestJoinGame, answer);
}

}  // namespace tidehall::practice
