// Opens windows from templates on their layers, finds them and closes them; also the shared message box and toast.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/singletion.h"
#include "framework/windows/message_box_options.h"
#include "framework/windows/ui_base.h"
#include "framework/windows/ui_resouce_path.h"

namespace tidehall {

class Camera;
struct ComponentType;
class UIMessageBox;
class UISimpleMsg;

// Opening gives the T on the window's top node. It gives nothing when the template is missing, which is logged, and
// while CloseAll runs, so that a window which reopens another as it closes leaves none behind. A window that is no
// T is logged and given as nothing too; one made for the call is destroyed at once.
class WindowMgr : public Singletion<WindowMgr> {
public:
    // Makes the cameras, the canvas and its layers. Once, before the first window.
    static void LoadScene();

    // With `onlyOne`, an open window of that name is shown and handed back instead.
    template <class T = UIBase>
    static Handle<T> CreateUIByName(std::string_view name, bool onlyOne = true) {
        return CreateUIByPath<T>(PathOf(name), onlyOne);
    }

    template <class T = UIBase>
    static Handle<T> CreateUIByPath(std::string_view path, bool onlyOne = true) {
        return Opened<T>(Instance().Open(std::string(path), onlyOne, Source::BuiltIn));
    }

    // For templates under "Assets/". They need a UIBase, and always lie on the WindowUI layer.
    template <class T = UIBase>
    static Handle<T> CreateUIByArchive(std::string_view assetPath, bool onlyOne = true) {
        return Opened<T>(Instance().Open(std::string(assetPath), onlyOne, Source::Archive));
    }

    // Opens a new window on a later frame, unless the callback's owner has gone by then.
    static void CreateUIByPathLater(std::string path, Callback<UIBase&> onOpen);

    // The oldest open window of that name, or nothing.
    template <class T = UIBase>
    static Handle<T> GetUIByName(std::string_view name) {
        return GetUIByPath<T>(PathOf(name));
    }

    template <class T = UIBase>
    static Handle<T> GetUIByPath(std::string_view path) {
        return Part<T>(Instance().Find(path));
    }

    // All open windows of that name that the selector accepts. One of that name that is no T is logged and skipped.
    template <class T, class Selector>
    static std::vector<Handle<T>> GetUIByName(std::string_view name, Selector accepts) {
        const std::string path = PathOf(name);
        std::vector<Handle<T>> matches;
        for (const Handle<UIBase>& window : OpenWindows()) {
            if (window->UIPath() != path) continue;
            const Handle<T> match = Part<T>(window);
            if (!match) LogNotA(*window, T::StaticType());
            if (match && accepts(*match)) matches.push_back(match);
        }
        return matches;
    }

    // Oldest first.
    static std::vector<Handle<UIBase>> OpenWindows();

    static void Close(int64_t guid);
    // Destroys every window before it returns.
    static void CloseAll();

    // ShowMessageBox("是否退出游戏", {.confirm = {this, &T::Quit}, .showCancel = true, .key = "isback"})
    static Handle<UIMessageBox> ShowMessageBox(std::string_view text, MessageBoxOptions options = {});
    static Handle<UISimpleMsg> ShowSimpleMsg(std::string_view text);
    // Shows nothing while `count` toasts with that text are floating.
    static Handle<UISimpleMsg> ShowSimpleMsg(std::string_view text, int count);

    static Handle<Node> GetUIParent(UIType layer);
    static Handle<Node> CanvasTrans();
    static Handle<Camera> UICamera();

    // A copy of a template that is no window of its own, at the middle of the parent or filling it.
    static Handle<Node> InstantiateUIObj(const Node& original, Node& parent, bool fill);
    static void SetUIParent(Node& node, Node& parent, bool fill);

    // The largest id is never given; the count goes on from 0.
    static constexpr int64_t NextGUID(int64_t last) { return last >= INT64_MAX - 1 ? 0 : last + 1; }

private:
    enum class Source { BuiltIn, Archive };

    static std::string PathOf(std::string_view name) { return UIResoucePath::UI + std::string(name); }

    struct Opening {
        Handle<UIBase> window;
        // Made for this call, rather than found open.
        bool made = false;
    };

    template <class T>
    static Handle<T> Part(const Handle<UIBase>& window) {
        return window ? window->GetComponent<T>() : nullptr;
    }

    template <class T>
    static Handle<T> Opened(const Opening& opening) {
        const Handle<T> part = Part<T>(opening.window);
        if (opening.window && !part) Instance().Refuse(*opening.window, opening.made, T::StaticType());
        return part;
    }

    static void LogNotA(const UIBase& window, const ComponentType& type);
    void Refuse(UIBase& window, bool made, const ComponentType& type);

    bool FindCanvas();
    Opening Open(const std::string& path, bool onlyOne, Source source);
    Handle<UIBase> Make(const std::string& path, Source source);
    Handle<UIBase> Find(std::string_view path) const;
    void Retire(UIBase& window);

    Handle<Node> m_canvas;
    std::array<Handle<Node>, static_cast<size_t>(UIType::TypeCount)> m_layers;
    std::vector<Handle<UIBase>> m_open;
    // Closed, but not yet destroyed.
    std::vector<Handle<Node>> m_closed;
    int64_t m_lastGUID = 0;
    bool m_closingAll = false;
};

}  // namespace tidehall
