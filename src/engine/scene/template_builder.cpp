/*
 * Builds a node tree from expanded markup in three passes. The first makes the nodes with their
 * components and sets plain values, the second links fields to other nodes, and the third lets the
 * finished components object. Written references wait in a map between the first two passes,
 * because they may name nodes that come later in the text. A fault in any pass abandons the whole
 * tree.
 */
#include "engine/scene/template_builder.h"

#include <fmt/core.h>

#include <cctype>
#include <map>

#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

// Each is minX minY maxX maxY.
Vec4 ReadPlace(const Markup& element, std::string_view attribute, std::string_view otherwise) {
    static const std::map<std::string, Vec4> kPlaces = {
        {"center", {.5, .5, .5, .5}}, {"top", {.5, 1, .5, 1}},       {"bottom", {.5, 0, .5, 0}},
        {"left", {0, .5, 0, .5}},     {"right", {1, .5, 1, .5}},     {"top-left", {0, 1, 0, 1}},
        {"top-right", {1, 1, 1, 1}},  {"bottom-left", {0, 0, 0, 0}}, {"bottom-right", {1, 0, 1, 0}},
        {"fill", {0, 0, 1, 1}},       {"fill-x", {0, .5, 1, .5}},    {"fill-y", {.5, 0, .5, 1}},
        {"fill-top", {0, 1, 1, 1}},   {"fill-bottom", {0, 0, 1, 0}}, {"fill-left", {0, 0, 0, 1}},
        {"fill-right", {1, 0, 1, 1}},
    };
    // A text that is no known name is read as numbers, so "top" and "0.5 1 0.5 1" mean the same.
    const auto named = kPlaces.find(element.Get(attribute, otherwise));
    return named != kPlaces.end() ? named->second : ReadAttribute(element, attribute, Vec4());
}

void ReadNodeAttributes(const Markup& element, Node& node) {
    // A margin needs edges to keep away from, so its presence alone changes the default from a
    // point to the full parent.
    const Vec4 anchors = ReadPlace(element, "anchor", element.Find("margin") ? "fill" : "center");
    const Vec2 pivot = ReadPlace(element, "pivot", "center");
    const Vec4 margin = ReadAttribute(element, "margin", Vec4(0));
    Vec3 position = ReadAttribute(element, "pos", Vec3(0));
    Vec2 size = ReadAttribute(element, "size", Vec2(0));

    // The four numbers are left, top, right and bottom, while the low side of the vertical axis is
    // the bottom; hence x pairs with w and z with y.
    const Vec2 lowMargin{margin.x, margin.w}, highMargin{margin.z, margin.y};
    for (int axis = 0; axis < 2; ++axis) {
        // An axis whose two anchors coincide is not stretched, and margins do nothing on it.
        if (anchors[axis] == anchors[axis + 2]) continue;
        // With margins of 10 and 30 and a pivot of 0.5, size shrinks by 40 and position moves by
        // -10, the middle of what is left. Both add to a written size and pos.
        size[axis] -= lowMargin[axis] + highMargin[axis];
        position[axis] += Lerp(lowMargin[axis], -highMargin[axis], pivot[axis]);
    }
    // The node has no parent yet, so this is also its anchored position.
    node.SetLocalPosition(position);
    node.SetAnchors({anchors.x, anchors.y}, {anchors.z, anchors.w});
    node.SetPivot(pivot);
    node.SetSizeDelta(size);

    const Vec3 angles = ReadAttribute(element, "rot", Vec3(0));
    // One number means a turn about z: "90" is read as 90 on all three axes, and only the last is
    // kept.
    node.SetLocalEulerAngles(Words(element.Get("rot")).size() == 1 ? Vec3(0, 0, angles.z) : angles);
    node.SetLocalScale(ReadAttribute(element, "scale", Vec3(1)));
    node.SetActive(ReadAttribute(element, "active", true));
}

bool IsNodeAttribute(std::string_view name) {
    // Must list what ReadNodeAttributes and MakeNode read themselves. Any other attribute is
    // looked up among component fields, so a field with one of these names cannot be set by an
    // attribute.
    return IndexOfName(name,
                       {"name", "script", "pos", "size", "anchor", "pivot", "margin", "rot", "scale", "active"}) >= 0;
}

bool IsMemberName(std::string_view nodeName, std::string_view member, bool mayBeNumbered) {
    // For the member "icon" this accepts "icon" and "m_icon", and with numbering also "m_icon12",
    // but never "iconBar".
    if (nodeName.starts_with("m_")) nodeName.remove_prefix(2);
    if (!nodeName.starts_with(member)) return false;
    const std::string_view rest = nodeName.substr(member.size());
    return rest.empty() || (mayBeNumbered && rest.find_first_not_of("0123456789") == std::string_view::npos);
}

// Serves one tree, since its lists only grow. It keeps pointers into the markup, which must stay
// in place until Build returns.
class Builder {
public:
    std::unique_ptr<Node> Build(const Markup& top) {
        std::unique_ptr<Node> tree = MakeNode(top);
        m_top = tree.get();
        // Linking waits for the whole tree, and checking waits for all links, so neither depends
        // on the order of the text.
        for (const Made& made : m_made) Link(made);
        for (const Made& made : m_made) Check(made);
        return tree;
    }

private:
    struct Made {
        const Markup* element;
        Component* component;
    };
    using Member = std::pair<Component*, const Field*>;

