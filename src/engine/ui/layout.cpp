/*
 * Places a node's active children in a row, a column or a grid, and sizes a node to its content.
 * Both components run once when enabled and then on each of the scene's OnLayout calls. Layout
 * first collects its children's extents into m_items, from which the block and cell sizes are
 * worked out, and moves the children only if those extents or its own size differ from the last
 * arrangement. FitContent has no such check and sets the size each time.
 */
#include "engine/ui/layout.h"

#include <glm/common.hpp>

#include "engine/scene/component_type.h"
#include "engine/scene/scene.h"

namespace tidehall {

ENUM_NAMES(Layout::Flow, "row", "column", "grid")
DEFINE_COMPONENT(Layout, Component, m_flow, m_spacing, m_padding, m_align, m_columns)
DEFINE_COMPONENT(FitContent, Component, m_fit, m_extra)

bool Layout::Item::operator==(const Item& other) const {
    // Positions are left out, so a child that has been moved does not count as a change. Node
    // pointers are only compared, never followed, so an old entry may name a node that is gone.
    return node == other.node && extent.min == other.extent.min && extent.max == other.extent.max;
}

void Layout::OnEnable() {
    Scene::Instance().OnLayout.Add(this, &Layout::ArrangeIfChanged);
    Arrange();
}

void Layout::OnDisable() {
    Scene::Instance().OnLayout.Remove(this);
}

void Layout::Collect() {
    m_items.clear();
    for (const auto& child : GetNode().Children()) {
        if (child->IsActiveSelf()) m_items.push_back({child.get(), Extent(*child)});
    }
}

Vec2 Layout::LargestItem() const {
    Vec2 largest(0);
    for (const Item& item : m_items) largest = glm::max(largest, item.extent.Size());
    return largest;
}

int Layout::Columns() const {
    // The automatic count below reads m_items, so Collect must have run first.
    if (m_columns > 0) return m_columns;
    const float room = Inset(GetNode().LocalRect(), m_padding).Size().x;
    return CountThatFits(room, LargestItem().x, m_spacing.x);
}

Vec2 Layout::BlockSize() const {
    if (m_items.empty()) return Vec2(0);
    Vec2 size = LargestItem();
    if (m_flow == Flow::Grid) {
        const int count = static_cast<int>(m_items.size()), columns = Columns();
        // Seven items in 3 columns make (7 + 2) / 3 = 3 lines. With cells 40 wide and a spacing of
        // 10 the width is 3 * 50 - 10 = 140, as the last column has no gap after it.
        return Vec2(std::min(count, columns), (count + columns - 1) / columns) * (size + m_spacing) - m_spacing;
    }
    const int along = m_flow == Flow::Row ? 0 : 1;
    // Starting one gap below zero leaves gaps only between items: widths 30 and 50 with a spacing
    // of 10 give -10 + 40 + 60 = 90. The other axis keeps the largest item's size.
    size[along] = -m_spacing[along];
    for (const Item& item : m_items) size[along] += item.extent.Size()[along] + m_spacing[along];
    return size;
}

Vec2 Layout::PreferredSize() {
    Collect();
    return BlockSize() + PaddingSize(m_padding);
}

void Layout::ArrangeIfChanged() {
    Collect();
    if (m_items != m_arranged || GetNode().Size() != m_arrangedSize) Arrange();
}

void Layout::Arrange() {
    Collect();
    m_arranged = m_items;
    m_arrangedSize = GetNode().Size();

    const Rect block = AlignedRect(Inset(GetNode().LocalRect(), m_padding), BlockSize(), m_align);
    const Vec2 largest = LargestItem();
    const int columns = m_flow == Flow::Grid ? Columns() : 1;
    // Y points up, so the walk starts at the block's top left and goes down by subtracting.
    Vec2 corner(block.min.x, block.max.y);
    int placed = 0;
    for (const Item& item : m_items) {
        Vec2 cell = largest;
        if (m_flow == Flow::Row) cell.x = item.extent.Size().x;
        if (m_flow == Flow::Column) cell.y = item.extent.Size().y;
        const Rect room{{corner.x, corner.y - cell.y}, {corner.x + cell.x, corner.y}};
        // A grid's m_align has already placed the whole block, so within its cell each item is
        // centred.
        const Rect place = AlignedRect(room, item.extent.Size(), m_flow == Flow::Grid ? Alignment() : m_align);
        // The node's origin need not be its lower left corner: an extent that starts at -20 and a
        // place that starts at 100 put the node at 120.
        item.node->SetLocalPosition({place.min - item.extent.min, item.node->LocalPosition().z});

        // A column counts as a grid of one column, so it starts a new line after every item; a row
        // never does.
        if (m_flow != Flow::Row && ++placed % columns == 0) {
            corner = {block.min.x, corner.y - cell.y - m_spacing.y};
        } else {
            corner.x += cell.x + m_spacing.x;
        }
    }
}

void FitContent::OnEnable() {
    Scene::Instance().OnLayout.Add(this, &FitContent::Fit);
    Fit();
}

void FitContent::OnDisable() {
    Scene::Instance().OnLayout.Remove(this);
}

void FitContent::Fit() {
    Node& node = GetNode();
    const Vec2 axes = AxisMask(m_fit);
    Measurable* content = node.FindComponent<Measurable>();
    const Vec2 wanted = (content ? content->PreferredSize() : ChildrenExtent(node).Size()) + m_extra;
    // The mask is 1 on fitted axes and 0 on the others, so fitting only the width takes the wanted
    // width and keeps the present height.
    node.SetSize(wanted * axes + node.Size() * (1.f - axes));
}

}  // namespace tidehall
