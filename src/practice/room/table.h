// The base of every practice game: one table with its players. It is made when a person sits down, and ends, with all
// its timers and handlers, when the last person has left.
//
//     class DiceTable : public Table {
//     public:
//         explicit DiceTable(const TableSetup& setup) : Table(setup) {
//             On(this, MDM_GF_GAME, SUB_C_BET, &DiceTable::OnBet);  // (Player&, const CMD_C_Bet&)
//         }
//
//     private:
//         void OnOpen() override { GetServer().After(this, kBettingTime, &DiceTable::Roll); }
//         void OnGameOption(Player& player) override { player.Send(MDM_GF_FRAME, SUB_GF_GAME_SCENE, Scene()); }
//     };
//
//     server.Get<Rooms>().Add<DiceTable>({.kind = kDice, .name = "骰子", .chairs = 100, .robots = 12});
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "net/protocol/commands.h"
#include "net/protocol/records/room_user.h"
#include "net/protocol/records/server_list.h"
#include "practice/account/account.h"
#include "practice/core/server.h"

namespace tidehall::practice {

class Room;

// A person or robot in a chair. A game's own state for the stay is player.State<T>().
class Player : public Owner, public StateBag<Player> {
public:
    Player(Account& account, uint16_t chair, Handle<Session> session)
        : account(account), chair(chair), session(std::move(session)) {}

    bool IsRobot() const { return account.isRobot; }
    // The content is a record, a ByteView or nothing. A robot hears nothing.
    void Send(CommandId main, CommandId sub, const auto&... content) const {
        if (session) session->Send(main, sub, content...);
    }

    Account& account;
    const uint16_t chair;
    const Handle<Session> session;
    // The client has sent its game option and been told the state of play.
    bool watching = false;
};

struct RoomSpec {
    uint16_t kind = 0;
    std::string name;
    int chairs = GAME_PLAYER;
    // So many are seated when a table opens, each with about this much gold.
    int robots = 0;
    int64_t robotGold = 2'000'000;
    // For the fish game: the room's level and range of multipliers.
    ServerCustomConfigInfo config{};
    // Where a person is seated, when it is free.
    uint16_t firstChair = 0;
};

struct TableSetup {
    Server& server;
    Room& room;
    uint16_t number;
};

class Table : public Owner {
public:
    explicit Table(const TableSetup& setup);
    virtual ~Table();

    Server& GetServer() const { return m_setup.server; }
    Random& Rng() const { return m_setup.server.Rng(); }
    const RoomSpec& Spec() const;
    uint16_t Number() const { return m_setup.number; }

    // In the order of their chairs.
    std::vector<Player*> Players() const;
    std::vector<Player*> Robots() const;
    // Null when there is none.
    Player* AtChair(int chair) const;
    Player* FindPlayer(uint32_t userId) const;

    // Both announce it to the people at the table. Null when no chair or no robot is free.
    Player* AddRobot();
    void RemoveRobot(Player& robot);

    // To everyone who is watching, or to all of those but one.
    void Broadcast(CommandId main, CommandId sub, const auto&... content) const {
        BroadcastExcept(nullptr, main, sub, content...);
    }
    void BroadcastExcept(const Player* except, CommandId main, CommandId sub, const auto&... content) const {
        for (const auto& [chair, player] : m_players) {
            if (player->watching && player.get() != except) player->Send(main, sub, content...);
        }
    }
    // Tells the table the player's gold as the ledger has it (3/101).
    void PushScore(const Player& player) const;

    // Handles a request of a player at this table. The handler takes a Player& and then a record, a ByteView or
    // nothing more. The owner may be the table or any helper of it; a key has one handler.
    template <class T, class F>
    void On(T* owner, CommandId main, CommandId sub, F handler) {
        SetHandler({main, sub}, {owner, DecodingHandler<Player&>(owner, std::move(handler))});
    }

    // For features that add to a game from outside (see Rooms::OnTableOpened). This one is raised just before
    // OnGameOption, so that what its listeners send comes ahead of the game's scene.
    CallbackList<Player&> OnWatch;
    CallbackList<Player&> OnLeave;

protected:
    // Once, when the robots and the first person are seated.
    virtual void OnOpen() {}
    // For people and robots alike. A player who stands up is still in the chair during the call.
    virtual void OnSitDown(Player&) {}
    virtual void OnStandUp(Player&) {}
    // The client's 100/1: answer with the state of play. It comes again when the client retries.
    virtual void OnGameOption(Player& player) = 0;

private:
    friend class Room;
    using Handler = Callback<Player&, ByteView>;

    void SetHandler(MessageKey key, Handler handler);
    void Open(Account& account, uint16_t chair, Session& session);
    // INVALID_CHAIR when the table is full.
    uint16_t FreeChair() const;
    Player& Seat(Account& account, uint16_t chair, Session* session);
    void Unseat(Player& player);
    bool HasPeople() const;

    TableSetup m_setup;
    std::map<uint16_t, std::unique_ptr<Player>> m_players;
    std::map<MessageKey, Handler> m_handlers;
};

}  // namespace tidehall::practice
