// Lines up a node's shown children. It acts before drawing, and only when they or their sizes changed, so that a child
// may be tweened from its place.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/measure.h"

namespace tidehall {

class Layout : public Component, public Measurable {
    COMPONENT(Layout)

public:
    enum class Flow { Row, Column, Grid };

    // For callers that need the children's places before the frame ends.
    void Arrange();

    Vec2 PreferredSize() override;
    Alignment GetAlignment() const override { return m_align; }

private:
    struct Item {
        Node* node;
        Rect extent;

        bool operator==(const Item& other) const;
    };

    void OnEnable() override;
    void OnDisable() override;
    void ArrangeIfChanged();
    void Collect();
    int Columns() const;
    Vec2 LargestItem() const;
    Vec2 BlockSize() const;

    Flow m_flow = Flow::Row;
    Vec2 m_spacing{0};
    // Left, top, right, bottom.
    Vec4 m_padding{0};
    Alignment m_align;
    // Of a grid; 0 is as many as fit. Its cells are as large as its largest child.
    int m_columns = 0;

    std::vector<Item> m_items;
    std::vector<Item> m_arranged;
    Vec2 m_arrangedSize{0};
};

// Sizes its node to the text or layout on it, or else to its children: a bubble that grows with its words. A text
// whose width is fitted needs wrap="false".
class FitContent : public Component {
    COMPONENT(FitContent)

public:
    void Fit();

private:
    void OnEnable() override;
    void OnDisable() override;

    Axes m_fit = Axes::Both;
    // Added to the width and the height.
    Vec2 m_extra{0};
};

}  // namespace tidehall
