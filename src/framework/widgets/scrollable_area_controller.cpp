#include "framework/widgets/scrollable_area_controller.h"

#include "base/checked.h"
#include "engine/scene/component_type.h"

namespace tidehall {
namespace {

constexpr int kSpareRows = 1;
constexpr Vec2 kTopLeft{0, 1};

}  // namespace

ENUM_NAMES(ScrollableAreaController::AlignType, "Left", "Center", "Right")
ENUM_NAMES(ScrollableAreaController::LoadType, "Static", "Dynamic")

DEFINE_COMPONENT(ScrollableCell, Component, m_deactivateIfNull)
DEFINE_COMPONENT(ScrollableAreaController, ScrollView, m_cellPrefab, m_alignType, m_loadType, m_columns, m_cellOffset)

void ScrollableCell::Init(CellData data, int index) {
    m_data = std::move(data);
    m_index = index;
    SetActive(m_data || !m_deactivateIfNull);
    ConfigureCellData();
}

void ScrollableAreaController::SetCellPrefab(ScrollableCell& prefab) {
    RemoveCells();
    m_cellPrefab = prefab;
    if (!horizontal() && Pitch().x > 0) m_columns = static_cast<int>(GetNode().Size().x / Pitch().x);
}

void ScrollableAreaController::InitializeWithData(std::vector<CellData> items) {
    if (!m_cellPrefab || Along(Pitch()) <= 0) return;
    m_items = std::move(items);
    if (m_cells.empty()) MakeCells();
    FillCells(true);
}

void ScrollableAreaController::setCellsData(const CellData& item, int index) {
    if (index == -1) index = static_cast<int>(std::ranges::find(m_items, item) - m_items.begin());
    if (!HasIndex(m_items, index)) return;
    m_items[index] = item;
    for (const Handle<ScrollableCell>& cell : m_cells) {
        if (cell->DataIndex() == index) cell->Init(item, index);
    }
}

void ScrollableAreaController::Reset() {
    RemoveCells();
    m_items.clear();
    if (m_loadType == LoadType::Dynamic) m_cellPrefab = nullptr;
}

void ScrollableAreaController::OnLateUpdate() {
    ScrollView::OnLateUpdate();
    if (!m_cells.empty()) FillCells(false);
}

Vec2 ScrollableAreaController::ContentSize() {
    if (m_cells.empty()) return Vec2(0);
    return Pitch() * (horizontal() ? Vec2(RowCount(), m_columns) : Vec2(m_columns, RowCount()));
}

int ScrollableAreaController::RowCount() const {
    return (static_cast<int>(m_items.size()) + m_columns - 1) / m_columns;
}

int ScrollableAreaController::VisibleRows() const {
    return static_cast<int>(std::ceil(Along(GetNode().Size()) / Along(Pitch())));
}

// The cell's middle, from the content's top left corner.
Vec2 ScrollableAreaController::PlaceOf(int index) const {
    const int row = index / m_columns, column = index % m_columns;
    const Vec2 middle = Pitch() * ((horizontal() ? Vec2(row, column) : Vec2(column, row)) + 0.5f);
    const float spare = horizontal() ? 0 : GetNode().Size().x - Pitch().x * static_cast<float>(m_columns);
    const float indent = m_alignType == AlignType::Left ? 0 : m_alignType == AlignType::Center ? spare / 2 : spare;
    return {indent + middle.x, -middle.y};
}

void ScrollableAreaController::MakeCells() {
    m_columns = std::max(m_columns, 1);
    for (int i = 0; i < m_columns * (VisibleRows() + kSpareRows); ++i) {
        Node& node = m_cellPrefab->GetNode().Clone(Content());
        node.SetName("item" + std::to_string(i));
        node.SetAnchors(kTopLeft, kTopLeft);
        node.SetPivot(Vec2(0.5f));
        node.SetSize(m_cellPrefab->GetNode().Size());
        m_cells.push_back(node.GetComponent<ScrollableCell>());
    }
}

void ScrollableAreaController::RemoveCells() {
    for (const Handle<ScrollableCell>& cell : std::exchange(m_cells, {})) {
        if (cell) cell->GetNode().DestroyNow();
    }
}

void ScrollableAreaController::FillCells(bool all) {
    const int lastFirstRow = std::max(RowCount() - VisibleRows() - kSpareRows, 0);
    const int first = m_columns * std::clamp(static_cast<int>(Along(Offset()) / Along(Pitch())), 0, lastFirstRow);
    for (int index = first; index < first + std::ssize(m_cells); ++index) {
        ScrollableCell& cell = *m_cells[index % m_cells.size()];
        if (!all && cell.DataIndex() == index) continue;
        cell.GetNode().SetAnchoredPosition(PlaceOf(index));
        cell.Init(HasIndex(m_items, index) ? m_items[index] : nullptr, index);
    }
}

}  // namespace tidehall
