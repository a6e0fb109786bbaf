/*
 * Works out how much room nodes take and where boxes go. Extent falls back on a Measurable's
 * preferred size where a node's own box is empty; a layout's answer measures its children in turn,
 * so sizes are gathered from the bottom up.
 */
#include "engine/ui/measure.h"

#include <glm/common.hpp>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/values.h"

namespace tidehall {

bool ParseValue(std::string_view text, Alignment& value) {
    const int index = IndexOfName(
        text, {"bottom-left", "bottom", "bottom-right", "left", "center", "right", "top-left", "top", "top-right"});
    // The order of the names is the arithmetic: three per line, from the bottom up. "right" is 5,
    // so 5 % 3 = 2 and 5 / 3 = 1, halved to (1, 0.5). An unknown name leaves the value alone.
    if (index >= 0) value.at = Vec2(index % 3, index / 3) * 0.5f;
    return index >= 0;
}

bool ParseValue(std::string_view text, Axes& value) {
    const int index = IndexOfName(text, {"none", "horizontal", "vertical", "both"});
    // The names must stay in the order of the enum.
    if (index >= 0) value = static_cast<Axes>(index);
    return index >= 0;
}

Vec2 AxisMask(Axes axes) {
    return {axes == Axes::Horizontal || axes == Axes::Both, axes == Axes::Vertical || axes == Axes::Both};
}

Vec2 PaddingSize(const Vec4& padding) {
    return {padding.x + padding.z, padding.y + padding.w};
}

Rect Inset(const Rect& box, const Vec4& padding) {
    // Y points up, so the bottom padding raises the minimum and the top padding lowers the
    // maximum.
    return {box.min + Vec2(padding.x, padding.w), box.max - Vec2(padding.z, padding.y)};
}

int CountThatFits(float room, float item, float spacing) {
    constexpr float kSlack = 0.01f;
    // Each item is counted with a gap, so the room gets one more: 320 with items of 100 and a
    // spacing of 10 gives 330 / 110 = 3. The slack absorbs rounding, and the divisor is kept at 1
    // or more.
    return std::max(1, static_cast<int>((room + spacing + kSlack) / std::max(item + spacing, 1.f)));
}

Rect AlignedRect(const Rect& box, Vec2 size, Alignment alignment) {
    const Vec2 min = box.min + (box.Size() - size) * alignment.at;
    return {min, min + size};
}

Rect Extent(const Node& node) {
    const Rect box = node.LocalRect();
    Vec2 size = box.Size();
    if (size.x > 0 && size.y > 0) return box;
    Measurable* content = node.FindComponent<Measurable>();
    if (!content) return box;
    const Vec2 preferred = content->PreferredSize();
    for (const int axis : {0, 1}) {
        // Only the empty axis is replaced: a box of 200 by 0 with content of 80 by 30 becomes 200
        // by 30.
        if (size[axis] <= 0) size[axis] = preferred[axis];
    }
    return AlignedRect(box, size, content->GetAlignment());
}

Rect ChildrenExtent(const Node& node) {
    std::optional<Rect> all;
    for (const auto& child : node.Children()) {
        if (!child->IsActiveSelf()) continue;
        const Vec2 position = child->LocalPosition();
        const Rect extent = Extent(*child);
        const Rect one{position + extent.min, position + extent.max};
        // The first child sets the bounds by itself; starting from an empty box would always draw
        // the origin in.
        all = all ? Rect{glm::min(all->min, one.min), glm::max(all->max, one.max)} : one;
    }
    return all.value_or(Rect());
}

}  // namespace tidehall