    std::unique_ptr<Node> MakeNode(const Markup& element) {
        auto node = std::make_unique<Node>(element.Get("name", element.tag));
        ReadNodeAttributes(element, *node);

        // These two tags stand for a bare node. Any other tag is itself the name of a component,
        // attached ahead of those in "script".
        if (element.tag != "Node" && element.tag != "Window") AddComponent(element, element.tag, *node);
        const std::string scripts = element.Get("script");
        for (const std::string_view script : Words(scripts)) AddComponent(element, script, *node);

        // Runs after all components are attached, because an attribute may belong to any of them.
        for (const auto& [name, value] : element.attributes) {
            if (IsNodeAttribute(name)) continue;
            const auto [component, field] = FindField(*node, name);
            if (!field || !(field->link || field->parse)) RejectMarkup(element, "unknown attribute " + name);
            if (field->link) {
                // Keyed by component and field address; Link looks the entry up with the address
                // of the type's own field, so the two must be the same object.
                m_references[{component, field}] = value;
            } else if (!field->parse(*component, value)) {
                RejectMarkup(element, fmt::format("bad value or missing asset: {}=\"{}\"", name, value));
            }
        }

        for (const Markup& child : element.children) {
            // A capital makes the child a node of its own; a small letter makes it data for a
            // field of this node. The cast keeps isupper defined for bytes above 127.
            if (std::isupper(static_cast<unsigned char>(child.tag.front()))) {
                node->Adopt(MakeNode(child));
                continue;
            }
            const auto [component, field] = FindField(*node, child.tag);
            if (!field || !field->read) RejectMarkup(child, "no component of this node takes it");
            if (!field->read(*component, child)) RejectMarkup(child, "bad value");
        }
        return node;
    }

    void AddComponent(const Markup& element, std::string_view name, Node& node) {
        const ComponentType* type = FindComponentType(name);
        if (!type || !type->create) RejectMarkup(element, fmt::format("no part or component is named {}", name));
        m_made.push_back({&element, &node.Attach(type->create())});
    }

    Node* Resolve(Node& from, std::string_view path) const {
        if (path == ".") return &from;
        // Gives null at the top node, which the caller reports as a missing node.
        if (path == "..") return from.Parent();
        // The nearest scope first, so that repeated parts each find their own.
        for (Node* scope = &from; scope; scope = scope->Parent()) {
            if (const Handle<Node> found = scope->Search(path)) return found.Get();
        }
        return path == m_top->Name() ? m_top : nullptr;
    }

    std::vector<Node*> NamedTargets(const Made& made, std::string_view paths) const {
        std::vector<Node*> targets;
        for (const std::string_view path : ListItems(paths)) {
            const bool wantsChildren = path.ends_with("/*");
            Node* node = Resolve(made.component->GetNode(), wantsChildren ? path.substr(0, path.size() - 2) : path);
            if (!node) RejectMarkup(*made.element, fmt::format("no node {}", path));
            if (!wantsChildren) {
                targets.push_back(node);
                continue;
            }
            for (const auto& child : node->Children()) targets.push_back(child.get());
        }
        return targets;
    }

    static std::vector<Node*> DefaultTargets(Node& from, const Field& field) {
        std::vector<Node*> targets;
        // A list takes all matching nodes that the visit reaches, such as "slot1" and "m_slot2",
        // but not the node itself.
        if (field.isList) {
            from.Visit([&](Node& node) {
                if (&node != &from && IsMemberName(node.Name(), field.name, true)) targets.push_back(&node);
            });
            return targets;
        }
        // A single field tries its plain name first, then the "m_" form, and its own node last.
        Handle<Node> nearest = from.Search(field.name);
        if (!nearest) nearest = from.Search(fmt::format("m_{}", field.name));
        if (!nearest && IsMemberName(from.Name(), field.name, false)) nearest = from;
        if (nearest) targets.push_back(nearest.Get());
        return targets;
    }

    void Link(const Made& made) const {
        const ComponentType& type = made.component->Type();
        for (const Field& field : type.fields) {
            if (!field.link) continue;
            const auto written = m_references.find({made.component, &field});
            const bool isWritten = written != m_references.end();
            const std::vector<Node*> targets =
                isWritten ? NamedTargets(made, written->second) : DefaultTargets(made.component->GetNode(), field);
            if (!isWritten && targets.empty()) {
                RejectMarkup(*made.element, fmt::format("nothing fills {}::{}", type.name, field.name));
            }
            for (Node* target : targets) {
                if (field.link(*made.component, *target)) continue;
                RejectMarkup(*made.element, fmt::format("{} lacks the component that {}::{} needs", target->Path(),
                                                        type.name, field.name));
            }
        }
    }

    static void Check(const Made& made) {
        for (const Field& field : made.component->Type().fields) {
            const Action* action = field.action ? field.action(*made.component) : nullptr;
            // An action that names no method passes; one that does needs a receiver, looked for
            // from this component's node.
            if (action && *action && !action->Receiver(made.component->GetNode())) {
                RejectMarkup(*made.element, "no component above lists the method " + action->method);
            }
        }
        const std::string fault = made.component->TemplateFault();
        if (!fault.empty()) RejectMarkup(*made.element, fault);
    }

    Node* m_top = nullptr;
    std::vector<Made> m_made;
    std::map<Member, std::string> m_references;
};

}  // namespace

std::unique_ptr<Node> BuildTemplate(const Markup& top) {
    return Builder().Build(top);
}

}  // namespace tidehall
