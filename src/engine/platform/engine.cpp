/*
 * Builds the singletons, opens windows and runs the frame. A visible frame reads window events,
 * updates the scene, draws, presents and ends the scene's frame; with no visible window only the
 * two scene steps run.
 */
#include "engine/platform/engine.h"

#include <thread>

#include "base/clock.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/desktop_window.h"
#include "engine/platform/http.h"
#include "engine/render/gles_backend.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/scene.h"

namespace tidehall {

Engine::Engine(int width, int height) {
    Screen::Instance().Resize(width, height);
    // Called for its effect: Input joins OnFrameBegin before Http::Poll does, so HTTP callbacks
    // see this frame's input.
    Input::Instance();
    Http& http = Http::Instance();
    Scene::Instance().OnFrameBegin.Add(&http, &Http::Poll);
}

// The window goes last, as a member: the backend needs its context.
Engine::~Engine() {
    Scene::Instance().Clear();
    DestroySingletions();
}

bool Engine::OpenWindow(const std::string& title) {
    const Screen& screen = Screen::Instance();
    m_visible = UseWindow(DesktopWindow::Open(DesktopWindow::Kind::Visible, title, screen.Width(), screen.Height()));
    if (m_visible) Audio::Instance().OpenDevice();
    return m_visible;
}

bool Engine::OpenOffscreen() {
    const Screen& screen = Screen::Instance();
    return m_window ||
           UseWindow(DesktopWindow::Open(DesktopWindow::Kind::Offscreen, "", screen.Width(), screen.Height()));
}

bool Engine::UseWindow(std::unique_ptr<DesktopWindow> window) {
    if (!window) return false;
    m_window = std::move(window);
    // Comes after the window, whose opening made the context that the backend needs.
    SceneRenderer::Instance().SetBackend(std::make_unique<GlesBackend>());
    return true;
}

void Engine::Frame() {
    if (m_visible) m_window->PumpEvents();
    Scene::Instance().Update();
    if (m_visible) {
        SceneRenderer::Instance().Render();
        m_window->Present();
    }
    Scene::Instance().EndFrame();
}

void Engine::WaitForNextFrame() {
    // Counted from when the frame was due, so that oversleeping evens out; a slow frame is not made up for.
    const double now = Clock::Current().Monotonic();
    // At 60 frames a second, a frame due at 10.000 puts the next at 10.0167. At 10.005 this sleeps
    // 11.7 ms; at 10.050 the due time moves up to now and there is no sleep.
    m_nextFrame = std::max(m_nextFrame + 1.0 / Time::TargetFrameRate(), now);
    std::this_thread::sleep_for(std::chrono::duration<double>(m_nextFrame - now));
}

}  // namespace tidehall
