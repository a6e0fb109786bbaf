/*
 * Rebuilds the classic and VIP room lists from the fish servers' configs, dropping repeats and
 * sorting each list for the hall.
 */
#include "app/room/fish_game_list.h"

#include <algorithm>

#include "base/checked.h"

namespace tidehall {

void FishGameList::SetSeverData(std::span<const tagGameServer> servers) {
    m_normalRooms.clear();
    m_vipRooms.clear();
    for (const tagGameServer& server : servers) {
        const ServerCustomConfigInfo config = server.ServerConfig();
        const RoomKey key{config.nLevelRoom, Saturate<int>(config.nLevelCannonMin),
                          Saturate<int>(config.nLevelCannonMax)};
        std::vector<RoomKey>& rooms = key.IsVip() ? m_vipRooms : m_normalRooms;
        // Servers with equal level and multiplier range are one room to the player: two servers
        // with level 1 and range 1 to 100 give one entry.
        if (std::ranges::find(rooms, key) == rooms.end()) rooms.push_back(key);
    }
    std::ranges::stable_sort(m_normalRooms, {}, &RoomKey::cannonMinLv);
    std::ranges::stable_sort(m_vipRooms, {}, &RoomKey::roomLv);
}

}  // namespace tidehall
