/*
 * Drives buttons, tabs, sliders and text fields the way a user would, with fingers and keys at
 * screen positions, and checks which handlers run and what they report. Show builds a canvas from
 * markup, the helpers queue input and let frames pass, and callbacks collect their values in
 * vectors for comparison. Several tests cover nodes that are hidden or destroyed while a touch or
 * a handler is still at work on them.
 */
#include <gmock/gmock.h>

#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/press_listener.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui_fixture.h"

namespace tidehall {

// Gives the markup a handler that destroys the window at once, in the middle of whatever event
// called it.
class ClosingWindow : public Component {
    COMPONENT(ClosingWindow)

    void Close() { GetNode().DestroyNow(); }
};
DEFINE_COMPONENT(ClosingWindow, Component, Close)

namespace {

using testing::ElementsAre;

class Controls : public UiTest {
protected:
    void CountClicks() {
        EventSystem::Instance().OnButtonClick.Add(&listener,
                                                  [this](Button& b) { clicks.push_back(b.GetNode().Name()); });
    }

    void Type(const std::string& text) {
        Input::Instance().TypeText(text);
        Pass();
    }

    void Press(std::initializer_list<Key> keys) {
        for (const Key key : keys) Input::Instance().PressKey(key);
        // Keys may be spread over several frames, so this allows eight.
        Pass(0.2);
    }

