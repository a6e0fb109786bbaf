// A canvas under a camera, played through the same input queue as the real window.
#pragma once

#include "engine/input/input.h"
#include "engine/scene_fixture.h"
#include "engine/ui/canvas.h"

namespace tidehall {

class UiTest : public SceneTest {
protected:
    // Puts the elements on the canvas.
    void Show(const std::string& xml) {
        canvas =
            Make(R"(<Node><Camera/><Canvas name="canvas" pos="0 0 10">)" + xml + "</Canvas></Node>")->Find("canvas");
        Pass();
    }

    template <class T>
    Handle<T> Get(std::string_view path) const {
        return canvas->Search<T>(path);
    }

    Vec2 At(std::string_view path) const { return ScreenRect(*canvas->Search(path)).Center(); }

    void Down(Vec2 point, int finger = 0) {
        Input::Instance().PressFinger(point, finger);
        Pass();
    }

    void Up(Vec2 point, int finger = 0) {
        Input::Instance().LiftFinger(point, finger);
        Pass();
    }

    void Tap(Vec2 point) {
        Down(point);
        Up(point);
    }

    void Tap(std::string_view path) { Tap(At(path)); }

    // Rests for so long before lifting.
    void Drag(Vec2 from, Vec2 by, double rest = 0) {
        constexpr int kSteps = 8;
        Down(from);
        for (int step = 1; step <= kSteps; ++step) {
            Input::Instance().MoveFinger(from + by * (static_cast<float>(step) / kSteps));
            Pass();
        }
        Pass(rest);
        Up(from + by);
    }

    Handle<Node> canvas;
    Owner listener;
};

}  // namespace tidehall
