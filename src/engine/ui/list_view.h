// A scrolling list or grid of any length that keeps only the rows in sight, copied from one pattern:
//   class RankItem : public ListItem<RankEntry> { COMPONENT(RankItem) void OnRenderer() override; ... };
//   DEFINE_COMPONENT(RankItem, ListRow, m_name)
//   list->SetItems(entries);
// The pattern is the first child of "Pattern", or else the list's own first child. A pattern with no width (in a
// horizontal list, no height) is stretched across. Every call may be made while the list is hidden.
#pragma once

#include <any>
#include <vector>

#include "engine/ui/scroll_view.h"

namespace tidehall {

class ListRow : public Component {
    COMPONENT(ListRow)

public:
    // The row's place in the list; -1 while it shows nothing.
    int Index() const { return m_index; }

protected:
    // Shows the item. The row may have shown another before, so it sets everything that varies.
    virtual void OnRenderer() {}

private:
    friend class ListView;

    // False when the items are not of the row's type.
    virtual bool Take(const std::any& /*items*/, int /*index*/) { return true; }

    int m_index = -1;
};

template <class T>
class ListItem : public ListRow {
public:
    // The row's own copy, as of the last drawing.
    const T& Item() const { return m_item; }

private:
    bool Take(const std::any& items, int index) final {
        const auto* list = std::any_cast<std::vector<T>>(&items);
        if (list) m_item = (*list)[index];
        return list != nullptr;
    }

    T m_item{};
};

class ListView : public ScrollView {
    COMPONENT(ListView)

public:
    // Keeps a copy and draws it, staying where it is scrolled to as far as the new length allows.
    template <class T>
    void SetItems(std::vector<T> items) {
        const int count = static_cast<int>(items.size());
        Provide(std::move(items), count, {});
    }
    // For rows without a class of their own: `draw` gets a row's node and its index.
    void Fill(int count, Callback<Node&, int> draw) { Provide({}, count, std::move(draw)); }
    void Clear() { Provide({}, 0, {}); }
    int ItemCount() const { return m_count; }

    // Unforced, only the rows that have come to stand for another index are drawn.
    void Redraw(bool force = true);
    // Brings the item's line to the start of the view, as far as the list's end allows.
    void ScrollToRow(int index, float seconds = 0, Callback<> done = {});

    // From one row to the next, spacing included.
    Vec2 RowSize();
    // The length of all the rows along the list, padding included; nothing across it.
    Vec2 ContentSize() override;
    int ItemsPerLine();
    // How many rows are kept: the lines that fill the view, and two more.
    int RowCount();
    // The row that shows this item, if it is in or near the view.
    Handle<Node> RowAt(int index) const;

    template <class T>
    Handle<T> RowAt(int index) const {
        const Handle<Node> row = RowAt(index);
        return row ? row->GetComponent<T>() : nullptr;
    }

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    struct Slot {
        Handle<Node> node;
        int index = -1;
    };

    void Provide(std::any items, int count, Callback<Node&, int> draw);
    Node* Pattern();
    int Along() const;
    Vec2 InnerSize() const;
    Vec2 CellSize();
    void DrawRows();
    void PlaceRow(Node& row, int index);
    void Assign(Slot& slot, int index);

    Vec2 m_spacing{0};
    // Left, top, right, bottom.
    Vec4 m_padding{0};
    // Items side by side in one line; 0 is as many as fit.
    int m_perLine = 1;

    std::any m_items;
    Callback<Node&, int> m_draw;
    int m_count = 0;
    Handle<Node> m_pattern;
    std::vector<Slot> m_slots;
    Vec2 m_drawnSize{0};
    bool m_stale = false;
    bool m_drawing = false;
};

}  // namespace tidehall
