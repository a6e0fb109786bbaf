/*
 * Opens an SDL window with an OpenGL ES 2 context and passes its events on. PumpEvents first
 * brings SDL's text input in line with Input, then hands each waiting event to Input or Screen,
 * and last gives Screen the window's size. SDL counts y from the top and Input from the bottom, so
 * points are flipped on the way in and the text box on the way out.
 */
#include "engine/platform/desktop_window.h"

#include <SDL.h>

#include "base/log.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"

namespace tidehall {
namespace {

constexpr int kSmallestWidth = 480;
constexpr int kSmallestHeight = 270;
constexpr int kMouseFinger = 0;

std::optional<Key> KeyFor(const SDL_Keysym& keysym) {
    // Other keys held with Ctrl fall through to the plain table, so Ctrl+Left is still Left.
    if (keysym.mod & KMOD_CTRL) {
        switch (keysym.sym) {
            case SDLK_a: return Key::SelectAll;
            case SDLK_c: return Key::Copy;
            case SDLK_x: return Key::Cut;
            case SDLK_v: return Key::Paste;
            default: break;
        }
    }
    switch (keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Enter;
        case SDLK_TAB: return Key::Tab;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        case SDLK_F11: return Key::F11;
        default: return std::nullopt;
    }
}

Vec2 MousePoint(int x, int y) {
    // The middle of the pixel: in a window 720 high, row 0 becomes 719.5 and row 719 becomes 0.5.
    return {x + 0.5f, Screen::Instance().Height() - y - 0.5f};
}

Vec2 TouchPoint(const SDL_TouchFingerEvent& touch) {
    // SDL gives touches as fractions of the window: 0.25 from the top of 720 pixels becomes 540
    // from the bottom.
    return Vec2(touch.x, 1 - touch.y) * Screen::Instance().Size();
}

int TouchFinger(const SDL_TouchFingerEvent& touch) {
    // The low 16 bits plus 1 give 1 to 65536, so a touch never takes the mouse's id.
    return kMouseFinger + 1 + static_cast<uint16_t>(touch.fingerId);
}

// With no display SDL falls back on a driver that shows nothing, where a player would wait for ever.
bool HasDisplay() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver named by the hint was asked for, so it passes even if it shows nothing; Offscreen
    // relies on this.
    return SDL_GetHint(SDL_HINT_VIDEODRIVER) || (driver != "offscreen" && driver != "dummy");
}

}  // namespace

std::unique_ptr<DesktopWindow> DesktopWindow::Open(Kind kind, const std::string& title, int width, int height) {
    const auto fail = [](std::string_view reason) {
        Log::Error("Cannot open a window: {}", reason);
        return nullptr;
    };
    if (kind == Kind::Offscreen) {
        // SDL picks its driver when video starts, so this comes first. The override priority also
        // beats the environment variable.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into a quit event, but Engine pumps events only for a
        // visible window.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Otherwise one touch would also arrive as a mouse press and make two fingers.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a press.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return fail(SDL_GetError());
    // Made as soon as video has started, so that each failure below cleans up through the
    // destructor, which accepts a missing window or context.
    std::unique_ptr<DesktopWindow> window(new DesktopWindow);
    if (!HasDisplay()) return fail("there is no display");

    // These shape the window as well as the context, so they must be set before either is created.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    window->m_window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE);
    if (window->m_window) window->m_context = SDL_GL_CreateContext(window->m_window);
    if (!window->m_context) return fail(SDL_GetError());

    SDL_SetWindowMinimumSize(window->m_window, kSmallestWidth, kSmallestHeight);
    // The game's target frame rate sets the pace, not the monitor's.
    SDL_GL_SetSwapInterval(0);
    return window;
}

DesktopWindow::~DesktopWindow() {
    if (m_context) SDL_GL_DeleteContext(m_context);
    if (m_window) SDL_DestroyWindow(m_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void DesktopWindow::PumpEvents() {
    FollowTextEntry();
    for (SDL_Event event; SDL_PollEvent(&event);) Dispatch(event);
    int width = 0, height = 0;
    SDL_GetWindowSize(m_window, &width, &height);
    // Set after the loop, so all events of one pump are converted with the same height.
    Screen::Instance().Resize(width, height);
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(m_window);
}

void DesktopWindow::Dispatch(const SDL_Event& event) {
    Input& input = Input::Instance();
    switch (event.type) {
        case SDL_QUIT: Screen::Instance().RequestQuit(); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            if (event.button.state == SDL_PRESSED) {
                input.PressFinger(MousePoint(event.button.x, event.button.y), kMouseFinger);
            } else {
                input.LiftFinger(MousePoint(event.button.x, event.button.y), kMouseFinger);
            }
            break;
        case SDL_MOUSEMOTION: input.MoveFinger(MousePoint(event.motion.x, event.motion.y), kMouseFinger); break;
        case SDL_MOUSEWHEEL: input.TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_FINGERDOWN: input.PressFinger(TouchPoint(event.tfinger), TouchFinger(event.tfinger)); break;
        case SDL_FINGERMOTION: input.MoveFinger(TouchPoint(event.tfinger), TouchFinger(event.tfinger)); break;
        case SDL_FINGERUP: input.LiftFinger(TouchPoint(event.tfinger), TouchFinger(event.tfinger)); break;
        case SDL_TEXTINPUT: input.TypeText(event.text.text); break;
        case SDL_TEXTEDITING: input.Compose(event.edit.text); break;
        case SDL_KEYDOWN:
            // Holding Escape gives one Back, while a held Backspace or arrow key keeps repeating.
            if (const auto key = KeyFor(event.key.keysym); key && !(key == Key::Back && event.key.repeat)) {
                input.PressKey(*key);
            }
            break;
        case SDL_KEYUP:
            if (const auto key = KeyFor(event.key.keysym)) input.ReleaseKey(*key);
            break;
        default: break;
    }
}

void DesktopWindow::FollowTextEntry() {
    const std::optional<Rect>& box = Input::Instance().TextEntry();
    if (box) {
        // SDL wants the top left corner. On a screen 720 high, a box from y 100 to 140 gets its
        // corner at 580 and a height of 40.
        const glm::ivec2 corner(box->min.x, Screen::Instance().Height() - box->max.y), size(box->Size());
        const SDL_Rect place{corner.x, corner.y, size.x, size.y};
        SDL_SetTextInputRect(&place);
    }
    // Acts only when SDL's state differs from what Input wants, not on every frame.
    if (box.has_value() != static_cast<bool>(SDL_IsTextInputActive())) (box ? SDL_StartTextInput : SDL_StopTextInput)();
}

}  // namespace tidehall
