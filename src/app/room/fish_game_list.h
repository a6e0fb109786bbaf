// The fish servers, grouped into the classic and the VIP rooms that the hall offers.
#pragma once

#include <span>
#include <vector>

#include "base/singletion.h"
#include "net/protocol/records/server_list.h"

namespace tidehall {

struct RoomKey {
    int roomLv = 0;
    // Multipliers, not levels.
    int cannonMinLv = 0;
    int cannonMaxLv = 0;

    bool IsVip() const { return roomLv > 1; }
    bool operator==(const RoomKey&) const = default;
};

class FishGameList : public Singletion<FishGameList> {
public:
    void SetSeverData(std::span<const tagGameServer> servers);

    // By their lowest multiplier.
    const std::vector<RoomKey>& GetNormalRoom() const { return m_normalRooms; }
    // By their level.
    const std::vector<RoomKey>& GetVipRoom() const { return m_vipRooms; }

private:
    std::vector<RoomKey> m_normalRooms;
    std::vector<RoomKey> m_vipRooms;
};

}  // namespace tidehall
