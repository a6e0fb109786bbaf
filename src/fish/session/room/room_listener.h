// The base of the classes that handle a fish room's messages. Their handlers end with them.
#pragma once

#include "fish/session/room/fish_game_mgr.h"
#include "net/transport/net_packet_center.h"

namespace tidehall {

class RoomListener : public Owner {
protected:
    explicit RoomListener(FishGameMgr& room) : m_room(room) {}

    // These take a member function of the derived class.

    template <class T, class... Record>
    void On(CommandId main, CommandId sub, void (T::*handler)(const Record&...)) {
        Listen(static_cast<T*>(this), SocketType_Room, main, sub, handler);
    }

    // The message is ignored while there is no world.
    template <class T, class... Record>
    void OnInWorld(CommandId main, CommandId sub, void (T::*handler)(const Record&...)) {
        Listen(this, SocketType_Room, main, sub, [this, handler](const Record&... record) {
            if (m_room.CurGame()) (static_cast<T*>(this)->*handler)(record...);
        });
    }

    // For a message of the game that names a chair. It is ignored unless someone sits there.
    template <class T, class Record>
    void OnForSeat(CommandId sub, uint16_t Record::*chair, void (T::*handler)(FishPlayer&, const Record&)) {
        Listen(this, SocketType_Room, MDM_GF_GAME, sub, [this, chair, handler](const Record& record) {
            if (FishPlayer* player = m_room.GetPlayerByChairId(record.*chair)) {
                (static_cast<T*>(this)->*handler)(*player, record);
            }
        });
    }

    FishGameMgr& m_room;
};

}  // namespace tidehall
