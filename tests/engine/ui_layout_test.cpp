/*
 * Checks how text, rows, scrolls, images and masks measure and draw themselves. The Layouts tests
 * mostly put markup on the canvas with Show and compare sizes and positions that can be worked out
 * by hand, while Lines turns a laid-out text back into a string with its line ends marked. The
 * Gallery test needs an offscreen engine, because it compares pixels of pictures captured one
 * after another, each with one thing changed on the canvas.
 */
#include "base/files.h"
#include "base/text.h"
#include "engine/platform/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/list_view.h"
#include "engine/ui/text.h"
#include "engine/ui_fixture.h"

namespace tidehall {
namespace {

// The characters as laid out, with "|" where a line ends.
std::string Lines(const TextLayout& layout) {
    std::u32string lines;
    const auto& characters = layout.Characters();
    for (size_t i = 0; i < characters.size(); ++i) {
        // A line end shows only as a change of pen height between neighbours. The newline itself
        // is dropped, so a hard break and a wrapped one both give a single bar.
        if (i > 0 && characters[i].pen.y != characters[i - 1].pen.y) lines += '|';
        if (characters[i].code != '\n') lines += characters[i].code;
    }
    return ToUtf8(lines);
}

using Layouts = UiTest;

TEST_F(Layouts, TextBreaksWhereAReaderExpects) {
    struct Case {
        std::string text, lines;
        Overflow overflow = Overflow::Spill;
    };
    // A Chinese character at size 20 is 20 wide, so the box of 85 takes four and its height of 50
    // two lines. A comma may not open a line, so 四 moves down with it, and an opening bracket may
    // not end one. Digits stay together, an unfinished tag is printed as it is, and the ellipsis
    // takes the eighth place.
    const Case cases[] = {
        {"一二三四五", "一二三四|五"},
        {"一二三四，五", "一二三|四，五"},
        {"一二三（四）", "一二三|（四）"},
        {"一二三12345", "一二三|12345"},
        {"good morning", "good |morning"},
        {"一\n二", "一|二"},
        {"<color=#FF0000>一二</color>三四", "一二三四"},
        {"<color=", "<color="},
        {"\xE4\xB8", "\uFFFD"},
        {"一二三四五六七八九", "一二三四|五六七…", Overflow::Ellipsis},
    };
    for (const Case& c : cases) {
        TextLayout layout;
        layout.Build(c.text, {.box = {{0, 0}, {85, 50}}, .size = 20, .overflow = c.overflow});
        EXPECT_EQ(Lines(layout), c.lines);
    }
}

TEST_F(Layouts, TextShrinksOnlyWhenItMust) {
    Show(R"(<Text name="t" text="一二三四" font="20" size="80 20"/>)");
    const Handle<Text> text = Get<Text>("t");
    EXPECT_EQ(text->Laid().FontSize(), 20);
    text->SetText("一二三四五");
    // Five characters in a width of 80 leave at most 16 each. No Pass follows SetText, so Laid has
    // to notice the new text by itself.
    EXPECT_EQ(Lines(text->Laid()), "一二三四五");
    EXPECT_NEAR(text->Laid().FontSize(), 15.5, 0.5);
}

TEST_F(Layouts, RowsCloseUpAndBoxesFitTheirContent) {
    Show(R"(<Node name="bubble" script="FitContent" extra="20"><Row spacing="10">
              <Node name="a" size="40"/><Text name="t" text="一二" font="20"/><Node name="b" size="60 10"/>
            </Row></Node>)");
    // The row is 40 + 10 + 40 + 10 + 60 = 160 wide and as high as its tallest child, 40; the extra
    // 20 goes on both sides of the size.
    EXPECT_EQ(canvas->Find("bubble")->Size(), Vec2(180, 60));
    EXPECT_EQ(canvas->Search("b")->LocalPosition().x, 50);
    // A hidden child gives up its spacing too: 20 + 10 + 60 = 90, centred, puts the middle of b at
    // 45 - 30 = 15.
    canvas->Search("a")->SetActive(false);
    Get<Text>("t")->SetText("一");
    Pass();
    EXPECT_EQ(canvas->Search("b")->LocalPosition().x, 15);
    EXPECT_EQ(canvas->Find("bubble")->Size().x, 110);
}

TEST_F(Layouts, AScrollReachesTheEndOfItsText) {
    Show(R"(<Scroll size="100 30"><Text text="一二三四五六" font="50" align="top-left" anchor="fill-top"/></Scroll>)");
    // Two characters of 50 fill a line, so six take three lines; a text 180 high in a view of 30
    // leaves 150 to scroll.
    EXPECT_NEAR(Get<ScrollView>("Scroll")->MaxOffset().y, 150, 0.01);
}

TEST_F(Layouts, AnImageWithNoSizeFollowsItsSprite) {
    Show(R"(<Image name="free"/><Image name="high" size="0 10"/><Image name="fixed" size="7"/>)");
    // The second texture differs from the first, so a size taken once and then kept would fail. A
    // zero side follows the sprite's proportions: height 10 at 40 by 20 gives width 20.
    for (const Vec2& size : {Vec2(8, 8), Vec2(40, 20)}) {
        const auto texture = Texture::FromPixels(static_cast<int>(size.x), static_cast<int>(size.y));
        for (const auto& image : canvas->GetComponentsInChildren<Image>()) image->SetTexture(texture);
    }
    EXPECT_EQ(canvas->Find("free")->Size(), Vec2(40, 20));
    EXPECT_EQ(canvas->Find("high")->Size(), Vec2(20, 10));
    EXPECT_EQ(canvas->Find("fixed")->Size(), Vec2(7));
}

class Gallery : public UiTest {
protected:
    // Also leaves the picture in the temporary folder, for the eye.
    static std::shared_ptr<Texture> Shoot(const std::string& name) {
        std::shared_ptr<Texture> shot = Screen::Instance().Capture();
        EXPECT_TRUE(ReplaceFile(testing::TempDir() + "tidehall-" + name + ".png", shot->EncodePng().value_or("")));
        return shot;
    }

