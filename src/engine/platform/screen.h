// The device as the game sees it: the size of its screen, and the small services that go with a window.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>

#include "base/callback.h"
#include "base/singletion.h"
#include "engine/scene/geometry.h"

namespace tidehall {

class Camera;
class Texture;

class Screen : public Singletion<Screen> {
public:
    static constexpr int kDefaultWidth = 1366;
    static constexpr int kDefaultHeight = 768;

    // In pixels.
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return {m_width, m_height}; }
    // For the window and for tests.
    void Resize(int width, int height);
    CallbackList<> OnResize;

    // The scene as it stands, drawn afresh by the given cameras or else by all. Blank under the null backend.
    std::shared_ptr<Texture> Capture(std::initializer_list<const Camera*> cameras = {}) const;

    // A desktop has nothing to shake, so this only tells whoever listens.
    void Vibrate() { OnVibrate(); }
    CallbackList<> OnVibrate;

    // The system's when there is a window, else one of our own.
    std::string Clipboard() const;
    void SetClipboard(const std::string& text);

    void SetKeepAwake(bool awake);

    // The frame loop ends after this frame.
    void RequestQuit() { m_quitRequested = true; }
    bool IsQuitRequested() const { return m_quitRequested; }

private:
    int m_width = kDefaultWidth;
    int m_height = kDefaultHeight;
    std::string m_clipboard;
    bool m_quitRequested = false;
};

}  // namespace tidehall
