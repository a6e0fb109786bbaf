// For scripts/test-window: a real window with one button near its top left corner. A click on the button ends the
// program with success. It prints its size whenever that changes.
#include <fmt/core.h>

#include "base/clock.h"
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
    screen.OnResize.Add(&screen, [&] {
        fmt::print("{}x{}\n", screen.Width(), screen.Height());
        std::fflush(stdout);
    });
    Node& scene = Templates::Instance().Parse(kScene, "probe")->Clone(Scene::Instance().Root());
    bool clicked = false;
    scene.GetComponentInChildren<Button>()->onClick.Add(&scene, [&] { clicked = true; });

    const double deadline = Clock::Current().Monotonic() + kPatience;
    while (!clicked && Clock::Current().Monotonic() < deadline) {
        engine.Frame();
        engine.WaitForNextFrame();
    }
    return clicked ? EXIT_SUCCESS : EXIT_FAILURE;
}