    std::vector<std::string> clicks;
};

TEST_F(Controls, TheCanvasCoversAnyScreenAndButtonsFollow) {
    Show(R"(<Button name="corner" style="primary" anchor="top-right" pos="-100 -50"/>)");
    CountClicks();
    for (const Vec2& screen : {Vec2(1024, 768), Vec2(2520, 1080), Vec2(683, 384)}) {
        Screen::Instance().Resize(static_cast<int>(screen.x), static_cast<int>(screen.y));
        EXPECT_LT(glm::distance(ScreenRect(*canvas).max, screen), 0.1f);
        // The canvas never gets smaller than 1366 x 768 units on either axis; a screen of another
        // shape makes it larger on one.
        EXPECT_GE(std::min(canvas->Size().x - 1366, canvas->Size().y - 768), -0.01f);
        // The button's offset is in canvas units, so it has to be scaled to pixels before it is
        // taken from the screen's corner.
        Tap(screen - Vec2(100, 50) * canvas->GetComponent<Canvas>()->ScaleFactor());
    }
    EXPECT_EQ(clicks.size(), 3u);
}

TEST_F(Controls, OnlyControlsAndBlockingGraphicsTakeTouches) {
    // Each cover lies over the button and is paired with the node that should get a touch in the
    // button's middle. A disabled button still takes the touch, but one that is inactive or scaled
    // to nothing lets it through. The mask spans only 75 to 125, so its large child cannot be hit
    // in the middle.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Image mode="plain" size="300"/><Text text="饰" size="300"/>)", "under"},
        {R"(<Progress size="300"/>)", "under"},
        {R"(<Image name="top" size="300" blocking="true"/>)", "top"},
        {R"(<Button name="top" size="300" interactable="false"/>)", "top"},
        {R"(<Button size="300" active="false"/>)", "under"},
        {R"(<Button size="300" scale="0"/>)", "under"},
        {R"(<Mask size="50" pos="100 0"><Button size="400"/></Mask>)", "under"},
        {R"(<FadeGroup touchable="false"><Button size="300"/></FadeGroup>)", "under"},
        {R"(<Dialog close="" scale="0"/>)", "Backdrop"},
    };
    for (const auto& [cover, expected] : cases) {
        Show(R"(<Button name="under" size="100"/>)" + cover);
        EXPECT_EQ(EventSystem::Instance().HitTest(At("under"))->Name(), expected) << cover;
        // Removes the whole tree, or the old controls would cover those of the next case.
        canvas->Parent()->DestroyNow();
    }
}

TEST_F(Controls, AClickNeedsOneFingerDownAndUpOnALiveButton) {
    Show(R"(<Button name="ok" size="200 80"/>)");
    CountClicks();
    const Handle<Button> ok = Get<Button>("ok");
    const Vec2 middle = At("ok"), away(5, 5);

    Down(middle);
    EXPECT_LT(ok->GetNode().LocalScale().x, 1);
    Up(away);
    // What counts is where the finger went down: pressed on the button and lifted elsewhere it is
    // over the UI, and the other way round it is not.
    EXPECT_TRUE(EventSystem::Instance().IsFingerOverUI(0));
    EXPECT_EQ(ok->GetNode().LocalScale().x, 1);
    Down(away);
    Up(middle);
    EXPECT_FALSE(EventSystem::Instance().IsFingerOverUI(0));
    ok->SetInteractable(false);
    Tap(middle);
    EXPECT_TRUE(clicks.empty());

    ok->SetInteractable(true);
    // Two fingers on one button must not give two clicks.
    Down(middle, 0);
    Down(middle, 1);
    Up(middle, 1);
    Up(middle, 0);
    EXPECT_EQ(clicks.size(), 1u);
    // The shrinking must not pull the edge out from under the finger.
    Tap(middle + Vec2(99, 0));
    EXPECT_EQ(clicks.size(), 2u);
}

TEST_F(Controls, AWindowMayDestroyItselfFromAnyOfItsHandlers) {
    // In each case a handler destroys the window that holds the control. The code that called it
    // must then not touch the control again, nor the dialog or group around it.
    for (const std::string control : {
             R"(<Button name="it" click="Close"/>)",
             R"(<Button name="it" script="PressListener" press="Close"/>)",
             R"(<Tabs change="Close"><Tab on="true" change="Close"/><Tab name="it" select="Close"/></Tabs>)",
             R"(<Tabs><Tab name="it" on="true" click="Close"/></Tabs>)",
             R"(<Slider name="it" change="Close"/>)",
             R"(<Input name="it" change="Close" endEdit="Close"/>)",
         }) {
        Show(R"(<Node script="ClosingWindow"><Dialog title="提示">)" + control + "</Dialog></Node>");
        Drag(At("it"), {30, 0});
        // Reaches the text field if the drag has focused it, and must do no harm where the control
        // is already gone.
        Type("a");
        EXPECT_EQ(canvas->ChildCount(), 0) << control;
        // Text entry must end along with the field that asked for it.
        EXPECT_FALSE(Input::Instance().TextEntry());
        canvas->Parent()->DestroyNow();
    }
}

TEST_F(Controls, APressIsReportedDownHeldAndUpEvenWhenTheNodeHides) {
    Show(R"(<Button name="fire"/>)");
    std::vector<PressState> states;
    PressListener::On(*canvas->Find("fire")).onPress.Add(&listener, [&](PressState s) { states.push_back(s); });
    Down(At("fire"));
    Pass();
    canvas->Find("fire")->SetActive(false);
    // The node is hidden but the finger is still down. Its release must be reported, or the
    // receiver would go on treating the control as held.
    Up(At("fire"));
    EXPECT_THAT(states, ElementsAre(PressState::Down, PressState::Held, PressState::Held, PressState::Up));
}

TEST_F(Controls, TabsKeepExactlyOneOn) {
    Show(R"(<Tabs><Tab name="a" on="true"/><Tab name="b"/></Tabs><CheckBox name="box" pos="0 200"/>)");
    std::vector<int> changes;
    Get<ToggleGroup>("Tabs")->onChanged.Add(&listener, [&](int index) { changes.push_back(index); });
    // The first tap hits the tab that is already on and the third repeats the second, so neither
    // is a change. The box belongs to no group and toggles by itself.
    for (const char* name : {"a", "b", "b", "box"}) Tap(name);
    EXPECT_FALSE(canvas->Search("a/On")->IsActive());
    EXPECT_TRUE(Get<Toggle>("box")->IsOn());
    // Switches the tabs without a report, which is why 1 remains the only change.
    Get<ToggleGroup>("Tabs")->SelectSilently(0);
    EXPECT_FALSE(Get<Toggle>("b")->IsOn());
    EXPECT_THAT(changes, ElementsAre(1));
}

TEST_F(Controls, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"(<Slider name="s" min="10" max="20" wholeNumbers="true"/>)");
    const Handle<Slider> slider = Get<Slider>("s");
    Tap("s");
    // A tap in the middle of 10 to 20 gives 15. The drag below goes far past the end and stops at
    // 20.
    EXPECT_EQ(slider->Value(), 15);
    Drag(At("s/Knob"), {600, 90});
    EXPECT_EQ(slider->Value(), 20);
    // Five out of a total of zero has to give an empty bar, not a division by zero.
    slider->SetProgress(5, 0);
    EXPECT_EQ(slider->Fraction(), 0);
}

