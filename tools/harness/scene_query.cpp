/*
 * Turns paths and texts into nodes of the running scene, and tells whether a player could see or
 * touch them. A path is followed from the scene's root, each step searching everything active
 * below the matches of the one before. Visibility is judged by replaying the enclosing groups into
 * a draw list, and reach by the event system's own hit test. The answers hold for the moment of
 * the call, and the returned pointers own nothing.
 */
#include "harness/scene_query.h"

#include <fmt/core.h>

#include "base/checked.h"
#include "base/text.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/event_system.h"
#include "engine/ui/sprite_text.h"
#include "engine/ui/text.h"

namespace tidehall {
namespace {

// Breadth first, without the node itself.
std::vector<Node*> ActiveBelow(const Node& top) {
    std::vector<Node*> nodes;
    const auto addChildren = [&](const Node& parent) {
        for (const auto& child : parent.Children()) {
            if (child->IsActive()) nodes.push_back(child.get());
        }
    };
    addChildren(top);
    // The vector is also the queue: it grows while it is walked, so the loop needs an index and a
    // fresh size each time.
    for (size_t i = 0; i < nodes.size(); ++i) addChildren(*nodes[i]);
    return nodes;
}

// Names come first, so that texts are read only when no name fits.
std::vector<Node*> MatchStep(const std::vector<Node*>& parents, std::string_view step) {
    std::vector<Node*> below, matches;
    for (const Node* parent : parents) {
        const std::vector<Node*> more = ActiveBelow(*parent);
        below.insert(below.end(), more.begin(), more.end());
    }
    const auto collect = [&](auto fits) {
        for (Node* node : below) {
            // Parents may lie inside one another, so a node can turn up below several of them. It
            // is kept once, or it would be counted twice by "#".
            if (fits(*node) && std::find(matches.begin(), matches.end(), node) == matches.end())
                matches.push_back(node);
        }
    };
    collect([&](const Node& node) { return node.Name() == step; });
    if (matches.empty()) collect([&](const Node& node) { return TextOn(node) == step; });
    return matches;
}

std::vector<Node*> KeepNth(std::vector<Node*> nodes, size_t index) {
    // Screen y grows upwards, so it is negated to put the top first. Rounding puts heights a
    // fraction apart into one row: (300, 99.8) and (100, 100.2) both get -100, and then the
    // smaller x wins.
    const auto place = [](const Node* node) {
        const Vec2 point = LocalToScreen(*node);
        return std::pair(-std::round(point.y), point.x);
    };
    std::stable_sort(nodes.begin(), nodes.end(), [&](const Node* a, const Node* b) { return place(a) < place(b); });
    // An index past the end leaves no match, which a caller sees just like a name that is not
    // there.
    if (!HasIndex(nodes, index)) return {};
    return {nodes[index]};
}

std::string WithoutColorTags(std::string text) {
    // The search resumes where the tag was cut out, since another may now start there. A tag that
    // is never closed ends the loop and stays in the text.
    for (size_t open = 0; (open = text.find("<color=", open)) != std::string::npos;) {
        const size_t close = text.find('>', open);
        if (close == std::string::npos) break;
        text.erase(open, close + 1 - open);
    }
    return ReplaceAll(std::move(text), "</color>", "");
}

// Asks the node's groups just as the renderer would.
bool IsShown(const Node& node) {
    const Handle<Camera> camera = Camera::For(node);
    if (!camera) return false;
    DrawList list;
    list.Begin(camera->PixelSize());
    list.SetView(camera->WorldToScreenMatrix());
    for (const Node* above = &node; above; above = above->Parent()) {
        list.SetTransform(above->WorldMatrix());
        for (const auto& component : above->Components()) {
            Drawable* drawable = component->AsDrawable();
            if (drawable && drawable->IsEnabled() && drawable->IsGroup()) drawable->Enclose(list);
        }
    }
    // The loop ends with the topmost node's transform, so the node's own is put back before its
    // local box is tested. The box grows by 1 on each side, so that one of no size still has an
    // area.
    list.SetTransform(node.WorldMatrix());
    const Rect box = node.LocalRect();
    return !list.IsHidden() && list.IsVisible({box.min - 1.f, box.max + 1.f});
}

// Empty if nothing is.
std::string ObstacleAt(Vec2 point, const Node& target) {
    if (!Rect{Vec2(0), Screen::Instance().Size()}.Contains(point)) return "it is off the screen";
    const Handle<Node> hit = EventSystem::Instance().HitTest(point);
    if (!hit) return "nothing takes a touch there";
    // A label inside a button counts as reached when the touch lands on the button, but only if
    // that ancestor handles presses.
    const bool isItsButton = target.IsWithin(*hit) && hit->FindComponent<PressHandler>();
    if (!hit->IsWithin(target) && !isItsButton) return "a touch there lands on " + hit->Path();
    const Control* control = hit->FindComponent<Control>();
    return control && !control->IsInteractable() ? hit->Path() + " is disabled" : "";
}

void Describe(const Node& node, int depth, std::string& out) {
    if (!node.IsActive()) return;
    out += std::string(2 * depth, ' ') + node.Name();
    if (const auto text = TextOn(node)) out += fmt::format(" \"{}\"", ReplaceAll(*text, "\n", "\\n"));
    if (node.FindComponent<PointerHandler>()) {
        const Vec2 centre = ScreenRect(node).Center();
        const Control* control = node.FindComponent<Control>();
        out += fmt::format(" [{:.0f} {:.0f}{}]", centre.x, centre.y,
                           control && !control->IsInteractable() ? " disabled" : "");
    }
    out += '\n';
    for (const auto& child : node.Children()) Describe(*child, depth + 1, out);
}

}  // namespace

std::vector<Node*> FindActive(std::string_view path) {
    std::vector<Node*> nodes{&Scene::Instance().Root()};
    for (const std::string_view step : Split(path, '/')) {
        // Only a number after the last "#" is an index; otherwise the whole step is looked up as
        // it stands. The index counts the matches below all parents together, not below each.
        const size_t mark = step.rfind('#');
        const auto index = mark == step.npos ? std::nullopt : ParseNumber<size_t>(step.substr(mark + 1));
        nodes = index ? KeepNth(MatchStep(nodes, step.substr(0, mark)), *index) : MatchStep(nodes, step);
    }
    return nodes;
}

std::optional<std::string> TextOn(const Node& node) {
    if (const auto* text = node.FindComponent<Text>(); text && text->IsEnabled())
        return WithoutColorTags(text->GetText());
    if (const auto* text = node.FindComponent<SpriteText>(); text && text->IsEnabled()) return text->GetText();
    return std::nullopt;
}

bool IsTextShown(std::string_view part, const Node& within) {
    if (!within.IsActive()) return false;
    // IsShown comes last because it walks all the ancestors. If this node fails, its children are
    // still searched.
    if (const auto text = TextOn(within); text && text->find(part) != text->npos && IsShown(within)) return true;
    const auto children = within.Children();
    return std::any_of(children.begin(), children.end(), [&](const auto& child) { return IsTextShown(part, *child); });
}

Aim AimAt(const Node& node) {
    // The box reaches 0.5 of its size from the centre, so 0.45 stays just inside the edge. On a
    // box of 200 by 100, the tries after the centre lie 90 to the left and right, then 45 above
    // and below.
    constexpr float kReach = 0.45f;
    const Graphic* graphic = node.FindComponent<Graphic>();
    const Rect box = graphic && graphic->CoversScreen() ? Rect{Vec2(0), Screen::Instance().Size()} : ScreenRect(node);
    for (const Vec2& offset : {Vec2(0), Vec2(-1, 0), Vec2(1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        const Vec2 point = box.Center() + offset * box.Size() * kReach;
        if (ObstacleAt(point, node).empty()) return {point};
    }
    // With every try blocked, the reason given is the one at the centre.
    return {.obstacle = ObstacleAt(box.Center(), node)};
}

std::string DescribeTree(const Node& top) {
    std::string out;
    if (top.Parent()) {
        Describe(top, 0, out);
    } else {
        for (const auto& child : top.Children()) Describe(*child, 0, out);
    }
    return out;
}

}  // namespace tidehall
