// Brings a fresh world and its seats to the state of play that the room reports on arrival.
#pragma once

namespace tidehall {

class FishGame;
class FishGameMgr;
class RoomConfig;
struct CMD_S_GameStatus;

void RestoreFish(const CMD_S_GameStatus& status, const RoomConfig& config, FishGame& world);
void RestoreSeats(const CMD_S_GameStatus& status, FishGameMgr& room);

}  // namespace tidehall
