/*
 * Sets up the practice fish rooms from a table of venues and passes on the opening of each fish
 * table, which is how parts added through AddPart reach it. Rooms owns the list of rooms and tells
 * of tables of any kind, so both the relay and TableOf sort out the fish tables by their type.
 */
#include "practice/fish/fish_rooms.h"

#include "practice/room/rooms.h"

namespace tidehall::practice {
namespace {

struct Venue {
    const char* name;
    uint8_t level;
    uint32_t lowestMultiplier;
    uint32_t highestMultiplier;
};

// A level above 1 makes a VIP room.
constexpr Venue kVenues[] = {
    {"珊瑚浅湾", 1, 1, 100},    {"沉船海域", 1, 30, 1000},  {"深海秘境", 1, 100, 5000}, {"海底龙宫", 1, 1000, 9900},
    {"黄金海岸", 2, 100, 1000}, {"翡翠神殿", 5, 100, 5000}, {"紫晶宝窟", 7, 500, 9900}, {"至尊龙宫", 10, 1000, 9900},
};

constexpr int kRobots = 3;
// What a robot brings, in shots of the room's highest multiplier.
constexpr int64_t kRobotShots = 1500;

}  // namespace

FishRooms::FishRooms(Server& server, std::string_view serverTable) : m_server(server), m_chart(serverTable) {
    Rooms& rooms = server.Get<Rooms>();
    for (const Venue& venue : kVenues) {
        rooms.Add<FishTable>({.kind = ERoomStateIng::Fishing,
                              .name = venue.name,
                              .robots = kRobots,
                              .robotGold = kRobotShots * venue.level * venue.highestMultiplier,
                              .config = {.nLevelRoom = venue.level,
                                         .nLevelCannonMin = venue.lowestMultiplier,
                                         .nLevelCannonMax = venue.highestMultiplier}});
    }
    rooms.OnTableOpened.Add(this, [this](Table& table) {
        if (auto* fishTable = dynamic_cast<FishTable*>(&table)) m_onTableOpened(*fishTable);
    });
}

FishTable* FishRooms::TableOf(const Account& account) const {
    // The cast gives null both for no table and for a table of another kind.
    return dynamic_cast<FishTable*>(m_server.Get<Rooms>().TableOf(account));
}

}  // namespace tidehall::practice
