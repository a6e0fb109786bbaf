/*
 * Checks drawing at three levels. The Batching and Clipping tests fill a DrawList by hand and
 * inspect the vertices, indices and batches that Finish returns. The Cameras tests convert points
 * between world and screen. The Pixels tests open an offscreen engine, build scenes from markup
 * and compare colours read from a captured picture. Throughout, batches may be merged only where
 * the visible order stays the same.
 */
#include "base/random.h"
#include "engine/platform/engine.h"
#include "engine/render/camera.h"
#include "engine/render/debug_draw.h"
#include "engine/render/line_renderer.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene_fixture.h"

namespace tidehall {
namespace {

// A texture rectangle is given as min x, min y, max x, max y, so this one spans the full texture.
constexpr Vec4 kWhole{0, 0, 1, 1};

// A row of opaque pixels.
Sprite Stripes(std::initializer_list<uint32_t> colors) {
    std::vector<uint8_t> pixels;
    // Splits 0xRRGGBB into bytes: 0xFF8000 becomes 255, 128, 0, followed by an alpha of 255.
    for (const uint32_t rgb : colors)
        pixels.insert(pixels.end(), {uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255});
    return Sprite(Texture::FromPixels(static_cast<int>(colors.size()), 1, pixels));
}

// Two textures share a batch; a third waits for the next one where it overlaps what came before.
TEST(Batching, PairsTexturesAndMergesAcrossOthersOnlyWhereNothingOverlaps) {
    // The pixels are alike, but each call makes a texture of its own, so these count as three
    // different ones.
    const std::array sprites{Stripes({0}), Stripes({0}), Stripes({0})};
    // At a spacing of 60 the rows, 40 high, do not touch, so all uses of the first two textures
    // fit in one batch and the third texture takes another. At a spacing of 1 everything overlaps
    // and the order is fixed: 30 rectangles in pairs of textures make 15 batches.
    for (const auto& [spacing, drawCalls] : {std::pair(60.f, 2u), std::pair(1.f, 15u)}) {
        DrawList list;
        list.Begin({800, 600});
        for (int i = 0; i < 10; ++i) {
            for (const Sprite& sprite : sprites)
                list.AddRect(sprite, {{0, i * spacing}, {200, i * spacing + 40}}, kWhole, {});
        }
        const Batcher& drawn = list.Finish();
        EXPECT_EQ(drawn.Batches().size(), drawCalls);
        for (const Batch& batch : drawn.Batches()) {
            for (uint32_t i = 0; i < batch.vertexCount; ++i) {
                const ScreenVertex& vertex = drawn.Vertices()[batch.firstVertex + i];
                // A batch must not spend both of its places on the same texture.
                ASSERT_NE(batch.needs.texture, batch.needs.second);
                // The flag picks one texture or the other, so nothing between 0 and the maximum is
                // valid, and it may be set only if there is a second texture.
                ASSERT_TRUE(vertex.fromSecond == 0 || (batch.needs.second && vertex.fromSecond == UINT8_MAX));
            }
        }
    }
}

TEST(Batching, OverlappingMeshesKeepTheirOrder) {
    const std::array sprites{Stripes({0}), Stripes({0}), Stripes({0})};
    Random random;
    DrawList list;
    list.Begin({800, 600});
    std::vector<Rect> rects;
    for (int i = 0; i < 400; ++i) {
        const Vec2 corner{random.Range(0.f, 750.f), random.Range(0.f, 550.f)};
        // The number of the rectangle travels as its texture coordinate, so the drawn order can be
        // read back from the vertices. The corners stay within 800 x 600, so no clipping alters
        // that value.
        list.AddRect(random.Pick(sprites), rects.emplace_back(Rect{corner, corner + 50.f}), Vec4(i), {});
    }
    const Batcher& drawn = list.Finish();
    std::vector<int> order;
    for (const Batch& batch : drawn.Batches()) {
        // A rectangle takes six indices, two triangles, so every sixth index leads to a vertex of
        // the next one. Indices count from the batch's first vertex.
        for (uint32_t i = 0; i < batch.indexCount; i += 6) {
            order.push_back(
                static_cast<int>(drawn.Vertices()[batch.firstVertex + drawn.Indices()[batch.firstIndex + i]].uv.x));
        }
    }
    ASSERT_EQ(order.size(), rects.size());
    // Keeping the order would be easy with a batch for each change of texture. This makes sure
    // that merging does take place.
    EXPECT_LT(drawn.Batches().size(), 40u);
    for (size_t early = 0; early < order.size(); ++early) {
        for (size_t late = early + 1; late < order.size(); ++late) {
            const Vec2 apart = rects[order[early]].min - rects[order[late]].min;
            // Squares with a side of 50 overlap only if their corners are less than 50 apart on
            // both axes. Only such pairs must keep the order in which they were added.
            ASSERT_TRUE(std::abs(apart.x) >= 50 || std::abs(apart.y) >= 50 || order[early] < order[late]);
        }
    }
}

TEST(Batching, SplitsBeforeIndicesOverflow) {
    DrawList list;
    list.Begin({100, 100});
    // With four vertices each, 16384 rectangles use up the 65536 values of a 16-bit index. The
    // last one has to start a new batch with its own four vertices.
    for (int i = 0; i < 16385; ++i) list.AddRect({}, {{0, 0}, {1, 1}}, kWhole, {});
    const std::span batches = list.Finish().Batches();
    ASSERT_EQ(batches.size(), 2u);
    EXPECT_EQ(batches[1].vertexCount, 4u);
}

TEST(Clipping, NestedClipsCutGeometryAndTextureAlikeAndCullTheRest) {
    DrawList list;
    list.Begin({100, 100});
    // Lies wholly to the right of the screen, which is 100 wide, and must leave no geometry.
    list.AddRect({}, {{200, 0}, {300, 100}}, kWhole, {});
    list.ClipTo({{20, 0}, {100, 60}});
    // Clips intersect: x from 20 to 50 and y from 10 to 60 remain. The next rectangle starts at x
    // = 60 and is dropped.
    list.ClipTo({{0, 10}, {50, 100}});
    list.AddRect({}, {{60, 0}, {100, 100}}, kWhole, {});
    // With this texture rectangle, uv times 100 equals the position at each corner. The loop below
    // relies on that to show that cutting moved both together.
    list.AddRect({}, {{0, 0}, {100, 100}}, {0, 1, 1, 0}, {});

    const Batcher& drawn = list.Finish();
    ASSERT_EQ(drawn.Batches().size(), 1u);
    EXPECT_FALSE(drawn.Batches()[0].needs.coversScreen);
    float area = 0;
    for (size_t i = 0; i < drawn.Indices().size(); i += 3) {
        // Looks up vertices without adding a batch's first vertex, which works because the single
        // batch starts at 0.
        const auto corner = [&](size_t n) { return drawn.Vertices()[drawn.Indices()[i + n]]; };
        const Vec2 a = corner(1).position - corner(0).position, b = corner(2).position - corner(0).position;
        // Half the cross product of two edges is the area of the triangle. Taking it without its
        // sign makes the winding irrelevant.
        area += std::abs(a.x * b.y - a.y * b.x) / 2;
        for (size_t n = 0; n < 3; ++n) EXPECT_LT(glm::distance(corner(n).uv * 100.f, corner(n).position), 0.01f);
    }
    EXPECT_NEAR(area, 30 * 50, 0.1);
}

using Cameras = SceneTest;

TEST_F(Cameras, ConvertBetweenWorldAndScreenAtAnySizeAndPose) {
    const Handle<Node> world = Make(R"(<Node><Camera halfHeight="10" pos="3 0"/></Node>)");
    const Handle<Camera> camera = Camera::For(*world);
    Screen::Instance().Resize(1000, 500);
    // A half height of 10 on 500 pixels gives 25 pixels to a unit and a half width of 20. The
    // camera at x = 3 puts that point in the middle, and the lower left corner is at 3 - 20 = -17
    // and -10. Depth passes through unchanged.
    EXPECT_EQ(camera->WorldToScreen({3, 0, 7}), Vec3(500, 250, 7));
    EXPECT_EQ(camera->ScreenToWorld({0, 0, 7}), Vec3(-17, -10, 7));

    camera->GetNode().SetLocalEulerAngles({5, 10, 30});
    // With the camera turned about all three axes, going to the screen and back must return the
    // same point, and the matrix must agree with the method.
    const Vec3 point(4, -2, 9), seen = camera->WorldToScreen(point);
    EXPECT_LT(glm::distance(camera->ScreenToWorld(seen), point), 1e-3f);
    EXPECT_LT(glm::distance(Vec3(camera->WorldToScreenMatrix() * Vec4(point, 1)), seen), 1e-3f);
}

// Real pixels, on a screen of 100 x 100 with one pixel to a unit and the origin in the middle.
class Pixels : public SceneTest {
protected:
    void SetUp() override { ASSERT_TRUE(engine.OpenOffscreen()); }

