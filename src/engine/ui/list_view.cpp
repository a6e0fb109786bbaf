/*
 * Shows a long list through a small pool of rows cloned from a hidden pattern. Provide stores the
 * items and the draw callback, and DrawRows, run on every late update, works out which indices are
 * near the view and hands changed slots to Assign, which fills, places and shows the row. Sizes
 * are worked out per axis: "along" is the scrolling direction and "across" the other.
 */
#include "engine/ui/list_view.h"

#include <glm/common.hpp>

#include "base/log.h"
#include "engine/scene/component_type.h"

namespace tidehall {

DEFINE_COMPONENT(ListRow, Component)
DEFINE_COMPONENT(ListView, ScrollView, m_spacing, m_padding, m_perLine)

namespace {
// One before the view and one after it.
constexpr int kSpareLines = 2;
}  // namespace

void ListView::OnCreate() {
    Pattern();
    ScrollView::OnCreate();
}

void ListView::OnEnable() {
    DrawRows();
}

void ListView::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    DrawRows();
}

Node* ListView::Pattern() {
    if (m_pattern) return m_pattern.Get();
    const Handle<Node> holder = GetNode().Find("Pattern");
    for (const auto& child : (holder ? *holder : GetNode()).Children()) {
        // "Content" is passed over because it may be the list's own child, and it is not a row to
        // copy.
        if (child->Name() == "Content") continue;
        m_pattern = child.get();
        m_pattern->SetActive(false);
        break;
    }
    return m_pattern.Get();
}

void ListView::Provide(std::any items, int count, Callback<Node&, int> draw) {
    m_items = std::move(items);
    m_draw = std::move(draw);
    // Compared before m_count is overwritten. The offset is pulled back only after that, and not
    // during a drag, where the finger decides it.
    const bool shorter = count < m_count;
    m_count = std::max(count, 0);
    if (shorter && !IsDragging()) SetOffset(glm::min(Offset(), MaxOffset()));
    // Forced, since the same index may now stand for a different item.
    Redraw();
}

void ListView::Redraw(bool force) {
    // Remembered rather than passed on: if the list is hidden or already drawing, DrawRows returns
    // early and the next one that runs still redraws everything.
    m_stale |= force;
    DrawRows();
}

int ListView::Along() const {
    return Direction() == Axes::Horizontal ? 0 : 1;
}

Vec2 ListView::InnerSize() const {
    return GetNode().Size() - PaddingSize(m_padding);
}

Vec2 ListView::CellSize() {
    const Node* pattern = Pattern();
    if (!pattern) return Vec2(0);
    const int across = 1 - Along();
    Vec2 size = pattern->SizeDelta();
    if (size[across] <= 0) {
        const auto perLine = static_cast<float>(std::max(m_perLine, 1));
        // Shares the inner size among the items and the gaps between them: 320 with a spacing of
        // 10 and 3 per line gives 330 / 3 - 10 = 100. A negative size in the pattern narrows each
        // cell further.
        size[across] += (InnerSize()[across] + m_spacing[across]) / perLine - m_spacing[across];
    }
    return size;
}

Vec2 ListView::RowSize() {
    // At least 1 each way, as offsets and view sizes are divided by it.
    return glm::max(CellSize() + m_spacing, Vec2(1));
}

int ListView::ItemsPerLine() {
    const int across = 1 - Along();
    return m_perLine > 0 ? m_perLine : CountThatFits(InnerSize()[across], CellSize()[across], m_spacing[across]);
}

int ListView::RowCount() {
    constexpr float kSlack = 0.001f;
    // The slack keeps a rounding error from adding a line: a view 300 long with steps of 100
    // counts 3 lines, and the spare ones make 5.
    const float lines = std::ceil(std::max(GetNode().Size()[Along()], 0.f) / RowSize()[Along()] - kSlack);
    return (static_cast<int>(lines) + kSpareLines) * ItemsPerLine();
}

Vec2 ListView::ContentSize() {
    const int perLine = ItemsPerLine();
    const int lines = (m_count + perLine - 1) / perLine;
    Vec2 size(0);
    size[Along()] = (static_cast<float>(lines) * RowSize() - m_spacing + PaddingSize(m_padding))[Along()];
    return size;
}

