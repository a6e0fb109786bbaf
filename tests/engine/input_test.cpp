/*
 * Queues touches, text and keys between frames and checks in which frame each one shows. Events
 * that would hide one another are spread over later frames, and the rest share a frame. The tests
 * therefore queue first, then call Pass for a single frame and read the state of that frame.
 */
#include "engine/input/input.h"

#include "engine/scene_fixture.h"

namespace tidehall {
namespace {

using InputQueue = SceneTest;

TEST_F(InputQueue, TwoTapsWithinOneFrameAreBothSeenWhereTheyHappened) {
    Input& input = Input::Instance();
    for (const float x : {10.f, 50.f}) {
        input.PressFinger({x, 0});
        input.MoveFinger({x + 1, 0});
        input.LiftFinger({x + 2, 0});
    }
    std::string seen;
    for (int frame = 0; frame < 5; ++frame) {
        Pass();
        // A finger that had only moved would add a bare 11 or 51, so the expected text also proves
        // that moves get no frame of their own.
        for (const Finger& finger : input.Fingers()) {
            seen += fmt::format("{}{}{} ", finger.down ? "down" : "", finger.up ? "up" : "", finger.position.x);
        }
    }
    EXPECT_EQ(seen, "down10 up12 down50 up52 ");
}

TEST_F(InputQueue, KeysAndTextKeepTheirOrderAndEachBackHasItsFrame) {
    Input& input = Input::Instance();
    input.Compose("ni");
    Pass();
    EXPECT_EQ(input.Composition(), "ni");

    input.TypeText("你");
    for (const Key key : {Key::Backspace, Key::Back, Key::Back}) input.PressKey(key);
    Pass();
    // The text, Backspace and the first Back share this frame. The second Back would be lost
    // beside the first, so it waits for the next.
    ASSERT_EQ(input.Keystrokes().size(), 3u);
    EXPECT_EQ(input.Keystrokes()[0].text, "你");
    EXPECT_EQ(input.Composition(), "");
    Pass();
    EXPECT_TRUE(input.WasPressed(Key::Back));
    Pass();
    EXPECT_FALSE(input.WasPressed(Key::Back));
}

TEST_F(InputQueue, AKeyIsReleasedInItsOwnFrameOrInThatOfItsPress) {
    Input& input = Input::Instance();
    const auto seen = [&] {
        Pass();
        // "down1" means pressed, not released, with one keystroke in the frame.
        return fmt::format("{}{}{}", input.WasPressed(Key::Back) ? "down" : "",
                           input.WasReleased(Key::Back) ? "up" : "", input.Keystrokes().size());
    };
    input.PressKey(Key::Back);
    EXPECT_EQ(seen(), "down1");
    EXPECT_EQ(seen(), "0");
    input.ReleaseKey(Key::Back);
    EXPECT_EQ(seen(), "up0");

    for (int twice = 0; twice < 2; ++twice) {
        input.PressKey(Key::Back);
        input.ReleaseKey(Key::Back);
    }
    // The queue now holds two full taps of Back and two releases of Enter with no press. The first
    // Enter release joins the second tap's frame, and the other needs a third frame.
    input.ReleaseKey(Key::Enter);
    input.ReleaseKey(Key::Enter);
    EXPECT_EQ(seen(), "downup1");
    EXPECT_EQ(seen(), "downup1");
    EXPECT_TRUE(input.WasReleased(Key::Enter));
    EXPECT_EQ(seen(), "0");
    EXPECT_TRUE(input.WasReleased(Key::Enter));
    EXPECT_EQ(seen(), "0");
    EXPECT_FALSE(input.WasReleased(Key::Enter));
}

}  // namespace
}  // namespace tidehall