    static Handle<Node> Show(const std::string& nodes, const std::string& camera = "") {
        return Make(fmt::format(R"(<Node><Camera halfHeight="50" clearColor="#000040" {}/>{}</Node>)", camera, nodes));
    }

    // Takes x and y from the middle with y upwards, while rows count from the top: (0, 0) is row
    // 49, column 50. The default argument is evaluated at each call, so every call without a
    // picture renders afresh.
    static uint32_t At(int x, int y, std::shared_ptr<Texture> picture = Screen::Instance().Capture()) {
        const int row = picture->Height() / 2 - 1 - y, column = picture->Width() / 2 + x;
        const uint8_t* pixel = &picture->Pixels()[(row * picture->Width() + column) * Texture::kBytesPerPixel];
        return pixel[0] << 16 | pixel[1] << 8 | pixel[2];
    }

    static constexpr uint32_t kClear = 0x000040, kRed = 0xFF0000, kGreen = 0x00FF00;
    // Outlives TearDown, so the scene and the singletons are gone before the engine is.
    Engine engine{100, 100};
};

TEST_F(Pixels, OrderAndPaint) {
    const auto box = [](const char* attributes) {
        return fmt::format(R"(<SpriteRenderer size="20 20" {}/>)", attributes);
    };
    const std::string green = box(R"(color="#0F0")");
    // At equal depth the later sprite wins, a smaller z is nearer, and sortingOrder outweighs z.
    // Inside a FadeGroup, the order in the tree outweighs both. A quarter of green over the clear
    // colour gives 0x40 green and leaves three quarters of the blue, 0x30. A mask cuts its
    // children but not its siblings, and the line ignores its node's position.
    const std::pair<std::string, uint32_t> cases[] = {
        {box(R"(color="#F00")") + green, kGreen},
        {box(R"(color="#F00" pos="0 0 -1")") + green, kRed},
        {box(R"(color="#F00" pos="0 0 9" sortingOrder="1")") + green, kRed},
        {"<FadeGroup>" + box(R"(color="#F00" pos="0 0 -1" sortingOrder="1")") + green + "</FadeGroup>", kGreen},
        {R"(<FadeGroup alpha="0">)" + box("") + "</FadeGroup>" + box(R"(active="false")"), kClear},
        {R"(<FadeGroup alpha="0.25">)" + green + "</FadeGroup>", 0x004030},
        {R"(<Mask size="4 4" pos="30 0">)" + box(R"(pos="-30 0")") + "</Mask>", kClear},
        {R"(<Mask size="4 4" pos="30 0"/>)" + green, kGreen},
        {box(R"(color="#F00" blend="additive")"), 0xFF0040},
        {box(R"(color="#0F0" values="_RimColor #F00")"), 0xFFFF00},
        {R"(<LineRenderer positions="-20 -20 0, 20 20 0" width="4" color="#F00" pos="40 0"/>)", kRed},
    };
    for (const auto& [nodes, color] : cases) {
        const Handle<Node> world = Show(nodes);
        EXPECT_EQ(At(0, 0), color) << nodes;
        // Leaves the next case with a single world and camera.
        world->DestroyNow();
    }
}

TEST_F(Pixels, EachCameraDrawsItsOwnWorldAndTheMainOneTheRest) {
    const Handle<Node> ui = Show(R"(<SpriteRenderer size="10 10" color="#0F0"/>)", R"(order="5")");
    const Handle<Node> sea = Show(R"(<SpriteRenderer size="30 30" color="#F00" sortingOrder="9"/>)", R"(main="true")");
    const Handle<Node> stray = Make(R"(<SpriteRenderer size="10 10" pos="0 30"/>)");
    EXPECT_EQ(Camera::For(*stray), Camera::For(*sea));
    // Moving the main camera 10 to the right shifts its picture 10 to the left, so the red square
    // now spans -25 to 5. The stray sprite, which has no camera above it, moves along to x = -10.
    // The green one stays in the middle and on top, because the order of the cameras outweighs
    // sortingOrder.
    Camera::Main()->GetNode().SetLocalPosition({10, 0, 0});
    EXPECT_EQ(At(0, 0), kGreen);
    EXPECT_EQ(At(-20, 0), kRed);
    EXPECT_EQ(At(-10, 30), 0xFFFFFFu);
    EXPECT_EQ(At(-20, 0, Screen::Instance().Capture({Camera::For(*ui).Get()})), kClear);

    const auto target = Texture::FromPixels(50, 50);
    Camera::Main()->SetTarget(target);
    EXPECT_EQ(At(-20, 0), kClear);
    // The target has half as many pixels for the same view, so the red square covers about -12 to
    // 2 there.
    EXPECT_EQ(At(-10, 0, target), kRed);
}

TEST_F(Pixels, ASpriteOfAnAtlasRepeatsWithoutItsNeighbours) {
    SpriteData middle = Stripes({0xFFFFFF, kRed, kRed, kRed, kGreen, kGreen, kGreen, 0xFFFFFF}).Data();
    // Selects pixels 2 to 5 of the eight: two red, then two green. White at either end would show
    // if the repeat ran past this part.
    middle.uv = {0.25f, 0, 0.75f, 1};
    const auto renderer =
        Show(R"(<SpriteRenderer size="80 80" textureScale="2 1"/>)")->GetComponentInChildren<SpriteRenderer>();
    renderer->SetSprite(Sprite(middle));
    // Two repeats across 80 units make bands 20 wide, red and green in turn from x = -40.
    for (const int x : {-30, 10}) EXPECT_EQ(std::pair(At(x, 0), At(x + 20, 0)), std::pair(kRed, kGreen));
    // Seven whole repeats change nothing and the remaining half swaps the colours. The negative
    // value checks that wrapping works below zero too.
    renderer->SetTextureOffset({-7.5f, 0});
    for (const int x : {-30, 10}) EXPECT_EQ(std::pair(At(x, 0), At(x + 20, 0)), std::pair(kGreen, kRed));
}

TEST_F(Pixels, TwoTexturesInOneBatchKeepTheirOrder) {
    const Handle<Node> world = Show(R"(<SpriteRenderer name="a" size="40 40"/><SpriteRenderer name="b" size="20 20"/>
                                       <SpriteRenderer name="c" size="10 10"/>)");
    const Sprite red = Stripes({kRed}), green = Stripes({kGreen});
    world->Search<SpriteRenderer>("a")->SetSprite(red);
    world->Search<SpriteRenderer>("b")->SetSprite(green);
    // Shares its texture with the lowest sprite but must still be drawn above the middle one, all
    // in a single batch.
    world->Search<SpriteRenderer>("c")->SetSprite(red);
    EXPECT_EQ(SceneRenderer::Instance().Render().Batches().size(), 1u);
    EXPECT_EQ(std::tuple(At(0, 0), At(7, 0), At(15, 0)), std::tuple(kRed, kGreen, kRed));
}

TEST_F(Pixels, AShapedMaskCutsTheCorners) {
    Show(R"(<Mask size="80 80" shape="Common/circle"><SpriteRenderer size="100 100" color="#F00"/></Mask>)");
    EXPECT_EQ(At(0, 30), kRed);
    // This point is about 51 from the middle: inside the square of the mask, but outside its
    // circle of radius 40.
    EXPECT_EQ(At(36, 36), kClear);
}

TEST_F(Pixels, ABackdropHidesWhatIsBehindItOnlyWhileItIsOpaque) {
    const Handle<Node> world =
        Show(R"(<SpriteRenderer size="9 9" color="#F00"/><SpriteRenderer name="b" size="100 100"/>)");
    const Sprite backdrop = Stripes({kGreen});
    world->Search<SpriteRenderer>("b")->SetSprite(backdrop);
    EXPECT_EQ(At(0, 0), kGreen);
    // Clears the alpha of the only pixel and keeps its green. Colours are blended as already
    // multiplied by alpha, so green is added to the red behind, giving yellow. The edit must also
    // undo the earlier decision that the sprite is opaque.
    backdrop.GetTexture()->EditPixels()[3] = 0;
    EXPECT_EQ(At(0, 0), 0xFFFF00u);
}

TEST_F(Pixels, TextSurvivesAFullAtlasAndDebugShapesLastOneFrame) {
    Show("");
    // Every size needs new glyphs, so the 56 rounds put far more large characters into the atlas
    // than a single picture does.
    for (int size = 200; size < 256; ++size) {
        Pass();
        DebugDraw::Instance().Label({50 - size / 2, 50 + size * 0.6f}, "国", size, Color::Rgb(kRed));
        // Fully transparent, so these take room in the atlas without changing the picture.
        for (const char* other : {"园", "圆", "图"}) DebugDraw::Instance().Label({0, 200}, other, size, {0, 0, 0, 0});
        const auto picture = Screen::Instance().Capture();
        // Alpha alone accounts for 100 * 100 bytes of 255. The other 500 must come from the red of
        // the visible character.
        ASSERT_GT(std::count(picture->Pixels().begin(), picture->Pixels().end(), 255), 100 * 100 + 500) << size;
    }
    Pass();
    EXPECT_TRUE(SceneRenderer::Instance().Render().Batches().empty());
}

}  // namespace
}  // namespace tidehall
