// One practice room server: logon, sitting down, standing up and changing table. The game itself is its Table.
#pragma once

#include <functional>

#include "practice/room/table.h"

namespace tidehall {
struct CMD_GR_LogonUserID;
struct CMD_GR_UserSitDown;
}  // namespace tidehall

namespace tidehall::practice {

class Room : public Owner {
public:
    using TableMaker = std::function<std::unique_ptr<Table>(const TableSetup&)>;

    struct Place {
        uint16_t table;
        uint16_t chair;
    };

    Room(Server& server, uint16_t serverId, RoomSpec spec, TableMaker makeTable);

    uint16_t ServerId() const { return m_serverId; }
    Service& GetService() const { return m_service; }
    // Null unless the account sits in this room.
    Table* TableOf(const Account& account) const;
    // A place for one more person, at any table but `avoid`.
    Place FreePlace(uint16_t avoid = INVALID_TABLE) const;

    // A test may change it; tables that open afterwards follow it.
    RoomSpec spec;

private:
    friend class Table;

    void OnLogon(Session& session, const CMD_GR_LogonUserID& request);
    void OnSitDown(Session& session, const CMD_GR_UserSitDown& request);
    void OnChangeTable(Session& session);
    void SitDown(Session& session, Account& account, Place place);
    void StandUp(Session& session);
    // Sends the requests with this key on to the table of whoever sent them.
    void Route(MessageKey key);
    Table* TableOf(const Session& session) const;

    Server& m_server;
    Service& m_service;
    uint16_t m_serverId;
    TableMaker m_makeTable;
    std::map<uint16_t, std::unique_ptr<Table>> m_tables;
};

}  // namespace tidehall::practice
