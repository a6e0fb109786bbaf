/*
 * Opens, closes and times windows through WindowMgr and checks the handles, the list of open
 * windows and the callbacks that ran. A handle turns false once its window is gone, which is how
 * the tests tell a closed window from a hidden one. Callbacks belong to an owner, mostly the
 * fixture's listener, and ending that owner's life silences them. Tests that provoke log errors
 * set errorsExpected first.
 */
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/audio/audio_mgr.h"
#include "framework/framework_fixture.h"
#include "framework/windows/ui_message_box.h"
#include "framework/windows/ui_net_loading.h"
#include "framework/windows/ui_pop_up.h"
#include "framework/windows/ui_simple_msg.h"

namespace tidehall {
namespace {

using Windows = FrameworkTest;
constexpr const char* kWindow = UIResoucePath::UINetLoading;

// Opens a window at the moment its own node is destroyed, to disturb a CloseAll in progress.
struct Reopener : Component {
    void OnDestroy() override { WindowMgr::CreateUIByName(kWindow); }
};

TEST_F(Windows, GetIdsAndLayersAndOnlyOneIsShownAgain) {
    errorsExpected = true;
    EXPECT_FALSE(WindowMgr::CreateUIByName("Absent"));
    EXPECT_FALSE(WindowMgr::CreateUIByArchive("Scene")) << "it has no UIBase";
    EXPECT_EQ(log.Errors().size(), 2u);

    const auto first = WindowMgr::CreateUIByName(kWindow);
    // The two failed openings above have used up no id.
    EXPECT_EQ(first->GUID(), 1);
    EXPECT_EQ(first->GetNode().Parent()->Name(), "LoadingUI");
    EXPECT_EQ(first->GetNode().Size(), canvas->Size());
    first->SetActive(false);
    EXPECT_EQ(WindowMgr::CreateUIByName(kWindow), first);
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(WindowMgr::CreateUIByName(kWindow, false)->GUID(), 2);
    // Numbering starts over at 0 before it reaches INT64_MAX, so the increment cannot overflow.
    EXPECT_EQ(WindowMgr::NextGUID(INT64_MAX - 1), 0);

    const auto archived = WindowMgr::CreateUIByArchive("UI/UI3DDisplay");
    EXPECT_EQ(archived->GetNode().Parent()->Name(), "WindowUI");
    EXPECT_EQ(WindowMgr::CreateUIByArchive("UI/UI3DDisplay"), archived);
}

TEST_F(Windows, CloseRunsOnceEvenFromItsOwnCallback) {
    const auto window = WindowMgr::CreateUIByName(kWindow);
    // This callback runs first and closes the window again from inside Close. That must neither
    // repeat the round of callbacks nor cut it short, so a and b are each noted once, even after
    // CloseAll.
    window->OnCloseCall.Add(&listener, [&] { window->Close(); });
    window->OnCloseCall.Add(Note("a"));
    window->OnCloseCall.Add(Note("b"));
    window->Close();
    EXPECT_FALSE(WindowMgr::GetUIByName(kWindow));
    WindowMgr::CloseAll();
    EXPECT_EQ(calls, "ab");
    EXPECT_FALSE(window);
}

TEST_F(Windows, CloseAllLeavesNothingThatClosingWindowsReopen) {
    // Three attempts to reopen meet here: from a window closed before CloseAll, from the
    // destruction of an open one, and from a close callback that first calls CloseAll itself. None
    // may leave a window behind, yet the last line needs opening to work again afterwards.
    const auto closedEarlier = WindowMgr::CreateUIByName(kWindow, false);
    closedEarlier->GetNode().AddComponent<Reopener>();
    closedEarlier->Close();
    WindowMgr::CreateUIByName(kWindow, false)->GetNode().AddComponent<Reopener>();
    WindowMgr::CreateUIByName(kWindow, false)->OnCloseCall.Add(&listener, [] {
        WindowMgr::CloseAll();
        WindowMgr::CreateUIByName(kWindow, false);
    });
    WindowMgr::CloseAll();
    Pass();
    EXPECT_TRUE(WindowMgr::OpenWindows().empty());
    EXPECT_TRUE(WindowMgr::CreateUIByName(kWindow));
}

TEST_F(Windows, AWindowOfAnotherKindIsLoggedAndLeavesNoCopy) {
    errorsExpected = true;
    EXPECT_FALSE(WindowMgr::CreateUIByName<UIMessageBox>(UIResoucePath::UISimpleMsg));
    EXPECT_TRUE(WindowMgr::OpenWindows().empty());
    EXPECT_FALSE(canvas->Search("TextMsgShow"));
    const auto toast = WindowMgr::ShowSimpleMsg("floating");
    // The open toast has the name asked for but another type. It must be neither returned nor
    // closed, and each of the three typed requests logs one error.
    EXPECT_FALSE(WindowMgr::CreateUIByName<UIMessageBox>(UIResoucePath::UISimpleMsg));
    EXPECT_TRUE(WindowMgr::GetUIByName<UIMessageBox>(UIResoucePath::UISimpleMsg, [](auto&) { return true; }).empty());
    EXPECT_TRUE(toast);
    EXPECT_THAT(log.Errors(), testing::Each(testing::HasSubstr("UI/UISimpleMsg is no UIMessageBox")));
    EXPECT_EQ(log.Errors().size(), 3);
}

TEST_F(Windows, ALateOpeningEndsWithItsOpener) {
    Owner gone;
    WindowMgr::CreateUIByPathLater("UI/UINetLoading", {&gone, [&] { calls += "gone"; }});
    WindowMgr::CreateUIByPathLater("UI/UINetLoading", {&listener, [&](UIBase& window) { calls += window.UIPath(); }});
    // Neither opening has finished yet. The one whose owner ends here makes no window at all,
    // which the count of one confirms.
    gone.EndLife();
    EXPECT_EQ(calls, "");
    Pass();
    EXPECT_EQ(calls, "UI/UINetLoading");
    EXPECT_EQ(WindowMgr::OpenWindows().size(), 1u);
}

TEST_F(Windows, DialogsMakeTheirEntrances) {
    const auto popUp = Put(R"(<UIPopUp><Node name="MainPanel"/></UIPopUp>)")->Child(0);
    const auto jumper = Put(R"(<UIJumpDown><Node name="MainPanel" pos="120 -40"/></UIJumpDown>)")->Child(0);
    Pass();
    EXPECT_LT(popUp->LocalScale().x, 0.5f);
    EXPECT_GT(jumper->LocalPosition().y, 450);
    Pass(0.65);
    EXPECT_EQ(popUp->LocalScale(), Vec3(1));
    EXPECT_EQ(jumper->LocalPosition(), Vec3(120, -40, 0));
}

TEST_F(Windows, AKeyedBoxShowsOnceAndAnswersOnce) {
    const auto box = WindowMgr::ShowMessageBox("one", {.confirm = Note("yes"), .key = "k"});
    // The key finds the open box, so the second text and its confirm callback are dropped.
    EXPECT_EQ(WindowMgr::ShowMessageBox("two", {.confirm = Note("other"), .key = "k"}), box);
    Pass(0.4);
    EXPECT_EQ(Get<Text>("Context")->GetText(), "one");
    EXPECT_FALSE(canvas->Search("CancelButton")->IsActive());
    EXPECT_FALSE(canvas->Search("Toggle_NotShow")->IsActive());
    Tap("SureButton");
    // The box is still on its way out at this second tap, and must not answer again.
    Tap("SureButton");
    EXPECT_EQ(calls, "yes");
    Pass(0.35);
    EXPECT_FALSE(box);
    EXPECT_NE(WindowMgr::ShowMessageBox("same"), WindowMgr::ShowMessageBox("same"));
}

TEST_F(Windows, AConfirmRunsBeforeTheBoxLeavesAndABoxItOpensUnderTheSameKeyIsShown) {
    Handle<UIMessageBox> second;
    const auto reopen = [&] {
        calls += AudioMgr::PlayingCount(AudioConfig::Close_button) ? "after the sound" : "before the sound";
        // The first box still exists here, but its key must already be free, or this call would
        // return the box that is leaving. When the first one finally goes, it must not take the
        // key from the second, as the last check shows.
        second = WindowMgr::ShowMessageBox("two", {.key = "k"});
    };
    const auto first = WindowMgr::ShowMessageBox("one", {.confirm = {&listener, reopen}, .key = "k"});
    Pass(0.4);
    Tap("SureButton");
    EXPECT_EQ(calls, "before the sound");
    EXPECT_EQ(AudioMgr::PlayingCount(AudioConfig::Close_button), 1);
    EXPECT_TRUE(second && second != first);
    Pass(0.35);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    EXPECT_EQ(WindowMgr::ShowMessageBox("three", {.key = "k"}), second);
}

TEST_F(Windows, ABoxPassesOnItsToggleAndSurvivesACancelThatClosesEverything) {
    // Here cancel is CloseAll itself, which destroys the box while the box is still handling the
    // tap.
    const auto box =
        WindowMgr::ShowMessageBox("text", {.cancel = {&listener, WindowMgr::CloseAll},
                                           .toggleSetter = {&listener, [&](bool on) { calls += on ? "on" : "off"; }}});
    Pass(0.4);
    Tap("Toggle_NotShow");
    Tap("Toggle_NotShow");
    Tap("CancelButton");
    EXPECT_EQ(calls, "onoff");
    EXPECT_FALSE(box);
}

TEST_F(Windows, ToastsAreCountedByTextAndGoByThemselves) {
    // The second argument limits how many toasts with the same text may be open. The second a is
    // refused, b is counted apart, and a call without a limit gets through.
    EXPECT_TRUE(WindowMgr::ShowSimpleMsg("a", 1));
    EXPECT_FALSE(WindowMgr::ShowSimpleMsg("a", 1));
    EXPECT_TRUE(WindowMgr::ShowSimpleMsg("b", 1));
    EXPECT_TRUE(WindowMgr::ShowSimpleMsg("a"));
    Pass(1.9);
    EXPECT_EQ(WindowMgr::OpenWindows().size(), 3u);
    Pass(0.2);
    EXPECT_TRUE(WindowMgr::OpenWindows().empty());
}

TEST_F(Windows, TheOverlayBlocksAndOnlyItsLastWaitTimesOut) {
    UINetLoading::StartLoading(3, Note("a"));
    Pass(0.9);
    EXPECT_TRUE(EventSystem::Instance().IsOverUI({5, 5}));
    EXPECT_FALSE(canvas->Search("loadingAnim")->IsActive());
    // This wait replaces the first, whose 3 s pass without a call. It ends 10 s from here, so b is
    // missing after 9.9 s and there after 10.1 s. The animation's delay of about 1 s still counts
    // from the first start.
    UINetLoading::StartLoading(10, Note("b"));
    Pass(0.2);
    EXPECT_TRUE(canvas->Search("loadingAnim")->IsActive());
    Pass(9.7);
    EXPECT_EQ(calls, "");
    Pass(0.2);
    EXPECT_EQ(calls, "b");
    EXPECT_FALSE(EventSystem::Instance().IsOverUI({5, 5}));

    UINetLoading::StartLoading(1, Note("answered"));
    UINetLoading::EndLoading();
    Pass(2);
    WindowMgr::CloseAll();
    UINetLoading::StartLoading(0, Note("unlimited"));
    Pass(2);
    EXPECT_TRUE(UINetLoading::IsLoading());
    // With its owner gone the callback stays silent, but the timeout still has to lift the
    // overlay.
    UINetLoading::StartLoading(1, Note("ownerless"));
    listener.EndLife();
    Pass(2);
    EXPECT_FALSE(UINetLoading::IsLoading());
    EXPECT_EQ(calls, "b");
}

}  // namespace
}  // namespace tidehall
