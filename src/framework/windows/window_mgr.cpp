/*
 * Opens, finds and closes windows. Open reuses a window or has Make clone a template into its
 * layer, give it an id and list it in m_open. Retire moves it from there to m_closed, where its
 * node waits for destruction. CloseAll empties both lists and blocks opening meanwhile. The layers
 * hang under the scene's canvas, which is looked up on first need.
 */
#include "framework/windows/window_mgr.h"

#include "base/baked_layout.h"
#include "base/checked.h"
#include "base/log.h"
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "framework/audio/audio_mgr.h"
#include "framework/core/x_debug.h"
#include "framework/resources/resource_mgr.h"
#include "framework/windows/ui_message_box.h"
#include "framework/windows/ui_simple_msg.h"

namespace tidehall {
namespace {

constexpr std::array kLayerNames{"SceneUI", "WindowUI", "WarningUI", "BannerUI", "LoadingUI", "DisplayUI"};
// The names are indexed by UIType, so both must keep the same order; this checks just the count.
static_assert(kLayerNames.size() == static_cast<size_t>(UIType::TypeCount));

void Place(Node& node, bool fill) {
    node.SetLocalScale(1);
    if (fill) node.FillParent();
    node.SetAnchoredPosition(Vec2(0));
}

}  // namespace

void WindowMgr::LoadScene() {
    if (const Handle<Node> scene = Instantiate("Scene", Scene::Instance().Root())) {
        EventSystem::Instance().OnButtonClick.Add(scene.Get(), [](Button& button) { AudioMgr::Play(button.Sound()); });
    }
}

bool WindowMgr::FindCanvas() {
    // Once the handle is empty, the next call searches again and refreshes the layers with the
    // canvas.
    if (m_canvas) return true;
    m_canvas = Scene::Instance().Root().Search("Canvas");
    if (!m_canvas) {
        XDebug::LogError("UIRoot not found");
        return false;
    }
    for (size_t i = 0; i < m_layers.size(); ++i) m_layers[i] = m_canvas->Find(std::string("Main/") + kLayerNames[i]);
    return true;
}

Handle<Node> WindowMgr::CanvasTrans() {
    Instance().FindCanvas();
    return Instance().m_canvas;
}

Handle<Node> WindowMgr::GetUIParent(UIType layer) {
    const Handle<Node>* node = At(Instance().m_layers, static_cast<int>(layer));
    // The pointer leads into m_layers, which FindCanvas may only now fill, so it is read after
    // that call.
    return node && Instance().FindCanvas() ? *node : nullptr;
}

Handle<Camera> WindowMgr::UICamera() {
    const Handle<Node> canvas = CanvasTrans();
    return canvas ? Camera::For(*canvas) : nullptr;
}

void WindowMgr::SetUIParent(Node& node, Node& parent, bool fill) {
    node.SetParent(parent);
    Place(node, fill);
}

Handle<Node> WindowMgr::InstantiateUIObj(const Node& original, Node& parent, bool fill) {
    const Handle<Node> copy = original.Clone(parent);
    if (copy) Place(*copy, fill);
    return copy;
}

WindowMgr::Opening WindowMgr::Open(const std::string& path, bool onlyOne, Source source) {
    // Keeps an OnClose or OnDestroy that runs during CloseAll from opening a window that would
    // outlive it.
    if (m_closingAll) return {};
    const Handle<UIBase> open = onlyOne ? Find(path) : nullptr;
    // The true marks a window as newly made. Refuse destroys such a window but leaves a reused one
    // open.
    if (!open) return {Make(path, source), true};
    open->SetActive(true);
    return {open};
}

void WindowMgr::LogNotA(const UIBase& window, const ComponentType& type) {
    Log::Error("The window {} is no {}", window.UIPath(), type.name);
}

// A window made for a caller that cannot use it leaves nothing behind.
void WindowMgr::Refuse(UIBase& window, bool made, const ComponentType& type) {
    LogNotA(window, type);
    if (!made) return;
    Retire(window);
    window.GetNode().DestroyNow();
}

Handle<UIBase> WindowMgr::Make(const std::string& path, Source source) {
    const Handle<Node> original = Templates::Instance().Load(path);
    if (!original) return nullptr;
    const UIBase* pattern = original->FindComponent<UIBase>();
    if (!pattern && source == Source::Archive) {
        Log::Error("The window {} has no UIBase", path);
        return nullptr;
    }
    // An archived window goes to the WindowUI layer whatever type it reports. A built-in template
    // without a UIBase goes there too, and gets a plain one below.
    const bool hasOwnLayer = pattern && source == Source::BuiltIn;
    const Handle<Node> layer = GetUIParent(hasOwnLayer ? pattern->GetUIType() : UIType::WindowUI);
    // The layers go inactive as the scene is torn down.
    if (!layer || !layer->IsActive()) return nullptr;

    // Before the copy, so that the window's OnCreate sees its real size.
    Place(*original, true);
    const Handle<Node> node = original->Clone(*layer);
    if (!node) return nullptr;
    // Above any window that its OnCreate opened.
    node->SetAsLastSibling();

    UIBase& window = node->FindComponent<UIBase>() ? *node->FindComponent<UIBase>() : node->AddComponent<UIBase>();
    window.m_guid = m_lastGUID = NextGUID(m_lastGUID);
    window.m_path = path;
    // Until here UIBase::Close does nothing, so a window cannot close itself from its OnCreate.
    window.m_isOpen = true;
    std::erase(m_open, nullptr);
    return m_open.emplace_back(window);
}

void WindowMgr::CreateUIByPathLater(std::string path, Callback<UIBase&> onOpen) {
    // Each call opens a window of its own, even if one with this path is open. If the load or the
    // opening fails, onOpen is not called.
    const auto open = [path, onOpen](Handle<Node> original) {
        if (const auto window = original ? CreateUIByPath(path, false) : nullptr) onOpen(*window);
    };
    // A callback lends its owner's life to the one made from it.
    ResourceMgr::LoadObjectByPath(path, {&onOpen, open});
}

Handle<UIBase> WindowMgr::Find(std::string_view path) const {
    // Handles of destroyed windows may still be in the list, hence the null test. Of several
    // windows with one path, the oldest is found.
    const auto found =
        std::ranges::find_if(m_open, [&](const auto& window) { return window && window->m_path == path; });
    return found == m_open.end() ? nullptr : *found;
}

std::vector<Handle<UIBase>> WindowMgr::OpenWindows() {
    std::erase(Instance().m_open, nullptr);
    // Returns a copy, so that callers can close windows while they go through it.
    return Instance().m_open;
}

// The window leaves the table first, so that nothing its OnClose sets off can close it again.
void WindowMgr::Retire(UIBase& window) {
    window.m_isOpen = false;
    std::erase(m_open, Handle<UIBase>(window));
    std::erase(m_closed, nullptr);
    m_closed.emplace_back(window.GetNode());
    // The node lasts until the end of the frame, so OnClose below still has a whole window to work
    // with.
    window.GetNode().Destroy();
    if (window.m_path.starts_with(baked::kArchivedPrefix)) Templates::Instance().Unload(window.m_path);
    Guarded([&] { window.OnClose(); });
}

void WindowMgr::Close(int64_t guid) {
    for (const Handle<UIBase>& window : OpenWindows()) {
        // Returns at once, as ids are not shared. An unknown id changes nothing.
        if (window->m_guid == guid) return Instance().Retire(*window);
    }
}

void WindowMgr::CloseAll() {
    WindowMgr& self = Instance();
    // The old value is put back at the end, so a CloseAll called from within another does not
    // allow opening too early.
    const bool wasClosingAll = std::exchange(self.m_closingAll, true);
    for (const Handle<UIBase>& window : OpenWindows()) {
        // An earlier window's OnClose may have closed this one already, and it must not be retired
        // twice.
        if (window && window->IsOpen()) self.Retire(*window);
    }
    // Also those closed earlier in this frame, whose OnDestroy could otherwise open a window afterwards.
    for (const Handle<Node>& node : std::exchange(self.m_closed, {})) {
        if (node) node->DestroyNow();
    }
    self.m_closingAll = wasClosingAll;
}

Handle<UIMessageBox> WindowMgr::ShowMessageBox(std::string_view text, MessageBoxOptions options) {
    if (!options.key.empty()) {
        const auto hasKey = [&](const UIMessageBox& box) { return box.HoldsKey(options.key); };
        const auto open = GetUIByName<UIMessageBox>(UIResoucePath::UIMessageBox, hasKey);
        // The open box keeps its own text and callbacks; the new ones are dropped.
        if (!open.empty()) return open.front();
    }
    // False lets boxes stack, each with its own options.
    const auto box = CreateUIByName<UIMessageBox>(UIResoucePath::UIMessageBox, false);
    if (box) box->Init(text, std::move(options));
    return box;
}

Handle<UISimpleMsg> WindowMgr::ShowSimpleMsg(std::string_view text) {
    const auto toast = CreateUIByName<UISimpleMsg>(UIResoucePath::UISimpleMsg, false);
    if (toast) toast->Init(text);
    return toast;
}

Handle<UISimpleMsg> WindowMgr::ShowSimpleMsg(std::string_view text, int count) {
    const auto saysTheSame = [&](const UISimpleMsg& toast) { return toast.Message() == text; };
    const auto floating = GetUIByName<UISimpleMsg>(UIResoucePath::UISimpleMsg, saysTheSame);
    // With a count of 2, a text that floats once is shown again, and one that floats twice gives
    // null. An empty text has no limit.
    return text.empty() || std::ssize(floating) < count ? ShowSimpleMsg(text) : nullptr;
}

}  // namespace tidehall
