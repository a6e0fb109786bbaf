// Where the layers are joined into a game. Client makes these calls in the order in which they stand here.
#pragma once

#include <string>

#include "main/options.h"

namespace tidehall {

namespace practice {
class Server;
}

// One line on what is wrong with the file of --config, or an empty text.
std::string CheckConfigFile(const std::string& path);

// Once for each server, which outlives restarts of the client.
void AddPracticeFeatures(practice::Server& server, const ClientOptions& options);

// The cameras and the canvas. The assets and the stored settings are open by now.
void LoadScene(const ClientOptions& options);
// Left out in a bare start. With real servers there is no practice server.
void StartGame(const ClientOptions& options, practice::Server* practiceServer);
// Before the scene and the singletions go.
void StopGame();

}  // namespace tidehall
