// How the client is started, and the command line that says so.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/screen.h"

namespace CLI {
class App;
}

namespace tidehall {

// Which of the practice server's accounts plays.
enum class PracticeProfile { Veteran, New };

struct ClientOptions {
    // Empty for the practice server.
    std::string configFile;
    std::string dataFolder;
    int width = Screen::kDefaultWidth;
    int height = Screen::kDefaultHeight;
    PracticeProfile profile = PracticeProfile::Veteran;
    // With the practice server, offers the login by account and password too. Real servers have it in their file.
    bool accountLogin = false;
    // For the client's generator and the practice server's.
    uint64_t seed = 1;
    bool verbose = false;
    // The cameras and the canvas, without the game.
    bool bare = false;

    bool IsPractice() const { return configFile.empty(); }
    // "WxH". False, and nothing changes, unless that is a size a window can have.
    bool SetSize(std::string_view text);
};

constexpr int kBadUsageExitCode = 2;

// Adds the client's options to the program's own and reads them all. Gives an exit code if the program should stop,
// having printed the help or one line on what is wrong.
std::optional<int> ParseCommandLine(CLI::App& program, ClientOptions& options, int argc, char** argv);

// Under $XDG_DATA_HOME, one for practice and one for real servers. Empty if the user has no home.
std::string DefaultDataFolder(const ClientOptions& options);

}  // namespace tidehall