void ListView::ScrollToRow(int index, float seconds, Callback<> done) {
    const int line = index / ItemsPerLine();
    ScrollTo(static_cast<float>(line) * RowSize(), seconds, std::move(done));
    DrawRows();
}

Handle<Node> ListView::RowAt(int index) const {
    const auto slot = std::ranges::find(m_slots, index, &Slot::index);
    // Empty slots hold -1, so a negative index must be refused or it would match one of them.
    return index >= 0 && slot != m_slots.end() ? slot->node : nullptr;
}

// Item i always goes to slot i modulo their number, so scrolling by a line touches only that line's rows.
void ListView::DrawRows() {
    // What a row asks for while it is being drawn waits until the frame's late update.
    if (m_drawing || !IsActiveAndEnabled() || !Pattern()) return;
    m_drawing = true;
    const Vec2 size = GetNode().Size();
    // A single | makes both exchanges run, so the new size is recorded even when the list was
    // stale anyway.
    const bool force = std::exchange(m_stale, false) | (std::exchange(m_drawnSize, size) != size);
    const int rows = RowCount();
    const int firstLine = static_cast<int>(std::floor(Offset()[Along()] / RowSize()[Along()] - 0.5f));
    // Near the end the window is held back so that all its rows have items; in a list shorter than
    // the window it starts at 0.
    const int first = std::clamp(firstLine * ItemsPerLine(), 0, std::max(m_count - rows, 0));
    if (std::ssize(m_slots) < rows) m_slots.resize(rows);

    for (int slot = 0; slot < std::ssize(m_slots) && IsAlive(); ++slot) {
        // Finds the one index in the window whose remainder matches the slot. With first 7 and 5
        // rows, slot 2 gets 7 and slot 0 gets 7 + (0 - 2 + 5) % 5 = 10.
        const int wanted = first + (slot - first % rows + rows) % rows;
        // The pool never shrinks, so slots beyond the present need are emptied with -1, as are
        // those past the last item.
        const int index = slot < rows && wanted < m_count ? wanted : -1;
        if (force || m_slots[slot].index != index) Guarded([&] { Assign(m_slots[slot], index); });
    }
    m_drawing = false;
}

void ListView::Assign(Slot& slot, int index) {
    // Recorded before anything can fail, so a row that could not be drawn is not tried again every
    // frame, only on a forced redraw or a new index.
    slot.index = index;
    // A slot that has never shown anything gets no clone until it has an item.
    if (!slot.node && index < 0) return;
    if (!slot.node) slot.node = m_pattern->Clone(Content());
    Node& node = *slot.node;
    ListRow* row = node.FindComponent<ListRow>();
    if (row) row->m_index = index;
    if (index < 0) return node.SetActive(false);

    if (row && !row->Take(m_items, index)) {
        Log::Error("{}: the items are not of the type that its rows show", GetNode().Path());
        return;
    }
    // The item is taken and the row placed before it is activated, so code that runs on activation
    // finds both ready.
    PlaceRow(node, index);
    node.SetActive(true);
    if (row && row->IsAlive()) row->OnRenderer();
    // OnRenderer may have destroyed the row, so the handle is checked again.
    if (slot.node) m_draw(node, index);
}

void ListView::PlaceRow(Node& row, int index) {
    const int along = Along(), across = 1 - along, perLine = ItemsPerLine();
    const int line = index / perLine;
    const Vec2 cell = CellSize(), step = RowSize();
    const float lineLength = static_cast<float>(perLine) * step[across] - m_spacing[across];
    // Right and down from the content's top left corner.
    Vec2 corner(m_padding.x, m_padding.y);
    corner[along] += static_cast<float>(line) * step[along];
    // Room left over across is split evenly: 3 cells of 90 with a spacing of 10 take 290 of 320,
    // so the line starts 15 in.
    corner[across] += static_cast<float>(index % perLine) * step[across] + (InnerSize()[across] - lineLength) / 2;
    row.SetAnchors({0, 1}, {0, 1});
    row.SetSizeDelta(cell);
    // Turns the downward corner into the pivot's upward position: a corner 50 down, a height of 40
    // and a pivot of 0.5 give -50 - 40 + 20 = -70.
    row.SetAnchoredPosition(Vec2(corner.x, -corner.y - cell.y) + cell * row.Pivot());
}

}  // namespace tidehall
