// For scripts/test-window: a real window with one button near its top left corner. A click on the button and then a
// release of Back end the program with success. It prints its size whenever that changes, and what it heard.
#include <fmt/core.h>

#include "base/clock.h"
#include "engine/input/input.h"
#include "engine/platform/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"

int main() {
    using namespace tidehall;
    constexpr double kPatience = 30;
    constexpr std::string_view kScene = R"(
        <Node><Camera/><Canvas><Button style="primary" text="确定" anchor="top-left" pos="200 -100"/></Canvas></Node>)";

    Engine engine;
    if (!engine.OpenWindow("Tidehall probe")) return EXIT_FAILURE;
    Screen& screen = Screen::Instance();
    const auto say = [](std::string_view what) {
        fmt::print("{}\n", what);
        std::fflush(stdout);
    };
    screen.OnResize.Add(&screen, [&] { say(fmt::format("{}x{}", screen.Width(), screen.Height())); });
    Node& scene = Templates::Instance().Parse(kScene, "probe")->Clone(Scene::Instance().Root());
    bool clicked = false, released = false;
    scene.GetComponentInChildren<Button>()->onClick.Add(&scene, [&] {
        clicked = true;
        say("clicked");
    });

    const Input& input = Input::Instance();
    const double deadline = Clock::Current().Monotonic() + kPatience;
    while (!(clicked && released) && Clock::Current().Monotonic() < deadline) {
        engine.Frame();
        if (input.WasPressed(Key::Back)) say("back pressed");
        if (input.WasReleased(Key::Back)) {
            released = true;
            say("back released");
        }
        engine.WaitForNextFrame();
    }
    return clicked && released ? EXIT_SUCCESS : EXIT_FAILURE;
}