TEST_F(Controls, AFieldEditsByCharacterAndReportsOnlyRealChanges) {
    Show(R"(<Input name="field" limit="4" placeholder="请输入"/>)");
    const Handle<InputField> field = Get<InputField>("field");
    std::vector<std::string> changes, ends;
    field->onValueChanged.Add(&listener, [&](const std::string& text) { changes.push_back(text); });
    field->onEndEdit.Add(&listener, [&](const std::string& text) { ends.push_back(text); });

    // The field has no focus yet, so this must leave no trace.
    Type("x");
    Tap("field");
    Input::Instance().Compose("ni");
    Pass();
    // Text being composed is shown but not reported as a change.
    EXPECT_EQ(Get<Text>("Value")->GetText(), "ni");
    Input::Instance().Compose("");
    Type("你好");
    Screen::Instance().SetClipboard("a\nbcd");
    // The caret stands between the two characters. Pasting drops the line break and keeps only a
    // and b, since the limit of 4 counts characters, not bytes.
    Press({Key::Left, Key::Paste});
    // The field is full, so this adds nothing.
    Type("满");
    // Removes b, goes to the start, where Backspace has nothing to remove, and then deletes the
    // first character.
    Press({Key::Backspace, Key::Home, Key::Backspace, Key::Delete});
    // Sets the text it already has, so no change is reported.
    field->SetText("a好");
    // A tap outside ends the editing, and the letter typed afterwards goes nowhere.
    Tap(Vec2(5, 5));
    Type("y");
    EXPECT_THAT(changes, ElementsAre("你好", "你ab好", "你a好", "a好"));
    EXPECT_THAT(ends, ElementsAre("a好"));
}

TEST_F(Controls, FieldsFilterMaskAndShareTheKeyboard) {
    Show(R"(<Input name="pin" digits="true" password="true"/><Input name="note" style="sheet" pos="0 200"/>)");
    Tap("pin");
    Type("1a2");
    Press({Key::Copy});
    // The letter was filtered out, and each of the two digits shows as a dot. Copying from a
    // password field leaves the clipboard empty.
    EXPECT_EQ(Get<Text>("pin/Value")->GetText(), "••");
    EXPECT_EQ(Screen::Instance().Clipboard(), "");

    // Takes the keyboard from the first field, which has to keep its 12 while the lines below are
    // typed.
    Get<InputField>("note")->Focus();
    for (int line = 0; line < 9; ++line) {
        Type("行");
        Press({Key::Enter});
    }
    EXPECT_EQ(Get<InputField>("pin")->GetText(), "12");
    // Nine lines, each ended by Enter, leave an empty tenth with the caret on it. The view must
    // have scrolled to keep the caret visible.
    EXPECT_EQ(Get<Text>("note/Value")->Laid().LineCount(), 10);
    EXPECT_TRUE(ScreenRect(*canvas->Search("note/View")).Contains(At("note/Caret")));
}

}  // namespace
}  // namespace tidehall
