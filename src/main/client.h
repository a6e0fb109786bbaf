// The whole client, with the practice server unless the options name real ones. The program and the tests both run it.
#pragma once

#include <memory>

#include "engine/platform/engine.h"
#include "main/options.h"

namespace tidehall {

namespace practice {
class Server;
}

class Client {
public:
    explicit Client(ClientOptions options);
    ~Client();

    // Between the constructor and Start is the time to open a window.
    Engine& GetEngine() { return *m_engine; }
    // Null with real servers.
    practice::Server* PracticeServer() { return m_server.get(); }

    void Start();
    // Plays until a quit is requested.
    void Run();
    // As if the player had closed the game and started it again. The practice server stays up.
    void Restart();

private:
    void Stop();

    ClientOptions m_options;
    std::unique_ptr<practice::Server> m_server;
    std::unique_ptr<Engine> m_engine;
    bool m_playing = false;
};

}  // namespace tidehall
