// 1,000 moving sprites and 100 labels should make at most 10 draw calls, and allocate nothing in a frame: both with the
// labels on top and with the labels among the sprites, where they cover each other in turn.
#include <benchmark/benchmark.h>

#include "allocation_counter.h"
#include "base/random.h"
#include "engine/assets/assets.h"
#include "engine/platform/engine.h"
#include "engine/render/camera.h"
#include "engine/render/scene_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text.h"

namespace tidehall {
namespace {

constexpr int kSprites = 1000;
constexpr int kLabels = 100;
constexpr int kMostDrawCalls = 10;
constexpr int kFramesInCircle = 60;
constexpr float kCircleRadius = 30;

// Moves its node round the place where it started. OnStart keeps that place once, so the moves
// that follow never shift the centre.
class Circler : public Component {
    void OnStart() override { m_centre = GetNode().AnchoredPosition(); }

    void OnUpdate() override {
        // The remainder makes the motion repeat exactly every 60 frames: frame 15 adds a quarter
        // turn, and so does frame 75. The centre's x serves as a phase, so nodes at different
        // places do not move in step and their overlaps keep changing.
        const float angle = 2 * kPi * (Time::Frame() % kFramesInCircle) / kFramesInCircle + m_centre.x;
        GetNode().SetAnchoredPosition(m_centre + kCircleRadius * Vec2(std::cos(angle), std::sin(angle)));
    }

    Vec2 m_centre{0};
};

// With `mixed`, a label follows every tenth sprite; otherwise all labels lie on top.
void BuildScene(bool mixed) {
    Node& root = Scene::Instance().Root();
    root.AddChild("Camera").AddComponent<Camera>();
    Node& canvas = root.AddChild("Canvas");
    canvas.AddComponent<Canvas>();
    Random random;
    const auto scatter = [&]() -> Node& {
        Node& node = canvas.AddChild("item");
        node.SetAnchoredPosition(Canvas::kReferenceSize * (Vec2{random.Value(), random.Value()} - 0.5f));
        node.AddComponent<Circler>();
        return node;
    };
    const std::array pictures{"Common/coin", "Common/diamond", "Common/star", "Common/gift"};
    for (int i = 0; i < kSprites; ++i) {
        Node& node = scatter();
        node.SetSize({40, 40});
        // Neighbours in drawing order often differ in picture, so a low number of draw calls
        // cannot come from long runs of the same one.
        node.AddComponent<SpriteRenderer>().SetSprite(Assets::Instance().GetSprite(random.Pick(pictures)));
    }
    for (int i = 0; i < kLabels; ++i) {
        Node& node = scatter();
        Text& label = node.AddComponent<Text>();
        label.SetText("金币 " + std::to_string(random.Range(0, 10000)));
        label.SetOutline(Color::Rgb(0x5A2A00));
        // i * 1100 / 100 gives 0, 11, 22 and so on, which leaves ten sprites between two labels.
        // The order matters: each label put in pushes the sprites after it back by one, and the
        // later indices count on that.
        if (mixed) node.SetSiblingIndex(i * (kSprites + kLabels) / kLabels);
    }
}

void SpritesAndLabels(benchmark::State& state, bool mixed) {
    Engine engine;
    BuildScene(mixed);
    size_t drawCalls = 0;
    const auto frame = [&] {
        engine.Frame();
        drawCalls = std::max(drawCalls, SceneRenderer::Instance().Render().Batches().size());
    };
    // These 61 frames take every node once round its circle before the counting starts, so that
    // storage which grows at some position has already grown. They do count towards the highest
    // number of draw calls.
    for (int i = 0; i <= kFramesInCircle; ++i) frame();

    const AllocationCounter allocations;
    for (auto _ : state) frame();
    // Read before Report, since adding a counter to the state can itself allocate.
    const bool allocated = allocations.Count() > 0;
    allocations.Report(state);
    state.counters["draw calls"] = static_cast<double>(drawCalls);
    if (allocated) state.SkipWithError("a frame allocated");
    if (drawCalls > kMostDrawCalls) state.SkipWithError(("draw calls: " + std::to_string(drawCalls)).c_str());
}
BENCHMARK_CAPTURE(SpritesAndLabels, labels_on_top, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SpritesAndLabels, mixed, true)->Unit(benchmark::kMillisecond);

// The same down to pixels, reading them back included.
void SpritesAndLabelsDrawn(benchmark::State& state) {
    Engine engine;
    if (!engine.OpenOffscreen()) return state.SkipWithError("no OpenGL ES");
    BuildScene(true);
    const auto picture = Screen::Instance().Capture();
    const auto frame = [&] {
        engine.Frame();
        SceneRenderer::Instance().RenderInto(*picture, {});
    };
    // Keeps the one-off work of a first frame out of the timing.
    frame();
    for (auto _ : state) frame();
}
// Wall time, because a wait for the GPU hardly shows in CPU time.
BENCHMARK(SpritesAndLabelsDrawn)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace tidehall
