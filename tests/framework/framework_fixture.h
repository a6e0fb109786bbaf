// The game's scene with its canvas and layers, played through the real input queue.
#pragma once

#include <gmock/gmock.h>

#include "engine/ui_fixture.h"
#include "framework/windows/window_mgr.h"

namespace tidehall {

class FrameworkTest : public UiTest {
protected:
    FrameworkTest() {
        WindowMgr::LoadScene();
        canvas = WindowMgr::CanvasTrans();
        Pass();
    }

    Handle<Node> Put(std::string_view xml) {
        const auto tree = Templates::Instance().Parse(xml, "test");
        return tree ? &tree->Clone(*WindowMgr::GetUIParent(UIType::WindowUI)) : nullptr;
    }

    template <class T>
    Handle<T> Put(std::string_view xml) {
        return Put(xml)->GetComponentInChildren<T>();
    }

    // A callback that writes its name into `calls`.
    Callback<> Note(std::string name) {
        return {&listener, [this, name] { calls += name; }};
    }

    std::string calls;
};

}  // namespace tidehall