    // Canvas points count y upwards while picture rows start at the top, hence the flipped row.
    // The added 1 picks the second byte of the pixel.
    static int Green(const Texture& shot, Vec2 point) {
        const int row = shot.Height() - 1 - static_cast<int>(point.y);
        return shot.Pixels()[(row * shot.Width() + static_cast<int>(point.x)) * Texture::kBytesPerPixel + 1];
    }
};

TEST_F(Gallery, MasksClipAndTheVeilStaysStill) {
    Engine engine;
    ASSERT_TRUE(engine.OpenOffscreen());
    Show(R"(<Include template="Theme/Gallery"/>)");
    const Vec2 belowList(At("list").x, ScreenRect(*canvas->Search("list")).min.y - 14), corner(4, 4);
    Get<ListView>("list")->Clear();
    const auto empty = Screen::Instance().Capture();

    Get<ListView>("list")->Fill(50, {&listener, [](Node& row, int i) { row.Search<Text>("place")->SetNumber(i + 1); }});
    Drag(At("list"), {0, 130}, 0.5);
    Tap("account");
    Input::Instance().TypeText("海王 Neptune");
    Pass();
    const auto page = Shoot("gallery");
    // The spot lies 14 below the list's lower edge, so a row drawn past the mask would change it
    // from the picture with no rows.
    EXPECT_EQ(Green(*page, belowList), Green(*empty, belowList));

    const Handle<Node> dialog = canvas->Search("dialog");
    dialog->SetActive(true);
    const auto open = Shoot("dialog");
    // The open picture is already taken. Shrinking the dialog to nothing must leave the corner
    // just as dark, so the veil can't scale along with it.
    dialog->SetLocalScale(0);
    EXPECT_LT(Green(*open, corner), Green(*page, corner));
    EXPECT_EQ(Green(*Screen::Instance().Capture(), corner), Green(*open, corner));
}

}  // namespace
}  // namespace tidehall
