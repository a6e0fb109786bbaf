// Plays the whole client through real input, without a window. See docs/testing.md.
// Against the practice server it runs on a virtual clock, which moves only while nothing is on its way over the wire.
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/input/input.h"
#include "engine/scene/node.h"
#include "main/options.h"

namespace tidehall {

namespace practice {
class Server;
}

// What a step throws when it cannot be done, or when an unexpected error is logged during it.
class StepFailure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

// Paths are as for FindActive in scene_query.h: "UILogin/wechatBtn", "UIMessageBox/确定", "UIMail/row#1/open".
class Harness {
public:
    using Where = std::source_location;

    Harness();
    ~Harness();

    // Read at the start. With no data folder a temporary one is used.
    ClientOptions options;
    // Seconds of game time after which a wait gives up.
    double patience = 60;

    // --- The client. The first step starts it, if this call has not.

    void Start();
    // On the same data folder and the same server.
    void Restart();
    void Resize(int width, int height);
    // May be used before the start, to set the scene.
    practice::Server& Server();
    const std::string& DataFolder();
    bool HasQuit() const;

    // --- Time

    void Step(int frames = 1);
    void Pass(double seconds);
    // Without the frames in between, as when the phone has slept.
    void Skip(double seconds);
    void Wait(std::string_view path, Where where = Where::current());
    void Gone(std::string_view path, Where where = Where::current());
    // Until a visible text contains this; the second form looks only below a node.
    void See(std::string_view text, Where where = Where::current());
    void See(std::string_view path, std::string_view text, Where where = Where::current());
    void Until(const std::function<bool()>& condition, Where where = Where::current());

    // --- Input. Points are pixels from the bottom left.

    // Waits until a finger can reach the node and it is enabled, rolling a scroll view to it if need be.
    void Click(std::string_view path, Where where = Where::current()) { Hold(path, 0, where); }
    void Hold(std::string_view path, double seconds, Where where = Where::current());
    // Clicks the input field, deletes what it holds and types.
    void Type(std::string_view path, std::string_view text, Where where = Where::current());
    void Touch(Vec2 point, double seconds = 0);
    void Drag(Vec2 from, Vec2 to, double seconds = 0.3);
    void Drag(std::string_view path, Vec2 by, Where where = Where::current());
    // Down and up in one frame.
    void Press(Key key);
    // Each takes a frame, so that a key can be held in between.
    void KeyDown(Key key);
    void KeyUp(Key key);
    // Shows any template on top of the canvas.
    Node& Open(const std::string& path, Where where = Where::current());

    // --- Looking. These answer at once...

    bool Has(std::string_view path);
    int Count(std::string_view path);
    bool Sees(std::string_view text);
    bool CanClick(std::string_view path);
    std::string Tree(std::string_view path = {});
    int DrawCalls();

    // --- ...and these first wait for the node.

    Node& Find(std::string_view path, Where where = Where::current());
    // The first T on or below the node.
    template <class T>
    T& Find(std::string_view path, Where where = Where::current()) {
        T* component = Find(path, where).GetComponentInChildren<T>().Get();
        if (!component) Fail(std::string(path) + " has no such component", where);
        return *component;
    }
    // The first text on or below the node.
    std::string TextOf(std::string_view path, Where where = Where::current());
    Vec2 PointOf(std::string_view path, Where where = Where::current());

    // --- Pictures

    // Nothing is drawn until this is called. A test needs it when the client itself captures the screen.
    void OpenRenderer();
    // Lets things settle, and then writes NAME.png if $TIDEHALL_SHOTS names a folder.
    void Shot(std::string_view name, double settleSeconds = 0.5);
    // A PNG, or a JPEG if the name ends so.
    void SavePicture(const std::string& file);

    // --- The log

    // From now on, errors that contain the text fail nothing.
    void AllowError(std::string text);
    bool Logged(std::string_view text) const;
    // Shuts the client down, and fails on errors logged since the last frame.
    void Finish();

    // Adds the end of the log and the visible tree to the reason.
    [[noreturn]] void Fail(const std::string& reason, Where where = {});

private:
    struct Rig;

    void Prepare();
    void Frame();
    void Settle();
    void CheckLog();
    // Runs frames until the obstacle is an empty text.
    void Await(std::string_view step, const std::function<std::string()>& obstacle, Where where);
    Vec2 Reach(std::string_view path, Where where);

    std::unique_ptr<Rig> m_rig;
};

}  // namespace tidehall
