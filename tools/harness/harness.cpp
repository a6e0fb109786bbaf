/*
 * Drives the client through simulated input, frame by frame, and fails with a report when
 * something does not come about. Steps start the client when first needed, change the input and
 * run frames. In practice mode a frame advances a virtual clock by a fixed amount, and the traffic
 * settles before and after it. Waiting steps share Await, which runs frames until an obstacle is
 * gone. Options have to be set before the first step, as the client receives them when it is
 * built.
 */
#include "harness/harness.h"

#include <cstdlib>
#include <filesystem>
#include <thread>

#include "base/clock.h"
#include "base/files.h"
#include "base/text.h"
#include "engine/assets/texture.h"
#include "engine/platform/http.h"
#include "engine/render/scene_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "harness/log_watch.h"
#include "harness/scene_query.h"
#include "main/client.h"
#include "net/transport/tcp_client_mgr.h"
#include "practice/core/server.h"

namespace tidehall {
namespace {

// Real seconds.
constexpr double kLongestSettle = 30;
// Settle yields for this many rounds, which keeps short exchanges quick, and sleeps between the
// later ones to spare the processor.
constexpr int kEagerRounds = 50;
constexpr std::chrono::microseconds kRestBetweenRounds{100};
constexpr double kTimeTolerance = 1e-6;
// A target that moves more pixels than this in a frame is given some time to come to rest.
constexpr float kStillDistance = 1;
constexpr double kTimeToRest = 1;
constexpr size_t kLogLinesInFailure = 12;

// Owns a new folder and removes it with all its contents. A copy would remove it too when it died,
// so the object is built in place.
class TemporaryFolder {
public:
    TemporaryFolder() : m_path(std::filesystem::temp_directory_path() / "tidehall-XXXXXX") {
        // mkdtemp writes the chosen name over the X's in m_path itself.
        if (!mkdtemp(m_path.data())) throw StepFailure("cannot make the folder " + m_path);
    }
    ~TemporaryFolder() {
        // A destructor must not throw, so a failed removal is let go.
        std::error_code ignored;
        std::filesystem::remove_all(m_path, ignored);
    }

    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};

// The form that Await expects: an empty string means that nothing is in the way.
std::string Unless(bool done, const char* obstacle) {
    return done ? "" : obstacle;
}

// Turns the wheel one notch over the scroll view that hides the node, if one does.
void RollTowards(const Node& node) {
    const Handle<ScrollView> view = node.GetComponentInParent<ScrollView>();
    if (!view) return;
    const Rect window = ScreenRect(view->GetNode());
    const Vec2 target = ScreenRect(node).Center();
    const Handle<Node> under = EventSystem::Instance().HitTest(window.Center());
    // A target already inside the window is hidden by something else, which scrolling would not
    // cure. If another node covers the middle of the view, the wheel would turn over that one
    // instead.
    if (window.Contains(target) || !under || !under->IsWithin(view->GetNode())) return;
    Input::Instance().MoveFinger(window.Center());
    // One notch at a time; Reach calls again after the next frame if the node is still out of
    // reach.
    Input::Instance().TurnWheel({0, target.y < window.min.y || target.x > window.max.x ? -1 : 1});
}

}  // namespace

// Members are destroyed in reverse order, so the client goes while its clock, folder and log still
// exist. The system clock is taken before any virtual one is made, and Settle measures real time
// by it.
struct Harness::Rig {
    const Clock& systemClock = Clock::Current();
    LogWatch log;
    std::optional<VirtualClock> clock;
    std::optional<TemporaryFolder> folder;
    std::optional<Client> client;
    bool started = false;
};

Harness::Harness() : m_rig(std::make_unique<Rig>()) {
    const char* size = std::getenv("TIDEHALL_SIZE");
    if (size && !options.SetSize(size)) throw StepFailure("TIDEHALL_SIZE is not a size such as 1366x768");
    // Being set is what counts: even the value 0 turns it on.
    options.verbose = std::getenv("TIDEHALL_VERBOSE") != nullptr;
}

Harness::~Harness() = default;

// Builds the client without starting it, so that Server can hand out the practice server for
// setting up beforehand. Later calls do nothing until Finish has removed the client.
void Harness::Prepare() {
    if (m_rig->client) return;
    if (options.verbose) m_rig->log.Echo();
    // Has to come before the client, which would otherwise be built on real time.
    if (options.IsPractice()) m_rig->clock.emplace();
    options.dataFolder = DataFolder();
    m_rig->client.emplace(options);
}

void Harness::Start() {
    // Marked before the work is done, so a failure while starting already reports the visible
    // nodes.
    if (std::exchange(m_rig->started, true)) return;
    Prepare();
    m_rig->client->Start();
    Settle();
    CheckLog();
}

void Harness::Restart() {
    Start();
    m_rig->client->Restart();
    Settle();
    CheckLog();
}

// The log is checked last, to catch errors from shutting down. The mark is cleared before that,
// since Fail would otherwise describe the scene of a client that is gone. A later step builds a
// new client on the same data folder.
void Harness::Finish() {
    m_rig->client.reset();
    m_rig->started = false;
    CheckLog();
}

void Harness::Resize(int width, int height) {
    Start();
    Screen::Instance().Resize(width, height);
    Step();
}

practice::Server& Harness::Server() {
    Prepare();
    if (!m_rig->client->PracticeServer()) Fail("there is no practice server");
    return *m_rig->client->PracticeServer();
}

// The temporary folder is made only if none was chosen. Its path is kept in the options, so later
// calls return the same one.
const std::string& Harness::DataFolder() {
    if (options.dataFolder.empty()) options.dataFolder = m_rig->folder.emplace().Path();
    return options.dataFolder;
}

bool Harness::HasQuit() const {
    return m_rig->started && Screen::Instance().IsQuitRequested();
}

// The server's timers are heard out before the frame, and the frame's requests after it, so that no frame's outcome
// depends on how fast the threads were.
void Harness::Frame() {
    Engine& engine = m_rig->client->GetEngine();
    if (m_rig->clock) {
        // At a target of 60 frames a second, each frame is 1/60 s however long it really takes.
        m_rig->clock->Advance(1.0 / Time::TargetFrameRate());
    } else {
        engine.WaitForNextFrame();
    }
    Settle();
    engine.Frame();
    Settle();
    CheckLog();
}

// Passes messages between client and server until the wire is quiet and no HTTP request is
// pending. Without a practice server it returns at once, because the other end cannot be polled.
void Harness::Settle() {
    practice::Server* server = m_rig->client->PracticeServer();
    if (!server) return;
    TCPClientMgr& network = TCPClientMgr::Instance();
    const auto isWireQuiet = [&] { return IsWireQuiet(network.Tally(), server->Tally()); };
    // On the system clock, because a virtual one stands still during this loop and the deadline
    // would never come.
    const double deadline = m_rig->systemClock.Monotonic() + kLongestSettle;
    for (int round = 0;; ++round) {
        server->Poll();
        if (isWireQuiet() && Http::Instance().Pending() == 0) return;
        if (m_rig->systemClock.Monotonic() > deadline) {
            Fail(isWireQuiet() ? "an HTTP request is never answered" : "the wire does not fall quiet");
        }
        if (round < kEagerRounds) {
            std::this_thread::yield();
        } else {
            std::this_thread::sleep_for(kRestBetweenRounds);
        }
        network.Update();
        Http::Instance().Poll();
    }
}

void Harness::CheckLog() {
    if (const std::string errors = m_rig->log.TakeUnexpected(); !errors.empty()) Fail("an error was logged:" + errors);
}

void Harness::Step(int frames) {
    Start();
    for (int i = 0; i < frames; ++i) Frame();
}

void Harness::Pass(double seconds) {
    Start();
    // Sums of frame lengths carry rounding errors. Without the tolerance, 0.1 s at 60 frames a
    // second could take a seventh frame.
    const double end = Clock::Current().Monotonic() + seconds - kTimeTolerance;
    while (Clock::Current().Monotonic() < end) Frame();
}

// Jumps over the time in one go, where Pass plays every frame of it. The clock ends up one frame
// further than asked, as Frame advances it too.
void Harness::Skip(double seconds) {
    Start();
    if (!m_rig->clock) Fail("real time cannot be skipped");
    m_rig->clock->Advance(seconds);
    Frame();
}

// The obstacle is asked before any frame runs, so a condition that already holds costs no time. It
// is asked again after each frame and may act as well as look, as Reach's does. Patience is
// counted on the current clock, which is virtual in practice mode.
void Harness::Await(std::string_view step, const std::function<std::string()>& obstacle, Where where) {
    Start();
    const double deadline = Clock::Current().Monotonic() + patience;
    for (std::string reason; !(reason = obstacle()).empty(); Frame()) {
        if (Clock::Current().Monotonic() > deadline)
            Fail(fmt::format("{}: after {} s {}", step, patience, reason), where);
    }
}

void Harness::Wait(std::string_view path, Where where) {
    Await(
        fmt::format("wait {}", path), [&] { return Unless(Has(path), "it is not there"); }, where);
}

void Harness::Gone(std::string_view path, Where where) {
    Await(
        fmt::format("gone {}", path), [&] { return Unless(!Has(path), "it is still there"); }, where);
}

void Harness::See(std::string_view text, Where where) {
    Await(
        fmt::format("see {}", text), [&] { return Unless(Sees(text), "no visible text says so"); }, where);
}

void Harness::See(std::string_view path, std::string_view text, Where where) {
    const auto says = [&](const Node* node) { return IsTextShown(text, *node); };
    const auto obstacle = [&] {
        return Unless(std::ranges::any_of(FindActive(path), says), "no visible text says so");
    };
    Await(fmt::format("see {} in {}", text, path), obstacle, where);
}

void Harness::Until(const std::function<bool()>& condition, Where where) {
    Await(
        "until", [&] { return Unless(condition(), "the condition does not hold"); }, where);
}

// Waits until a node can be clicked and has come to rest, scrolling towards it if need be, and
// returns the point to press.
Vec2 Harness::Reach(std::string_view path, Where where) {
    std::optional<Vec2> point;
    double restedBy = 0;
    const auto obstacle = [&]() -> std::string {
        // Clears the point, so that one found in an earlier frame is never used after the node is
        // covered or gone.
        const std::optional<Vec2> before = std::exchange(point, std::nullopt);
        const std::vector<Node*> nodes = FindActive(path);
        if (nodes.empty()) return "it is not there";
        for (size_t i = 0; i < nodes.size() && !point; ++i) point = AimAt(*nodes[i]).point;
        if (!point) {
            RollTowards(*nodes.front());
            return AimAt(*nodes.front()).obstacle;
        }
        // The time to rest starts anew whenever the node comes into reach. The first sighting
        // never passes, as there is no earlier point to compare. A node that goes on moving 3
        // pixels a frame is accepted after a second.
        if (!before) restedBy = Time::Real() + kTimeToRest;
        const bool still = before && glm::distance(*before, *point) <= kStillDistance;
        return Unless(still || Time::Real() >= restedBy, "it is still moving");
    };
    Await(fmt::format("click {}", path), obstacle, where);
    return *point;
}

void Harness::Hold(std::string_view path, double seconds, Where where) {
    Touch(Reach(path, where), seconds);
}

void Harness::Type(std::string_view path, std::string_view text, Where where) {
    Click(path, where);
    const Handle<InputField> field = Find(path, where).GetComponentInChildren<InputField>();
    if (!field || !field->IsFocused()) Fail(fmt::format("type {}: no input field took the keyboard", path), where);
    Input& input = Input::Instance();
    input.PressKey(Key::End);
    // One press for each character rather than each byte: "é" takes two bytes in UTF-8 but one
    // Backspace. The count is taken before the first press changes the text.
    for (size_t left = ToUtf32(field->GetText()).size(); left > 0; --left) input.PressKey(Key::Backspace);
    input.TypeText(std::string(text));
    Step();
}

void Harness::Touch(Vec2 point, double seconds) {
    Drag(point, point, seconds);
}

// With no duration the loop is skipped, so the finger goes down for one frame and lifts in the
// next. That also keeps zero out of the division.
void Harness::Drag(Vec2 from, Vec2 to, double seconds) {
    Start();
    Input::Instance().PressFinger(from);
    Frame();
    const double start = Time::Real();
    for (double passed = 0; passed < seconds - kTimeTolerance; passed = Time::Real() - start) {
        // Looks one frame ahead, so that the last move arrives: over 0.1 s at 60 frames a second,
        // the first goes 1/6 of the way.
        const double share = (passed + 1.0 / Time::TargetFrameRate()) / seconds;
        Input::Instance().MoveFinger(from + (to - from) * Clamp01(static_cast<float>(share)));
        Frame();
    }
    Input::Instance().LiftFinger(to);
    Frame();
}

void Harness::Drag(std::string_view path, Vec2 by, Where where) {
    const Vec2 from = Reach(path, where);
    Drag(from, from + by);
}

// Both changes fall before the same frame, unlike KeyDown and KeyUp, which let a frame run between
// them.
void Harness::Press(Key key) {
    Start();
    Input::Instance().PressKey(key);
    Input::Instance().ReleaseKey(key);
    Frame();
}

void Harness::KeyDown(Key key) {
    Start();
    Input::Instance().PressKey(key);
    Frame();
}

void Harness::KeyUp(Key key) {
    Start();
    Input::Instance().ReleaseKey(key);
    Frame();
}

Node& Harness::Open(const std::string& path, Where where) {
    Start();
    const Handle<Canvas> canvas = Scene::Instance().Root().GetComponentInChildren<Canvas>();
    if (!canvas) Fail("the scene has no canvas", where);
    // An exact template path wins; only otherwise is the name looked for under "UI/".
    const bool isWindowName = !Templates::Instance().Exists(path) && Templates::Instance().Exists("UI/" + path);
    const Handle<Node> node = Instantiate(isWindowName ? "UI/" + path : path, canvas->GetNode());
    if (node && node->Size() == Vec2(0)) node->FillParent();
    Frame();
    // Asked again after the frame, since a window may close itself during its first one.
    if (!node) Fail(fmt::format("open {}: it did not stay open", path), where);
    return *node;
}

bool Harness::Has(std::string_view path) {
    return Count(path) > 0;
}

int Harness::Count(std::string_view path) {
    Start();
    return static_cast<int>(FindActive(path).size());
}

bool Harness::Sees(std::string_view text) {
    Start();
    return IsTextShown(text, Scene::Instance().Root());
}

// Looks once, without waiting or scrolling as Reach does, so a node scrolled out of view may give
// false.
bool Harness::CanClick(std::string_view path) {
    Start();
    return std::ranges::any_of(FindActive(path), [](const Node* node) { return AimAt(*node).point.has_value(); });
}

std::string Harness::Tree(std::string_view path) {
    Start();
    return DescribeTree(path.empty() ? Scene::Instance().Root() : Find(path, {}));
}

int Harness::DrawCalls() {
    Start();
    return static_cast<int>(SceneRenderer::Instance().Render().Batches().size());
}

Node& Harness::Find(std::string_view path, Where where) {
    Wait(path, where);
    // No frame runs between the last check in Wait and this search, so there is a first node.
    // Later frames may destroy it, so the reference should not be kept across steps.
    return *FindActive(path).front();
}

// An input field on the node itself answers first. Otherwise the first active node with a text
// does, in the order of the visit.
std::string Harness::TextOf(std::string_view path, Where where) {
    const Node& top = Find(path, where);
    if (const auto* field = top.FindComponent<InputField>()) return field->GetText();
    std::optional<std::string> text;
    top.Visit([&](const Node& node) {
        if (!text && node.IsActive()) text = TextOn(node);
    });
    if (!text) Fail(fmt::format("{} has no text", path), where);
    return *text;
}

Vec2 Harness::PointOf(std::string_view path, Where where) {
    return ScreenRect(Find(path, where)).Center();
}

void Harness::Shot(std::string_view name, double settleSeconds) {
    // The time passes even when no folder for pictures is set, so a script runs the same with and
    // without them.
    Pass(settleSeconds);
    if (const char* folder = std::getenv("TIDEHALL_SHOTS")) SavePicture(fmt::format("{}/{}.png", folder, name));
}

void Harness::OpenRenderer() {
    Start();
    if (!m_rig->client->GetEngine().OpenOffscreen()) CheckLog();
}

void Harness::SavePicture(const std::string& file) {
    OpenRenderer();
    const std::shared_ptr<Texture> picture = Screen::Instance().Capture();
    // Any ending other than .jpg gets PNG data.
    const auto bytes = file.ends_with(".jpg") ? picture->EncodeJpeg() : picture->EncodePng();
    if (!bytes || !ReplaceFile(file, *bytes)) Fail("cannot write " + file);
    CheckLog();
}

// Has to be called before the step that logs the error, because each frame checks the log.
void Harness::AllowError(std::string text) {
    m_rig->log.Allow(std::move(text));
}

bool Harness::Logged(std::string_view text) const {
    return m_rig->log.Contains(text);
}

// Builds the report from the reason, the last lines of the log and, once the client has started,
// the visible nodes. A place whose line is 0 is left out.
void Harness::Fail(const std::string& reason, Where where) {
    std::string report = where.line() ? fmt::format("{}:{}: {}", where.file_name(), where.line(), reason) : reason;
    if (const std::string lines = m_rig->log.LastLines(kLogLinesInFailure); !lines.empty()) {
        report += "\n--- the end of the log\n" + lines;
    }
    if (m_rig->started) report += "\n--- the visible nodes\n" + DescribeTree(Scene::Instance().Root());
    throw StepFailure(report);
}

}  // namespace tidehall
