// A scroll view over a grid of any length that holds only the cells that fit in it, and one spare row.
#pragma once

#include <memory>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace tidehall {

// Items are told apart by identity.
using CellData = std::shared_ptr<void>;

// A cell is hidden while it has no item.
class ScrollableCell : public Component {
    COMPONENT(ScrollableCell)

public:
    virtual void Init(CellData data, int index);
    // Where a subclass draws its item, which may be null.
    virtual void ConfigureCellData() {}

    const CellData& DataObject() const { return m_data; }
    int DataIndex() const { return m_index; }

private:
    bool m_deactivateIfNull = true;
    CellData m_data;
    int m_index = -1;
};

// In a horizontal list rows and columns change places. `cellPrefab` is a hidden node that the cells are copied from.
class ScrollableAreaController : public ScrollView {
    COMPONENT(ScrollableAreaController)

public:
    enum class AlignType { Left, Center, Right };
    // Whether Reset keeps the cell template.
    enum class LoadType { Static, Dynamic };

    // A vertical list then has as many columns as fit.
    void SetCellPrefab(ScrollableCell& prefab);
    // Does nothing without a cell template.
    void InitializeWithData(std::vector<CellData> items);
    void ResetContent() { InitializeWithData(m_items); }
    // Shows the item at that index, or with -1 draws it again where it is.
    void setCellsData(const CellData& item, int index = -1);
    void Reset();

    bool horizontal() const { return Direction() == Axes::Horizontal; }

private:
    void OnLateUpdate() override;
    Vec2 ContentSize() override;

    Vec2 Pitch() const { return m_cellPrefab->GetNode().Size() + m_cellOffset; }
    float Along(Vec2 value) const { return horizontal() ? value.x : value.y; }
    int RowCount() const;
    int VisibleRows() const;
    Vec2 PlaceOf(int index) const;
    void MakeCells();
    void RemoveCells();
    void FillCells(bool all);

    Handle<ScrollableCell> m_cellPrefab;
    AlignType m_alignType = AlignType::Center;
    LoadType m_loadType = LoadType::Dynamic;
    int m_columns = 1;
    // The gaps between cells.
    Vec2 m_cellOffset{20};

    std::vector<CellData> m_items;
    // A ring: item i shows in cell i modulo their number.
    std::vector<Handle<ScrollableCell>> m_cells;
};

}  // namespace tidehall
