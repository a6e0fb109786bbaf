// The SDL window and its OpenGL ES context. It feeds Input and Screen: the mouse is a finger and Escape is Back.
#pragma once

#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace tidehall {

class DesktopWindow {
public:
    enum class Kind { Visible, Offscreen };

    // Null after logging why not.
    static std::unique_ptr<DesktopWindow> Open(Kind kind, const std::string& title, int width, int height);
    ~DesktopWindow();

    void PumpEvents();
    void Present();

private:
    DesktopWindow() = default;

    void Dispatch(const SDL_Event& event);
    void FollowTextEntry();

    SDL_Window* m_window = nullptr;
    void* m_context = nullptr;
};

}  // namespace tidehall
