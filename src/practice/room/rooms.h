// All practice rooms: it lists them to each player who logs on and answers the request to join. See table.h.
#pragma once

#include "net/protocol/game_kind.h"
#include "practice/room/room.h"

namespace tidehall {
struct CMD_GP_C_RequestJoinGame;
}

namespace tidehall::practice {

class Rooms : public Owner {
public:
    explicit Rooms(Server& server);

    // One more room server, whose tables are Game(setup, args...).
    template <class Game, class... Args>
    Room& Add(RoomSpec spec, Args... args) {
        return AddRoom(std::move(spec),
                       [=](const TableSetup& setup) { return std::make_unique<Game>(setup, args...); });
    }

    // In the order in which they were added.
    std::vector<Room*> OfKind(uint16_t kind) const;
    // Null while the account sits nowhere. For the game's own class: dynamic_cast it.
    Table* TableOf(const Account& account) const;

    // A table has been made and nobody sits at it yet: the moment for other features to add handlers to it.
    CallbackList<Table&> OnTableOpened;

private:
    Room& AddRoom(RoomSpec spec, Room::TableMaker makeTable);
    void SendLists(Session& session) const;
    void OnJoin(Session& session, Account& account, const CMD_GP_C_RequestJoinGame& request) const;

    Server& m_server;
    std::vector<std::unique_ptr<Room>> m_rooms;
};

}  // namespace tidehall::practice
