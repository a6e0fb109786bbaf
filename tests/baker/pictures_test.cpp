/*
 * Bakes small SVG sheets and compares the resulting sprites pixel by pixel, as the game would get
 * them from their atlas pages. The sheets cover naming, scaling, references between files,
 * repeated symbols, atlas packing and a damaged cache. The last test gives faulty sheets and
 * expects the message to name the file and line.
 */
#include "baker/bake_fixture.h"

namespace tidehall {
namespace {

using Colour = glm::ivec4;
const Colour kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

class PicturesTest : public BakeFixture {
protected:
    // Counted from the sprite's top left pixel.
    static Colour PixelOf(const std::string& path, int x = 0, int y = 0) {
        const Sprite sprite = Assets::Instance().GetSprite(path);
        if (!sprite) return {};
        const Texture& page = *sprite.GetTexture();
        // Uv holds fractions of the page, with the top left corner in its first two numbers.
        // Adding a half before the cut to integers rounds to the nearest pixel, so a product like
        // 2.9999 does not land one pixel short.
        const glm::ivec2 corner = glm::vec2(sprite.Uv()) * page.Size() + 0.5f;
        // Pixels are stored row by row with four bytes each. Negative x or y reach into the border
        // around the sprite, which works only where the page has pixels there.
        const auto pixel = page.Pixels().subspan(((corner.y + y) * page.Width() + corner.x + x) * 4);
        return {pixel[0], pixel[1], pixel[2], pixel[3]};
    }
};

TEST_F(PicturesTest, ASymbolBecomesASprite) {
    // The view box of 20 by 10 at scale 2 is drawn as 40 by 20 pixels. Red fills the upper half,
    // up to pixel (39, 9), and faint white the lower half.
    Source("pictures/a.svg", R"(<svg data-folder="UI/">
        <symbol id="frame" viewBox="-10 -5 20 10" data-scale="2" data-slice="1 2 3 4" data-pivot="-5 5"
                data-alias="/Assets/Game/frame.png">
          <rect x="-10" y="-5" width="20" height="5" fill="red"/><rect x="-10" width="20" height="5" fill="#fff" opacity=".2"/>
        </symbol></svg>)");
    ASSERT_TRUE(Bake());
    // The id gets the data-folder in front of it. The alias, which begins with a slash, does not.
    for (const char* path : {"UI/frame", "Assets/Game/frame.png"}) {
        const Sprite sprite = Assets::Instance().GetSprite(path);
        EXPECT_EQ(sprite.Size(), glm::vec2(20, 10));
        EXPECT_EQ(sprite.Border(), glm::vec4(1, 2, 3, 4));
        // The pivot is given in view box coordinates: x is (-5 + 10) / 20 = 0.25. The y of 5 lies
        // on the lower edge, which is 0 because sprites count it from the bottom.
        EXPECT_EQ(sprite.Pivot(), glm::vec2(0.25f, 0));
        EXPECT_EQ(PixelOf(path, 39, 9), kRed);
        EXPECT_EQ(PixelOf(path, -1, -1), kRed) << "the edge is repeated outwards";
        // White at an opacity of .2 is stored as 255 * .2 = 51 in the colours as well as in alpha.
        EXPECT_EQ(PixelOf(path, 0, 19), Colour(51)) << "premultiplied";
    }
}

TEST_F(PicturesTest, ReferencesFindTheNearestIdAndFollowItsChanges) {
    // The gradient has a single stop and so paints one flat colour. The tile reaches it only
    // through a class in the style element, which makes the colour an indirect dependency of every
    // sheet using the tile.
    const auto defs = [](const std::string& colour) {
        return R"(<svg><linearGradient id="paint"><stop stop-color=")" + colour + R"x("/></linearGradient>
                  <rect id="tile" width="4" height="4" class="painted"/><style>.painted{fill:url(#paint)}</style></svg>)x";
    };
    Source("pictures/defs.svg", defs("red"));
    Source("pictures/parts/more.svg", R"(<svg><rect id="extra" width="4" height="4" fill="blue"/></svg>)");
    // The symbol called tile uses an element of the same id and must find the one in defs.svg, not
    // itself. In c0 and c1 the symbol's own gradient wins over the paint of defs.svg. Their rect
    // is repeated at x = 0 and x = 2, so pixel 3 belongs to the second copy.
    Source("pictures/a.svg", R"x(<svg data-include="parts/more.svg">
        <symbol id="tile" viewBox="0 0 4 4"><use href="#tile"/></symbol>
        <symbol id="other" viewBox="0 0 4 4"><use href="#extra"/></symbol>
        <symbol id="c{#}" viewBox="0 0 4 4" data-each="colour; lime; blue">
          <linearGradient id="paint"><stop stop-color="{colour}"/></linearGradient>
          <rect data-each="i=0..1" x="{i*2}" width="2" height="4" fill="url(#paint)"/>
        </symbol></svg>)x");
    ASSERT_TRUE(Bake());
    EXPECT_EQ(PixelOf("tile"), kRed);
    EXPECT_EQ(PixelOf("other"), kBlue);
    EXPECT_EQ(PixelOf("c0", 3), kGreen);
    EXPECT_EQ(PixelOf("c1", 3), kBlue);

    // a.svg itself is unchanged, so the new colour arrives only if the bake follows references
    // into other files.
    Source("pictures/defs.svg", defs("lime"));
    ASSERT_TRUE(Bake());
    EXPECT_EQ(PixelOf("tile"), kGreen);
}

TEST_F(PicturesTest, SheetsShareAnAtlasThatOverflowsOntoMorePages) {
    // The range 01..10 keeps its leading zero, giving p01 to p10, with red values from 10 to 100.
    Source("pictures/a.svg", R"x(<svg data-atlas="one"><symbol id="p{n}" viewBox="0 0 600 600" data-each="n=01..10">
        <rect width="600" height="600" fill="rgb({n*10},0,0)"/></symbol></svg>)x");
    Source("pictures/b.svg", R"(<svg data-atlas="one"><symbol id="small" viewBox="0 0 8 8"/>
        <symbol id="back" viewBox="0 0 1366 768"><rect width="1366" height="768" fill="#fff"/></symbol></svg>)");
    ASSERT_TRUE(Bake());
    Assets& assets = Assets::Instance();
    int red = 0;
    // Relies on the sprites being listed in the order of their names, as the expected red grows by
    // 10 with each. The sum checked afterwards proves that all ten were visited.
    for (const std::string& path : assets.ListSprites("p")) EXPECT_EQ(PixelOf(path, 599, 599).r, red += 10) << path;
    EXPECT_EQ(red, 100);
    EXPECT_EQ(assets.GetSprite("small").GetTexture(), assets.GetSprite("p01").GetTexture());
    EXPECT_NE(assets.GetSprite("p10").GetTexture(), assets.GetSprite("p01").GetTexture());
    // The large picture has a page to itself, so it covers the whole of it.
    EXPECT_EQ(assets.GetSprite("back").Uv(), glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(PixelOf("back"), Colour(255));
}

TEST_F(PicturesTest, ADamagedCacheIsNotBelieved) {
    Source("pictures/a.svg",
           R"(<svg><symbol id="a" viewBox="0 0 4 4"><rect width="4" height="4" fill="red"/></symbol></svg>)");
    ASSERT_TRUE(Bake("first"));
    // The first bake has filled the cache, and every file in it is now resized to 40 bytes. The
    // next bake goes to a new folder, so it has to make its output without anything finished to
    // keep.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(m_folder / "cache")) {
        if (entry.is_regular_file()) std::filesystem::resize_file(entry, 40);
    }
    ASSERT_TRUE(Bake());
    EXPECT_EQ(PixelOf("a"), kRed);
}

TEST_F(PicturesTest, FaultsNameTheirLine) {
    // Each body is written on the second line of the sheet. Repeating the id a for n=1,2 makes the
    // same name twice, {m} is no column of its table, and the row "1" has one cell for the two
    // columns n and m.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<filter><feDropShadow/></filter>)", "feDropShadow"},
        {R"x(<symbol id="a" viewBox="0 0 4 4"><rect fill="url(#lost)"/></symbol>)x", "nothing has the id \"lost\""},
        {R"(<symbol id="a" viewBox="0 0 4 4" data-each="n=1,2"/>)", "a is already made"},
        {R"(<symbol id="a{m}" viewBox="0 0 4 4" data-each="n=1,2"/>)", "cannot work out"},
        {R"(<symbol id="a{n}" viewBox="0 0 4 4" data-each="n m; 1"/>)", "row 1 has 1 cells"},
        {R"(<symbol data-name="../a" viewBox="0 0 4 4"/>)", "\"../a\" is no logical path"},
        {R"(<symbol id="a"/>)", "viewBox needs 4 numbers"},
    };
    for (const auto& [body, message] : cases) {
        ExpectRefusal("pictures/a.svg", "<svg>\n" + body + "</svg>", "a.svg:2: " + message);
    }
}

}  // namespace
}  // namespace tidehall
