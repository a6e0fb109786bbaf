// A fresh scene on a virtual clock, in which any logged error fails the test.
#pragma once

#include <gtest/gtest.h>

#include "base/clock.h"
#include "base/log_capture.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"

namespace tidehall {

class SceneTest : public testing::Test {
protected:
    static constexpr double kFrame = 0.025;

    void TearDown() override {
        // The nodes go first, while the singletons that they may use still exist.
        Scene::Instance().Clear();
        DestroySingletions();
        if (!errorsExpected) {
            // Read last, so errors logged during the teardown count too.
            EXPECT_EQ(log.Errors(), std::vector<std::string>());
        }
    }

    static Node& Root() { return Scene::Instance().Root(); }

    static Handle<Node> Make(std::string_view xml) {
        const auto tree = Templates::Instance().Parse(xml, "test");
        // A template that fails to parse gives a null handle. Otherwise the copy hangs under the
        // root and goes with the scene.
        return tree ? &tree->Clone(Root()) : nullptr;
    }

    void Pass(double seconds = kFrame) {
        // Rounds up to whole frames: 0.1 takes four and 0.03 takes two. The small margin keeps
        // rounding errors in the sum from adding a frame.
        for (double passed = 0; passed < seconds - 1e-6; passed += kFrame) {
            clock.Advance(kFrame);
            Scene::Instance().Step();
        }
    }

    VirtualClock clock;
    LogCapture log;
    bool errorsExpected = false;
};

}  // namespace tidehall
