// The frame loop. While it lives the scene and all singletions are its own, and it ends them in a safe order.
#pragma once

#include <memory>
#include <string>

#include "engine/platform/screen.h"

namespace tidehall {

class DesktopWindow;

class Engine {
public:
    // It starts with no window and the null backend.
    explicit Engine(int width = Screen::kDefaultWidth, int height = Screen::kDefaultHeight);
    ~Engine();

    // Shows a window and opens the sound device. Both calls log why they fail.
    [[nodiscard]] bool OpenWindow(const std::string& title);
    // Lets captures draw real pictures without a display. Does nothing once there is a window of either kind.
    [[nodiscard]] bool OpenOffscreen();

    // One frame. It is drawn only if there is a window to show it.
    void Frame();
    // Sleeps off what is left of the frame at the target frame rate. For the system's clock only.
    void WaitForNextFrame();

private:
    bool UseWindow(std::unique_ptr<DesktopWindow> window);

    std::unique_ptr<DesktopWindow> m_window;
    bool m_visible = false;
    double m_nextFrame = 0;
};

}  // namespace tidehall
