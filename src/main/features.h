// The list of features above the account and the hall: each has one line for its client and one for its practice side.
#pragma once

namespace tidehall {

namespace practice {
class Server;
}

// At each start of the client, with the scene loaded and before the splash opens.
void JoinClientFeatures();

// Once for each server. Its Accounts, Lobby, Purchases and Rooms are there already.
void JoinPracticeFeatures(practice::Server& server);

}  // namespace tidehall
