/*
 * Drives a list through its data calls and through fingers and wheel, then asks which item ended
 * up where. ShowList builds a view of 300 by 300 whose rows carry a CountingRow, and ItemAt finds
 * the item at a point by the same hit test the event system offers. As items are mostly numbered
 * by their index, an expected item follows from the offset and the row size.
 */
#include <numeric>

#include "engine/animation/tween.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/list_view.h"
#include "engine/ui_fixture.h"

namespace tidehall {

class CountingRow : public ListItem<int> {
    COMPONENT(CountingRow)

    void OnRenderer() override { ++drawings; }

    int drawings = 0;
};
DEFINE_COMPONENT(CountingRow, ListRow)

namespace {

std::vector<int> Numbers(int count, int first = 0) {
    std::vector<int> numbers(count);
    std::iota(numbers.begin(), numbers.end(), first);
    return numbers;
}

class Lists : public UiTest {
protected:
    // A zero in rowSize leaves that side to the list. The Button is there so that a tap on a row
    // can count as a click.
    void ShowList(const std::string& attributes, const std::string& rowSize = "0 100") {
        Show(R"(<List name="list" size="300" spacing="0" )" + attributes + R"(><ListRow size=")" + rowSize +
             R"(" script="CountingRow Button"/></List>)");
        list = Get<ListView>("list");
    }

    // The item under a point measured from the list's middle.
    int ItemAt(Vec2 point) const {
        // A hit on something that isn't a row gives -1; the point must still hit some node.
        const auto row = EventSystem::Instance().HitTest(At("list") + point)->GetComponent<CountingRow>();
        return row ? row->Item() : -1;
    }

    Handle<ListView> list;
};

TEST_F(Lists, AFewRowsCoverTheViewWhereverItStands) {
    ShowList("");
    list->SetItems(Numbers(10000));
    // Jumps both ways, between rows and to the very end, 10000 * 100 - 300 = 999700. At offset 49
    // and depth 152 the item is 201 / 100 = 2.
    for (const int offset : {0, 49, 51, 99, 151, 54321, 260, 999700}) {
        list->SetOffset({0, offset});
        Pass();
        for (const int depth : {2, 152, 298}) EXPECT_EQ(ItemAt({0, 150 - depth}), (offset + depth) / 100) << offset;
    }
    // A view of three rows can show parts of four, and five nodes serve all 10000 items.
    EXPECT_EQ(list->Content().ChildCount(), 5);

    // The old offset lies far past the end of two items, so the list has to come back to the top.
    list->SetItems(Numbers(2, 70));
    EXPECT_EQ(ItemAt({0, 100}), 70);
    EXPECT_EQ(ItemAt({0, -100}), -1);
}

TEST_F(Lists, GridsRunEitherWay) {
    ShowList(R"(perLine="0")", "100");
    list->SetItems(Numbers(50));
    list->ScrollToRow(7);
    EXPECT_EQ(ItemAt({100, 0}), 11);
    // Otherwise the first list would still lie under the points tested below.
    canvas->Parent()->DestroyNow();

    ShowList(R"(perLine="2" direction="horizontal")", "100 0");
    list->SetItems(Numbers(50));
    list->ScrollToRow(49, 0.5f);
    Pass(0.6);
    // Of 25 columns the last three show, 22 to 24; two cells share the height, so 49 is at the
    // lower right and 22 * 2 = 44 at the upper left.
    EXPECT_EQ(ItemAt({100, -75}), 49);
    EXPECT_EQ(ItemAt({-100, 75}), 44);
}

TEST_F(Lists, TakesCallsWhileHiddenAndRedrawsOnlyWhenForced) {
    ShowList(R"(active="false")");
    list->SetItems(Numbers(30));
    list->ScrollToRow(12);
    list->SetActive(true);
    EXPECT_EQ(ItemAt({0, 100}), 12);

    const auto row = list->RowAt<CountingRow>(13);
    // An unforced redraw leaves a row that already shows its item alone.
    list->Redraw(false);
    Pass();
    EXPECT_EQ(row->drawings, 1);
    list->Redraw();
    EXPECT_EQ(row->drawings, 2);
}

TEST_F(Lists, ADragCancelsTheClickCoastsAndSpringsBack) {
    ShowList("");
    list->SetItems(Numbers(20));
    int clicks = 0, pulls = 0;
    EventSystem::Instance().OnButtonClick.Add(&listener, [&] { ++clicks; });
    list->onPulledPastEnd.Add(&listener, [&] { ++pulls; });

    Drag(At("list"), {0, 40}, 0.5);
    Pass(1);
    EXPECT_NEAR(list->Offset().y, 40, 1);
    // Lifting without a rest keeps the speed: the finger alone would reach only about 180.
    Drag(At("list"), {0, 140});
    Pass(3);
    EXPECT_GT(list->Offset().y, 300);

    list->ScrollToEnd();
    // The end is 20 * 100 - 300 = 1700. The drag may pull past it, and the list then returns
    // exactly, reporting one pull.
    Drag(At("list"), {0, 140});
    EXPECT_GT(list->Offset().y, 1700);
    Pass(2);
    EXPECT_EQ(list->Offset().y, 1700);
    EXPECT_EQ(pulls, 1);
    EXPECT_EQ(clicks, 0);

    // So short a move still counts as a click.
    Drag(At("list"), {3, 3});
    EXPECT_EQ(clicks, 1);
    Input::Instance().TurnWheel({0, 100});
    Pass();
    EXPECT_EQ(list->Offset().y, 0);
}

TEST_F(Lists, ATweenOfTheContentMayOvershoot) {
    ShowList("");
    list->SetItems(Numbers(10));
    Pass();
    // The end is at 700, so a list that clamped its content would hold the tween back.
    Tween::AnchoredMove(list->Content(), {0, 700}, 1).SetEase(Ease::OutBack);
    Pass(0.7);
    EXPECT_GT(list->Offset().y, 710);
}

TEST_F(Lists, ARowMayRefillOrDestroyItsListWhileDrawn) {
    ShowList("");
    list->Clear();
    errorsExpected = true;
    list->SetItems(std::vector<std::string>{"not a number"});
    EXPECT_EQ(log.Errors().size(), 1u);

    Show(R"(<List name="plain" size="300"><ListRow/></List>)");
    const Handle<ListView> plain = Get<ListView>("plain");
    // The callback empties the list while it is drawing its rows; the next one destroys the whole
    // node. Neither may add to the one error already logged.
    plain->Fill(9, {&listener, [&] { plain->Clear(); }});
    Pass();
    EXPECT_FALSE(plain->RowAt(0));
    plain->Fill(9, {&listener, [&] { plain->GetNode().DestroyNow(); }});
    Pass();
    EXPECT_EQ(log.Errors().size(), 1u);
}

}  // namespace
}  // namespace tidehall
