/*
 * Owns the engine, the options and, in practice mode, the server, and drives engine and server
 * from one loop. Start loads the scene and, unless the options say bare, starts the game. Stop
 * ends the game and drops the engine, and Restart does both in turn with a new engine.
 */
#include "main/client.h"

#include <fmt/core.h>

#include <utility>

#include "base/random.h"
#include "engine/assets/assets.h"
#include "engine/platform/settings.h"
#include "main/game_wiring.h"
#include "practice/core/server.h"

namespace tidehall {

Client::Client(ClientOptions options)
    : m_options(std::move(options)), m_engine(std::make_unique<Engine>(m_options.width, m_options.height)) {
    if (!m_options.IsPractice()) return;
    m_server = std::make_unique<practice::Server>(m_options.seed);
    AddPracticeFeatures(*m_server, m_options);
}

Client::~Client() {
    Stop();
}

void Client::Start() {
    // Seeding on each start makes a restarted client begin the same random sequence again.
    Random::Shared().Seed(m_options.seed);
    if (const std::string& folder = m_options.dataFolder; !folder.empty()) {
        Assets::Instance().Open(Assets::DefaultFolder(),
                                fmt::format("{}/AssetBundles/{}", folder, Assets::kPlatformName));
        Settings::Instance().Open(folder + "/settings.json");
    }
    LoadScene(m_options);
    m_playing = !m_options.bare;
    if (m_playing) StartGame(m_options, m_server.get());
}

void Client::Run() {
    while (!Screen::Instance().IsQuitRequested()) {
        if (m_server) m_server->Poll();
        m_engine->Frame();
        m_engine->WaitForNextFrame();
    }
}

void Client::Restart() {
    // The size is read before Stop destroys the engine, so the new one opens with the current size
    // and not the one in the options.
    const int width = Screen::Instance().Width(), height = Screen::Instance().Height();
    Stop();
    m_engine = std::make_unique<Engine>(width, height);
    Start();
}

void Client::Stop() {
    // The exchange clears the flag while testing it, so a second Stop, as from the destructor,
    // does not end the game twice. The game has to end while the engine still exists.
    if (std::exchange(m_playing, false)) StopGame();
    m_engine.reset();
}

}  // namespace tidehall
