// Places children in a grid of fixed-size cells, row by row from the top-left.
#pragma once

#include "platform/ui/LayoutGroup.h"

namespace pw {

class GridLayoutGroup : public ComponentOf<GridLayoutGroup, LayoutGroup> {
public:
    static constexpr const char* kTypeName = "GridLayoutGroup";

    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 cellSize{100.0f, 100.0f};
    Vector2 spacing;
    Constraint constraint = Constraint::Flexible;
    int constraintCount = 2;

    void arrange() override;

protected:
    std::vector<float> layoutKey() const override;

public:
    // Columns the grid uses for a number of children.
    int columnsFor(int childCount) const;
};

} // namespace pw
