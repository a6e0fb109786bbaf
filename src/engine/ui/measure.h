// How much room a node takes, for layouts and scroll views.
#pragma once

#include <string_view>

#include "engine/scene/node.h"

namespace tidehall {

// A place in a box, as fractions from its bottom left. Written "center", "left", "top-right"...
struct Alignment {
    Vec2 at{0.5f};

    bool operator==(const Alignment&) const = default;
};

// Written "none", "horizontal", "vertical" or "both".
enum class Axes { None, Horizontal, Vertical, Both };

bool ParseValue(std::string_view text, Alignment& value);
bool ParseValue(std::string_view text, Axes& value);

// 1 along the given axes and 0 across.
Vec2 AxisMask(Axes axes);

// A component whose content has a size of its own. Where its node's box has no width or no height, the content's
// counts.
class Measurable {
public:
    virtual Vec2 PreferredSize() = 0;
    virtual Alignment GetAlignment() const = 0;

protected:
    ~Measurable() = default;
};

// Padding is left, top, right, bottom.
Vec2 PaddingSize(const Vec4& padding);
Rect Inset(const Rect& box, const Vec4& padding);
// How many items go side by side in the room; at least one.
int CountThatFits(float room, float item, float spacing);

// A box of this size, aligned within another.
Rect AlignedRect(const Rect& box, Vec2 size, Alignment alignment);
// The room that the node takes, in its own coordinates.
Rect Extent(const Node& node);
// The room that the shown children take, in the node's coordinates.
Rect ChildrenExtent(const Node& node);

}  // namespace tidehall
