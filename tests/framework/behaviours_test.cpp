// The behaviours that only templates carry.
#include "engine/assets/texture.h"
#include "engine/platform/engine.h"
#include "engine/platform/screen.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "framework/animation/animator_relays.h"
#include "framework/debug/gl_tool.h"
#include "framework/debug/show_fps.h"
#include "framework/display/ui_3d_display.h"
#include "framework/framework_fixture.h"
#include "framework/widgets/change_number.h"
#include "framework/widgets/size_watchers.h"
#include "framework/widgets/ui_number.h"

namespace tidehall {
namespace {

using Behaviours = FrameworkTest;

TEST_F(Behaviours, AnimationEventsCallOnceAndRestartEffects) {
    const Handle<Node> model = Put(R"(
        <Animator script="AnimatorCallBack AnimatorParticle">
          <clip name="swim" length="0.5" loop="true">
            <event time="0.1" call="AnimationCall2"/>
            <event time="0.2" call="PlayParticle 1"/>
            <event time="0.2" call="PlayParticle 2"/>
          </clip>
          <Node name="go0" active="false"/><Node name="go1" active="false"/>
        </Animator>)");
    model->GetComponent<AnimatorCallBack>()->SetActionCall2(Note("second"));
    // The clip loops more than twice in this time, so its first event fires at 0.1, 0.6 and 1.1
    // seconds. A single note shows that the callback is used up by its first call.
    Pass(1.2);
    EXPECT_EQ(calls, "second");
    EXPECT_FALSE(model->Find("go0")->IsActive());
    EXPECT_TRUE(model->Find("go1")->IsActive());
    model->SetActive(false);
    // IsActiveSelf is asked because a child of a hidden node is inactive in any case. Hiding the
    // model must switch the effect itself off, so that it does not reappear with the model.
    EXPECT_FALSE(model->Find("go1")->IsActiveSelf());
}

TEST_F(Behaviours, AClockKeepsItsGlowWhileItIsPutAway) {
    const auto widget = Put<ChangeNumber>(R"(
        <FadeGroup script="ChangeNumber">
          <UINumberX name="NumberText" font="Digits/gold"/><Node name="Box"/><Node name="BoxEffect" active="false"/>
        </FadeGroup>)");
    // The two numbers share one display, 5 * 100 + 7 = 507. The negative time after it is ignored
    // and leaves 507 standing.
    widget->UpdateTextOfTime(5, 7);
    widget->UpdateTextOfTime(-1, 0);
    EXPECT_EQ(Get<UINumBase>("NumberText")->Value(), 507);

    widget->SetShow(false);
    // The effect asked for while the clock is hidden stays inactive, and comes on once the clock
    // is shown again. The false does not switch it off.
    widget->showBoxEffect(false);
    Pass(0.3);
    EXPECT_EQ(widget->GetComponent<FadeGroup>()->Alpha(), 0);
    EXPECT_FALSE(canvas->Search("BoxEffect")->IsActive());
    widget->SetShow(true);
    EXPECT_TRUE(canvas->Search("BoxEffect")->IsActive());
}

TEST_F(Behaviours, SizeWatchersFollowTheirContent) {
    const auto view = Put<ScrollView>(R"(
        <Scroll size="200 100">
          <Node name="sheet" script="SizeToDragMode RectCallBack"><Node name="filling" size="200 300"/></Node>
        </Scroll>)");
    // One note is expected over both passes, so the watcher must not call on frames in which the
    // size stays the same.
    Get<RectCallBack>("sheet")->callBack = Note("resized");
    Pass(0.1);
    EXPECT_EQ(view->Direction(), Axes::Vertical);
    // The filling was as wide as the view and taller, which gave vertical scrolling. Now it is one
    // unit too wide and exactly as high, which is enough to change the direction.
    canvas->Search("filling")->SetSize({201, 100});
    Pass(0.1);
    EXPECT_EQ(view->Direction(), Axes::Horizontal);
    EXPECT_EQ(calls, "resized");
}

TEST_F(Behaviours, ATallScreenShrinksEffectsEnlargesBackgroundsAndKeepsTheWidth) {
    Screen::Instance().Resize(1024, 768);
    const Handle<Node> background = Put(R"(<Node script="UIScreenAdapt"/>)");
    // This canvas has a tree and camera of its own, as Put would have nested it in the game's
    // canvas.
    const Handle<Node> other = Make(R"(<Node><Camera/><Canvas script="UITest" match="1"/></Node>)")->Find("Canvas");
    const Handle<Node> effect = Put(R"(<Node script="Suit_UI" type="Effect" target="glow"><Node name="glow"/></Node>)");
    Pass();
    // The screen's shape is 1024 / 768 = 1.333, and the reference shape is about 1.779. Effects
    // shrink by the quotient, 0.7496, and backgrounds grow by its inverse, 1.334, so that they
    // still cover the taller screen.
    EXPECT_NEAR(effect->Find("glow")->LocalScale().x, 0.7496f, 0.001f);
    EXPECT_NEAR(background->LocalScale().y, 1.334f, 0.001f);
    EXPECT_NEAR(other->Size().x, Canvas::kReferenceSize.x, 0.01f);
}

TEST_F(Behaviours, DebugAidsSpinHideAndCountFrames) {
    const Handle<Node> spinner = Put(R"(<Node script="Rotate ShowFPS"/>)");
    // No frame has passed yet, so the node must hide itself as soon as it comes to life.
    EXPECT_FALSE(Put(R"(<Node script="ShowTool" awakeShow="false"/>)")->IsActive());
    Pass(0.5);
    // Half a second turns the node by 50 degrees, a speed of 100 degrees per second.
    EXPECT_NEAR(spinner->LocalEulerAngles().y, 50, 0.1f);
    Pass(3);
    EXPECT_NEAR(spinner->GetComponent<ShowFPS>()->Fps(), 1 / kFrame, 1);
}

TEST_F(Behaviours, DebugShapesTakeTheOldestColour) {
    Engine engine;
    // Reading pixels back needs a real renderer, which the offscreen engine provides without a
    // window.
    ASSERT_TRUE(engine.OpenOffscreen());
    const auto greenOfCircle = [&] {
        GLTool::DrawCircle({100, 100}, 40);
        Scene::Instance().OnLayout();
        const auto shot = Screen::Instance().Capture();
        Pass();
        // The sample lies on the rim, 40 to the right of the centre. Rows are stored from the top
        // while y counts from the bottom, hence the height minus 100, and the 1 at the end picks
        // the green byte.
        return shot->Pixels()[((shot->Height() - 100) * shot->Width() + 140) * Texture::kBytesPerPixel + 1];
    };
    // The pushed red waits behind the colour already there, which has full green. Popping removes
    // that older colour, so the next circle is red and its green is 0.
    GLTool::PushColor(Color::Rgb(0xFF0000));
    EXPECT_EQ(greenOfCircle(), 255);
    GLTool::PopColor();
    EXPECT_EQ(greenOfCircle(), 0);
}

TEST_F(Behaviours, AFilmedSceneShowsForItsTimeAndLeavesNothingBehind) {
    const int before = Root().ChildCount();
    UI3DDisplay::Show("Treasure");
    // The second call while the first is still showing adds no second scene: the root has one more
    // child, not two.
    UI3DDisplay::Show("Treasure");
    Pass(1);
    EXPECT_EQ(Root().ChildCount(), before + 1);
    EXPECT_TRUE(Get<Image>("UI3DDisplay/screen")->GetSprite());
    Pass(2.1);
    EXPECT_FALSE(WindowMgr::GetUIByName("UI3DDisplay"));
    // The window and the scene it filmed both have to go, or the root would keep a child after
    // every showing.
    EXPECT_EQ(Root().ChildCount(), before);
}

}  // namespace
}  // namespace tidehall
