// The fixture of the hostile server: a fish journey that can make the practice server send genuine messages.
// Nothing here waits for the client to act on them.
#pragma once

#include "journeys/fish/fish_journey.h"

namespace tidehall {

class HostileJourney : public FishJourney {
protected:
    // In a busy fish room, has the server send at least one well-formed message of each kind that the room handles,
    // about the fish and seats at hand. The server's own features send them where it has one; the test hooks send
    // the few that it never does.
    void ProvokeTheFishRoom();
    // On a room's new session, before its logon: the refusals of a sitting down, a change of table and a logon.
    void ProvokeTheRoomLogon();
    // Once logged in: what the hall's lasting handlers hear in every screen, and the answers to what its windows ask.
    void ProvokeTheHall();
    // At a betting game's table, after some rounds: bets, seats and the bank.
    void ProvokeTheTable(std::string_view game);

    // Takes a well-formed message that the server has no way to send in this screen.
    virtual void Learn(enSocketType /*socket*/, MessageKey /*key*/, ByteView /*payload*/) {}

private:
    // Fires a bullet of the room's smallest multiplier on the client's behalf, and reports it in a net over the fish.
    void Shoot(std::initializer_list<int32_t> fishIds);
    int Spawn(FishType kind);
    void Props();
    void Catches();
    void Rewards();
    void Unprompted();
    void HallWindows();
    void Guilds();
    template <class Record>
    void Learn(enSocketType socket, CommandId main, CommandId sub, const Record& record) {
        Learn(socket, {main, sub}, *ByteArray(record));
    }

    uint32_t m_bulletId = 900'000;
};

}  // namespace tidehall
