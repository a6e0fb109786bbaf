/*
 * Seats people and robots, tells the others at the table about them and keeps the handlers for
 * game requests. The Room opens a table with its first person, and Open fills in the robots before
 * the game's OnOpen runs. Seat and Unseat are the only places where m_players changes, and both
 * send the news and call the game's hooks. Requests arrive through the Room, which looks up the
 * handler that SetHandler stored.
 */
#include "practice/room/table.h"

#include <algorithm>

#include "practice/account/accounts.h"
#include "practice/room/room_user.h"
#include "practice/room/rooms.h"

namespace tidehall::practice {
namespace {

tagUserStatus Sitting(const Table& table, const Player& player) {
    return {.wTableID = table.Number(), .wChairID = player.chair, .cbUserStatus = US_SIT};
}

}  // namespace

Table::Table(const TableSetup& setup) : m_setup(setup) {
    On(this, MDM_GF_FRAME, SUB_GF_GAME_OPTION, [this](Player& player) {
        // Set before the listeners run, so that a broadcast from OnWatch or OnGameOption reaches
        // this player as well.
        player.watching = true;
        OnWatch(player);
        OnGameOption(player);
    });
}

Table::~Table() = default;

// Defined here because table.h only declares Room.
const RoomSpec& Table::Spec() const {
    return m_setup.room.spec;
}

std::vector<Player*> Table::Players() const {
    std::vector<Player*> players;
    for (const auto& [chair, player] : m_players) players.push_back(player.get());
    return players;
}

std::vector<Player*> Table::Robots() const {
    std::vector<Player*> robots = Players();
    std::erase_if(robots, [](const Player* player) { return !player->IsRobot(); });
    return robots;
}

Player* Table::AtChair(int chair) const {
    // Without the range check the cast would wrap: 65536 would find the player in chair 0.
    const auto found = std::in_range<uint16_t>(chair) ? m_players.find(static_cast<uint16_t>(chair)) : m_players.end();
    return found == m_players.end() ? nullptr : found->second.get();
}

Player* Table::FindPlayer(uint32_t userId) const {
    for (const auto& [chair, player] : m_players) {
        if (player->account.userId == userId) return player.get();
    }
    return nullptr;
}

Player* Table::AddRobot() {
    const Rooms& rooms = GetServer().Get<Rooms>();
    std::vector<Account*> idle = GetServer().Get<Accounts>().Robots();
    std::erase_if(idle, [&](const Account* robot) { return rooms.TableOf(*robot) != nullptr; });
    const uint16_t chair = FreeChair();
    if (idle.empty() || chair == INVALID_CHAIR) return nullptr;

    Account& robot = *Rng().Pick(idle);
    // Set anew at each seating, so earlier wins and losses do not carry over; 2'000'000 gives
    // about 1'000'000 to 3'000'000. It comes before Seat, which sends the gold to the others.
    robot.SetBalance(Asset::Gold,
                     static_cast<int64_t>(static_cast<double>(Spec().robotGold) * Rng().Range(0.5f, 1.5f)));
    return &Seat(robot, chair, nullptr);
}

void Table::RemoveRobot(Player& robot) {
    // A person has to leave through Room::StandUp, which also removes an empty table.
    if (robot.IsRobot()) Unseat(robot);
}

void Table::PushScore(const Player& player) const {
    const int64_t gold = player.account.Gold();
    Broadcast(MDM_GR_USER, SUB_GR_USER_SCORE,
              CMD_GR_UserScore{.dwUserID = player.account.userId, .UserScore = {.lScore = gold, .nGold = gold}});
}

void Table::SetHandler(MessageKey key, Handler handler) {
    m_handlers.insert_or_assign(key, std::move(handler));
    m_setup.room.Route(key);
}

// The client asks for the state of play only in a later poll, so the robots are all there by then.
void Table::Open(Account& account, uint16_t chair, Session& session) {
    Seat(account, chair, &session);
    // When chairs or idle robots run out, AddRobot returns null and the table opens with fewer.
    for (int i = 0; i < Spec().robots; ++i) AddRobot();
    OnOpen();
}

uint16_t Table::FreeChair() const {
    for (int chair = 0; chair < Spec().chairs; ++chair) {
        if (!AtChair(chair)) return static_cast<uint16_t>(chair);
    }
    return INVALID_CHAIR;
}

Player& Table::Seat(Account& account, uint16_t chair, Session* session) {
    // Taken before the newcomer is added, so that it holds only the others. The chair must be
    // free: the assignment below would destroy a player still in it.
    const std::vector<Player*> others = Players();
    Player& player = *(m_players[chair] = std::make_unique<Player>(account, chair, session));
    for (const Player* other : others) {
        if (other->session) SendUser(*other->session, account, Sitting(*this, player));
        if (session) SendUser(*session, other->account, Sitting(*this, *other));
    }
    if (session) SendStatus(*session, account, Sitting(*this, player));
    OnSitDown(player);
    return player;
}

void Table::Unseat(Player& player) {
    OnLeave(player);
    OnStandUp(player);
    // The player leaves the map here but lives on in `seat` until the end of the call, so
    // Players() no longer lists them while `player` can still be used. The caller must not use it
    // afterwards.
    const auto seat = m_players.extract(player.chair);
    for (const Player* other : Players()) {
        if (other->session) SendStatus(*other->session, player.account, kGone);
        if (player.session) SendStatus(*player.session, other->account, kGone);
    }
    if (player.session) SendStatus(*player.session, player.account, kStanding);
}

bool Table::HasPeople() const {
    // With 4 robots and one person, 4 < 5 holds; once the person has left, 4 < 4 does not.
    return Robots().size() < m_players.size();
}

}  // namespace tidehall::practice
