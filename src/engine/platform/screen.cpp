/*
 * Holds the screen's size and passes clipboard and screen saver requests to SDL, but only while
 * its video subsystem runs; without it the clipboard is a string kept here.
 */
#include "engine/platform/screen.h"

#include <SDL.h>

#include "engine/assets/texture.h"
#include "engine/render/scene_renderer.h"

namespace tidehall {
namespace {

bool HasVideo() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Screen::Resize(int width, int height) {
    if (width < 1 || height < 1 || (width == m_width && height == m_height)) return;
    m_width = width;
    m_height = height;
    // Comes after both fields are set, so that listeners read the new size; the test above spares
    // them repeats.
    OnResize();
}

std::shared_ptr<Texture> Screen::Capture(std::initializer_list<const Camera*> cameras) const {
    std::vector<const Camera*> present(cameras);
    std::erase(present, nullptr);
    const std::shared_ptr<Texture> picture = Texture::FromPixels(m_width, m_height);
    SceneRenderer::Instance().RenderInto(*picture, present);
    return picture;
}

std::string Screen::Clipboard() const {
    if (!HasVideo()) return m_clipboard;
    // SDL hands over a copy that the caller must free.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Screen::SetClipboard(const std::string& text) {
    m_clipboard = text;
    if (HasVideo()) SDL_SetClipboardText(text.c_str());
}

void Screen::SetKeepAwake(bool awake) {
    if (HasVideo()) (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

}  // namespace tidehall
