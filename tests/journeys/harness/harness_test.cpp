/*
 * Tests the journey tools themselves: clicking, typing, scrolling, stepping time, restarting,
 * watching the log and running scripts. Small scenes are written as XML and placed on the canvas,
 * so no game window is involved. A step that cannot be done throws StepFailure, and the tests
 * check its text, since that is what tells the reader of a failed journey what went wrong.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "base/clock.h"
#include "base/log.h"
#include "engine/platform/http.h"
#include "engine/platform/settings.h"
#include "engine/scene/frame_time.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "harness/script.h"
#include "journeys/journey.h"
#include "practice/core/server.h"

namespace tidehall {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

class BareScene : public Journey {
protected:
    // Set in the constructor, so that both values are in place before a test body takes its first
    // step.
    BareScene() {
        options.bare = true;
        patience = 5;
    }

    void Show(std::string_view xml) {
        Node& canvas = Find("Canvas");
        Templates::Instance().Parse(xml, "test")->Clone(canvas);
    }

    // Gives an empty string when the script succeeds, otherwise what it printed. Both outputs
    // share one stream, so the message is found whichever it went to.
    std::string FailureOf(const std::string& steps) {
        std::istringstream script(steps);
        std::ostringstream output;
        return RunScript(*this, script, output, output) ? "" : output.str();
    }

    Owner owner;
};

TEST_F(BareScene, AClickGoesThroughHitTestingAndNamesWhatIsInTheWay) {
    // The backdrop comes after the button and so lies over it. The failed click must name the
    // backdrop and the button's label.
    Show(R"(<Node name="W"><Button name="ok" style="primary" text="确定"/><Backdrop name="cover"/></Node>)");
    int clicks = 0;
    Find<Button>("W/ok").onClick.Add(&owner, [&] { ++clicks; });
    EXPECT_THAT([&] { Click("W/ok"); }, ThrowsMessage<StepFailure>(AllOf(HasSubstr("W/cover"), HasSubstr("\"确定\""))));

    Find("cover").DestroyNow();
    Click("W/确定");
    // The blocked click must not have got through: only the one by label counts.
    EXPECT_EQ(clicks, 1);
    Find<Button>("ok").SetInteractable(false);
    EXPECT_THAT([&] { Click("ok"); }, ThrowsMessage<StepFailure>(HasSubstr("ok is disabled")));
}

TEST_F(BareScene, ScrollsToWhatItClicksAndSeesOnlyWhatShows) {
    Show(R"(<Scroll size="300 200"><Column anchor="top" align="top">
              <Repeat count="12"><Button name="row" style="primary" text="第{i}行"/></Repeat>
            </Column></Scroll>)");
    See("第0行");
    EXPECT_FALSE(Sees("第9行"));
    // The last rows lie outside the 200 high view, so the click has to scroll first; that pushes
    // row 0 out of sight.
    Click("row#9");
    EXPECT_TRUE(Sees("第9行"));
    EXPECT_FALSE(Sees("第0行"));
}

TEST_F(BareScene, TypingReplacesTheText) {
    Show(R"(<Input name="field" text="旧的"/>)");
    Type("field", "你好 a");
    EXPECT_EQ(TextOf("field"), "你好 a");
}

TEST_F(BareScene, TimeStepsAtTheFrameRateAndStandsStillForARequest) {
    Start();
    Time::SetTargetFrameRate(40);
    Pass(10);
    // Ten seconds at 40 frames each make exactly 400, with no drift from real time.
    EXPECT_EQ(Time::Frame(), 400);

    const auto now = [] { return Clock::Current().Monotonic(); };
    double answeredAt = 0;
    Http::Instance().Get(Server().Web().Url("/nothing"), {&owner, [&] { answeredAt = now(); }});
    Step();
    // The answer arrives within that single step, at the very time the clock still shows, however
    // long the request really took.
    EXPECT_EQ(answeredAt, now());
}

TEST_F(BareScene, ARestartKeepsOnlyTheDataFolder) {
    Show(R"(<Node name="W"/>)");
    Settings::Instance().SetInt("kept", 7);
    Restart();
    EXPECT_FALSE(Has("W"));
    EXPECT_EQ(Settings::Instance().GetInt("kept"), 7);
}

TEST_F(BareScene, OnlyAnUnexpectedErrorFails) {
    AllowError("foreseen");
    // Part of the text is enough for the allowance. An error that is not allowed fails at the next
    // Step, not where it is logged.
    Log::Error("a foreseen fault");
    Step();
    Log::Error("a surprise");
    EXPECT_THAT([&] { Step(); }, ThrowsMessage<StepFailure>(HasSubstr("a surprise")));
}

TEST_F(BareScene, AScriptStopsAtItsFirstBadStep) {
    // Comments and blank lines count towards the line number: the note is 1, the blank 2, pass 3
    // and the failing wait 4. The script ends there and never reaches fly.
    EXPECT_THAT(FailureOf("# note\n\npass 1  # wait\nwait Nothing\nfly"), HasSubstr("line 4: wait Nothing"));
    EXPECT_THAT(FailureOf("fly"), HasSubstr("no step fly"));
    EXPECT_THAT(FailureOf("touch 1 x"), HasSubstr("x is not a number"));
    EXPECT_THAT(FailureOf("open UI/Nothing"), HasSubstr("UI/Nothing"));
    EXPECT_EQ(FailureOf("wait Canvas\ntouch 5 5 0.5\nkey back\nresize 1024x768\ngone Nothing"), "");
}

}  // namespace
}  // namespace tidehall
