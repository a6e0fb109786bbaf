/*
 * Checks how markup becomes nodes and components. Make parses a piece of XML and clones the result
 * into the scene, and the tests then read the fields of a Sample that the templates, styles and
 * expressions have filled. Broken markup must give nothing but one error line. The last test plays
 * animation clips on the same component by stepping the clock.
 */
#include <gmock/gmock.h>

#include "engine/animation/animator.h"
#include "engine/scene/component_type.h"
#include "engine/scene_fixture.h"

namespace tidehall {

class Sample : public Component {
    COMPONENT(Sample)

public:
    void OnPick(int value) { picked.push_back(value); }

    Handle<Node> title;
    // Filled from the parts named star and a number, in their order.
    std::vector<Handle<Node>> m_star;
    float weight = 0;
    Color color;
    Action call;
    std::vector<int> picked;
};
// Only what is listed here can be reached by name from markup: fields as attributes or parts, and
// methods from calls.
DEFINE_COMPONENT(Sample, Component, title, m_star, weight, color, call, OnPick)

namespace {

using Templating = SceneTest;

TEST_F(Templating, PartsStylesAndRepeatsFillAComponent) {
    const Handle<Node> top = Make(R"(
        <Style name="heavy" weight="9" color="#F00"/>
        <Define name="Card" gap="10" box="200 100">
          <Sample size="{box}" weight="1">
            <Node name="title" anchor="top" pos="0 {-box.y/10}"/>
            <Node name="inner" margin="10 20 30 40"><Slot/></Node>
            <Repeat count="4"><Node name="star{i}" pos="{i*gap-5} 0" unless="{i%2}"/></Repeat>
          </Sample>
        </Define>
        <Window><Card name="card" style="heavy" color="#00FF0080" gap="20" call="OnPick 7"><Node name="extra"/></Card></Window>)");
    const Handle<Sample> card = top->Search<Sample>("card");
    // The style outweighs the 1 written inside the definition, while the colour given where the
    // card is used outweighs that of the style.
    EXPECT_EQ(card->weight, 9);
    EXPECT_EQ(card->color, Color::Rgb(0x00FF00, 128 / 255.f));
    // The top edge is 50 above the middle of a box 100 high, and the offset is -100 / 10, which
    // leaves 40.
    EXPECT_EQ(card->title->LocalPosition(), Vec3(0, 40, 0));
    // The repeat counts i from 0 to 3 and drops the odd ones. The second star has i = 2 and the
    // gap of 20 given by the user: 2 * 20 - 5 = 35.
    ASSERT_EQ(card->m_star.size(), 2u);
    EXPECT_EQ(card->m_star[1]->LocalPosition().x, 35);
    EXPECT_TRUE(top->Find("card/inner/extra"));
    // The margins are left, top, right and bottom: 200 - 10 - 30 = 160 and 100 - 20 - 40 = 40.
    // Uneven margins push the middle by -10 and 10.
    EXPECT_EQ(top->Search("inner")->Size(), Vec2(160, 40));
    EXPECT_EQ(top->Search("inner")->LocalPosition(), Vec3(-10, 10, 0));

    const Handle<Sample> copy = card->GetNode().Clone(*top).GetComponent<Sample>();
    // A clone must refer to its own parts, not to those of the card it was made from.
    EXPECT_EQ(copy->title->Parent(), &copy->GetNode());
    // Invoked from the title, the call has to find OnPick on the component above it.
    copy->call.Invoke(*copy->title);
    EXPECT_THAT(copy->picked, testing::ElementsAre(7));
}

TEST_F(Templating, ABrokenTemplateGivesOneLineAndNothing) {
    // The fixture's own log also sees these errors and would fail the test.
    errorsExpected = true;
    const std::pair<const char*, const char*> cases[] = {
        {"<Node>\n<Node colour='1'/></Node>", "test.xml:2: <Node>: unknown attribute colour"},
        {"<Node>\n\n<Node></Nod>", "test.xml:3"},
        {"", "test.xml:1"},
        {"<Gadget/>", "no part or component is named Gadget"},
        {"<Node pos='1 x'/>", "bad value for pos"},
        {"<Node pos='{k*2} 0'/>", "cannot work out"},
        {"<Node style='loud'/>", "unknown style"},
        {"<Sample star=''/>", "nothing fills Sample::title"},
        {"<Sample star='' title='' call='OnNothing'/>", "lists the method OnNothing"},
        {"<Animator><clip><track node='x' property='rot' keys='0:1'/></clip></Animator>", "finds no rot"},
        {"<Define name='A'><B/></Define><Define name='B'><A/></Define><A/>", "contain themselves"},
    };
    for (const auto& [xml, message] : cases) {
        // A new capture for each case, so exactly one line must come from this template alone.
        const LogCapture lines;
        EXPECT_FALSE(Make(xml));
        EXPECT_THAT(lines.Errors(), testing::ElementsAre(testing::HasSubstr(message)));
    }
}

TEST_F(Templating, ClipsBlendRaiseEventsAndHandOver) {
    const Handle<Node> top = Make(R"(
        <Sample script="Animator" star="">
          <Node name="title" pos="5 0"/>
          <clip name="idle" loop="true"><track property="weight" keys="0: 0; 1: 10" ease="linear"/></clip>
          <clip name="hit" on="Hit" next="idle">
            <track node="title" property="shift" keys="0: 0 0; 0.5: 100 0 linear"/>
            <track property="alpha" keys="0: 0.25"/>
            <event time="0.2" call="OnPick 3"/>
          </clip>
        </Sample>)");
    const auto sample = top->GetComponent<Sample>();
    const auto animator = top->GetComponent<Animator>();
    Pass(1.5);
    // The clip rises from 0 to 10 in a second, so half of the second round gives 5. The normalized
    // time goes on counting past 1 when the clip loops.
    EXPECT_NEAR(sample->weight, 5, 0.01);
    EXPECT_NEAR(animator->NormalizedTime(), 1.5, 0.01);

    animator->SetTrigger("Hit");
    Pass(0.25);
    // The new clip has no track for weight, so it falls back to its value from before the
    // animation. The shift is halfway to 100 and is added to the title's own 5.
    EXPECT_EQ(sample->weight, 0);
    EXPECT_EQ(sample->color.a, 0.25f);
    EXPECT_NEAR(sample->title->LocalPosition().x, 55, 0.01);
    // Runs past the clip's end at 0.5. The idle clip takes over, the shift is undone, and the
    // event has fired just once.
    Pass(0.5);
    EXPECT_EQ(animator->CurrentClip(), "idle");
    EXPECT_EQ(sample->title->LocalPosition().x, 5);
    EXPECT_THAT(sample->picked, testing::ElementsAre(3));
}

}  // namespace
}  // namespace tidehall
