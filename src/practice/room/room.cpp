/*
 * Takes a person from logon to a chair and away again, and passes game requests on to the right
 * table. A logon ties the session to an account; only then can it sit down, which opens the table
 * if its number is not in use yet. Standing up, changing table and a lost connection all go
 * through StandUp, which removes a table once no person is left. Who sits where is recorded only
 * in the tables, so the lookups search them each time.
 */
#include "practice/room/room.h"

#include "net/protocol/records/room.h"
#include "practice/account/accounts.h"
#include "practice/room/room_user.h"
#include "practice/room/rooms.h"

namespace tidehall::practice {
namespace {

constexpr int kGateways = 2;

void RefuseRequest(Session& session, const char* why) {
    session.Send(MDM_GR_USER, SUB_GR_REQUEST_FAILURE, CMD_GR_RequestFailure{.lErrorCode = 1, .szDescribeString = why});
}

}  // namespace

// The service takes its name from spec, not from roomSpec, which has been moved from by then. This
// relies on spec being declared before m_service.
Room::Room(Server& server, uint16_t serverId, RoomSpec roomSpec, TableMaker makeTable)
    : spec(std::move(roomSpec)),
      m_server(server),
      m_service(server.AddService(spec.name, kGateways)),
      m_serverId(serverId),
      m_makeTable(std::move(makeTable)) {
    m_service.On(this, MDM_GR_LOGON, SUB_GR_LOGON_MOBILE, &Room::OnLogon);
    m_service.On(this, MDM_GR_USER, SUB_GR_USER_SITDOWN, &Room::OnSitDown);
    m_service.On(this, MDM_GR_USER, SUB_GR_C_ChangeTable, &Room::OnChangeTable);
    m_service.On(this, MDM_GR_USER, SUB_GR_USER_STANDUP, &Room::StandUp);
    m_service.OnSessionEnded.Add(this, &Room::StandUp);
}

Table* Room::TableOf(const Account& account) const {
    for (const auto& [number, table] : m_tables) {
        if (table->FindPlayer(account.userId)) return table.get();
    }
    return nullptr;
}

Table* Room::TableOf(const Session& session) const {
    for (const auto& [number, table] : m_tables) {
        const Player* player = table->FindPlayer(session.userId);
        // The user id alone is not enough: after a second logon, the older connection still
        // carries the same id. Comparing the session keeps its late requests, or its end, from
        // touching the new connection's seat.
        if (player && player->session.Get() == &session) return table.get();
    }
    return nullptr;
}

// Takes the lowest table number with room. With table 0 full, table 1 to be avoided and no table
// 2, the answer is table 2 at firstChair. Nothing is reserved or opened here.
Room::Place Room::FreePlace(uint16_t avoid) const {
    for (uint16_t number = 0;; ++number) {
        if (number == avoid) continue;
        if (!m_tables.contains(number)) return {number, spec.firstChair};
        const uint16_t chair = m_tables.at(number)->FreeChair();
        if (chair != INVALID_CHAIR) return {number, chair};
    }
}

void Room::OnLogon(Session& session, const CMD_GR_LogonUserID& request) {
    const Account* account = m_server.Get<Accounts>().Find(request.dwUserID);
    // A robot's account is refused like a wrong password, so no person can log on as one.
    if (!account || account->isRobot || account->credential != request.szPassword.ToString()) {
        return session.Send(MDM_GR_LOGON, SUB_GR_LOGON_FAILURE,
                            CMD_GR_LogonFailure{.lErrorCode = 1, .szDescribeString = "账号或密码有误，无法进入房间"});
    }
    if (TableOf(session)) return;
    // A seat that an older connection still holds is given up.
    if (const Table* table = TableOf(*account)) StandUp(*table->FindPlayer(account->userId)->session);

    session.userId = account->userId;
    session.Send(MDM_GR_LOGON, SUB_GR_LOGON_SUCCESS, CMD_GR_LogonSuccess{});
    SendUser(session, *account, kStanding);
    session.Send(MDM_GR_LOGON, SUB_GR_LOGON_FINISH);
}

void Room::OnSitDown(Session& session, const CMD_GR_UserSitDown& request) {
    Account* account = m_server.Get<Accounts>().Find(session.userId);
    if (!account) return RefuseRequest(session, "请先登录房间");
    // Someone already seated gets no answer and stays put; another table is reached through
    // OnChangeTable.
    if (TableOf(*account)) return;
    const auto table = m_tables.find(request.wTableID);
    const bool isTaken = table != m_tables.end() && table->second->AtChair(request.wChairID);
    if (isTaken || request.wTableID >= MAX_TABLE || request.wChairID >= spec.chairs) {
        return RefuseRequest(session, "这个座位已经有人了");
    }
    SitDown(session, *account, {request.wTableID, request.wChairID});
}

void Room::OnChangeTable(Session& session) {
    const Table* table = TableOf(session);
    if (!table) {
        return session.Send(MDM_GR_USER, SUB_GR_S_ChangeTable, CMD_GR_S_ChangeTable{.arrcError = "您还没有入座"});
    }
    Account& account = table->FindPlayer(session.userId)->account;
    // Both the account and the new place are fetched before StandUp, which destroys the Player
    // and, if this was the last person, the table too. Neither `table` nor its player may be used
    // after that call.
    const Place place = FreePlace(table->Number());
    StandUp(session);
    SitDown(session, account, place);
    session.Send(MDM_GR_USER, SUB_GR_S_ChangeTable, CMD_GR_S_ChangeTable{});
}

void Room::SitDown(Session& session, Account& account, Place place) {
    if (m_tables.contains(place.table)) {
        m_tables.at(place.table)->Seat(account, place.chair, &session);
    } else {
        // The table must be in m_tables before Open: AddRobot finds idle robots by searching the
        // rooms' tables, and would otherwise take one already seated here for idle. Listeners come
        // before Open too, so their handlers are in place when the first player sits down.
        Table& table = *m_tables.emplace(place.table, m_makeTable({m_server, *this, place.table})).first->second;
        m_server.Get<Rooms>().OnTableOpened(table);
        table.Open(account, place.chair, session);
    }
    m_server.Get<Accounts>().Report(account, Deed::SitDown, 1, static_cast<int>(spec.config.nLevelCannonMin));
}

void Room::StandUp(Session& session) {
    Table* table = TableOf(session);
    if (!table) return;
    table->Unseat(*table->FindPlayer(session.userId));
    // Robots do not keep a table open. With the table go its remaining players and its handlers.
    if (!table->HasPeople()) m_tables.erase(table->Number());
}

void Room::Route(MessageKey key) {
    // Captures the key but no table, and looks up the sender's table on each request. The route
    // can thus serve any table of the room and outlive the one that asked for it; a request
    // without a matching table or handler is dropped.
    m_service.On(this, key.mainId, key.subId, [this, key](Session& session, ByteView payload) {
        Table* table = TableOf(session);
        if (!table || !table->m_handlers.contains(key)) return;
        table->m_handlers.at(key)(*table->FindPlayer(session.userId), payload);
    });
}

}  // namespace tidehall::practice
