// Shows fish, paths and tides of the authoring scene in the real world, with no server (docs/fish.md).
#include <CLI/CLI.hpp>

#include "base/clock.h"
#include "base/files.h"
#include "base/log.h"
#include "engine/assets/texture.h"
#include "engine/platform/engine.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "fish/session/authoring/authoring_scene.h"
#include "fish/session/authoring/create_path.h"
#include "fish/session/authoring/fish_tide_info.h"
#include "fish/session/authoring/show_path_selected.h"
#include "fish/session/fish/fish_body.h"
#include "fish/session/fish/fish_info.h"
#include "fish/session/preview/game_simulation.h"
#include "fish/session/scene/fish_scene_control.h"
#include "fish/session/scene/scene_const.h"

namespace tidehall {
namespace {

// Also the step of the virtual clock when a shot is taken: 1/80 s, or 0.0125 s, a frame.
constexpr int kFramesPerSecond = 80;

// Filled from the command line; the values here are the defaults. An empty tide, select or shot
// means that it was not asked for.
struct Options {
    // Model, path, count.
    std::vector<std::tuple<std::string, std::string, int>> fish;
    std::string tide, select, shot;
    std::pair<int, int> size{Screen::kDefaultWidth, Screen::kDefaultHeight};
    int floor = 1;
    // Used only with a shot, as a window stays open until it is closed.
    double seconds = 10;
    bool models = false, paths = false, spheres = false;
};

// Throws instead of returning an empty handle, so that callers can use the result unchecked and a
// mistyped name ends the program with a message.
template <class T>
Handle<T> Named(const Node& scene, const std::string& name) {
    const Handle<T> found = scene.Search<T>(name);
    if (!found) throw std::runtime_error("the authoring scene has no such thing as " + name);
    return found;
}

// Every model, swimming on the spot, in rows that wrap like text.
void LayOutModels(const Node& scene) {
    constexpr float kRowLength = 2500;
    const SceneConst& sea = SceneConst::Instance();
    const Vec2 view = sea.bulletRect.Size();
    // Rows are measured in the models' own units and then shrunk or stretched to the view: in a
    // view 1250 wide, the scale is 0.5.
    const float scale = view.x / kRowLength;
    std::vector<FishInfo*> models = CollectActive<FishInfo>(scene);
    // At least 130, plus a gap of 20: a half length of 50 gives 150, and one of 100 gives 220.
    const auto width = [](const FishInfo* model) { return std::max(model->body->HalfLength() * 2, 130.f) + 20; };
    std::stable_sort(models.begin(), models.end(), [&](auto* a, auto* b) { return width(a) < width(b); });
    Vec2 place{0, 110};
    for (const FishInfo* model : models) {
        // A model of width 150 at 2400 would end at 2550, so it starts a new row 150 further down.
        // As the widths ascend, the model that wraps is at least as wide as any in the row above,
        // so its width, up to 300, serves as the row's height.
        if (place.x + width(model) > kRowLength) place = {0, place.y + std::min(width(model), 300.f)};
        Node& copy = model->GetNode().Clone(*sea.FishParent);
        copy.SetLocalScale(scale);
        // The position is that of the model's middle, hence the half width. Rows are counted down
        // from the top while y grows upwards, hence the subtraction.
        copy.SetLocalPosition({(place.x + width(model) / 2) * scale, view.y - place.y * scale, 0});
        place.x += width(model);
    }
}

void SetUp(Node& scene, const Options& options) {
    Node& node = Scene::Instance().Root().AddChild("Simulation");
    GameSimulation& simulation = node.AddComponent<GameSimulation>();
    SceneConst::Instance().ShowCollider = options.spheres;
    SceneConst::Instance().SceneControl().ChangeBg(options.floor, FishSceneControl::SceneBgType::First);
    simulation.showPath = options.paths;

    for (const auto& [model, path, count] : options.fish) {
        simulation.CreatItems.push_back({Named<FishInfo>(scene, model), Named<CreatePath>(scene, path), count});
    }
    // Comes once, after the whole list is filled.
    simulation.AddFish();
    if (!options.tide.empty()) {
        // The two calls below take no argument; the tide reaches them through this field, so it
        // must be set first.
        simulation.fti = Named<FishTideInfo>(scene, options.tide);
        simulation.SetFishWithFishTide();
        simulation.AddFishTide();
    }
    if (!options.select.empty()) {
        const Handle<Node> selected = scene.Search(options.select);
        if (!selected) throw std::runtime_error("the authoring scene has no node " + options.select);
        node.AddComponent<ShowPathSelected>().NowSelectedObj = selected;
    }
    if (options.models) LayOutModels(scene);
}

// With a shot wanted, runs offscreen on virtual time up to the given second and writes the last
// frame; otherwise runs in a window until the user quits. Returns false if the engine or the
// authoring scene cannot be set up, and throws for an unknown name or a picture that cannot be
// written.
bool Simulate(const Options& options) {
    // Declared before the engine, so that it is in place when the engine starts and, as locals are
    // destroyed in reverse, is still there when it ends.
    std::optional<VirtualClock> clock;
    if (!options.shot.empty()) clock.emplace();
    Engine engine(options.size.first, options.size.second);
    if (!(clock ? engine.OpenOffscreen() : engine.OpenWindow("Tidehall"))) return false;
    const Handle<Node> scene = Templates::Instance().Load(kAuthoringScene);
    if (!scene || !GameSimulation::StroeCfg(*scene)) return false;
    Time::SetTargetFrameRate(kFramesPerSecond);
    SetUp(*scene, options);
    if (!clock) {
        for (; !Screen::Instance().IsQuitRequested(); engine.WaitForNextFrame()) engine.Frame();
        return true;
    }
    // Only Advance moves the time here, so the result does not depend on the machine's speed. The
    // default 10 seconds take about 800 frames.
    while (Time::Real() < options.seconds) {
        clock->Advance(1.0 / kFramesPerSecond);
        engine.Frame();
    }
    const std::optional<std::string> png = Screen::Instance().Capture()->EncodePng();
    if (!png || !ReplaceFile(options.shot, *png)) throw std::runtime_error(options.shot + " cannot be written");
    return true;
}

}  // namespace
}  // namespace tidehall

int main(int argc, char** argv) {
    tidehall::Options options;
    CLI::App app("Runs Tidehall's fish world offline. Names are those of the authoring scene.", "tidehall-simulate");
    app.add_option("--fish", options.fish, "MODEL PATH COUNT: a fish or a school; may be repeated");
    app.add_option("--tide", options.tide, "A tide's layout, such as Rings");
    app.add_flag("--models", options.models, "Lay out every fish model");
    app.add_flag("--paths", options.paths, "Draw the paths of what swims");
    app.add_option("--select", options.select, "Draw the paths at or below this node, such as Paths");
    app.add_flag("--spheres", options.spheres, "Draw the hit circles");
    app.add_option("--floor", options.floor, "The sea floor's id");
    // "1366x768" is split at the x, and each half must lie within the range.
    app.add_option("--size", options.size, "WxH")->delimiter('x')->check(CLI::Range(64, 8192));
    app.add_option("--shot", options.shot, "Open no window, and write this PNG");
    app.add_option("--at", options.seconds, "The second at which to take the shot");
    // This macro returns from main by itself, both for wrong arguments and for --help.
    CLI11_PARSE(app, argc, argv);
    try {
        return tidehall::Simulate(options) ? 0 : 1;
    } catch (const std::runtime_error& error) {
        tidehall::Log::Error("{}", error.what());
        return 1;
    }
}
