// Grid placement: the columns follow the constraint, the block of cells follows the alignment.
#include "platform/ui/GridLayoutGroup.h"

#include "platform/core/GameObject.h"

#include <algorithm>
#include <cmath>

namespace pw {

// Places children in equal cells, row by row from the top. arrange() takes the children from the
// base class, gets the column count from columnsFor(), derives the rows and aligns the whole block
// inside the padding. layoutKey() adds the grid's settings to the base key, so that changing one
// leads to a new arrangement.
int GridLayoutGroup::columnsFor(int n) const {
    if (n <= 0) return 1;
    switch (constraint) {
    case Constraint::FixedColumnCount: return std::max(1, constraintCount);
    // Division rounded up: 7 children in 3 rows give (7 + 3 - 1) / 3 = 3 columns.
    case Constraint::FixedRowCount: return std::max(1, (n + std::max(1, constraintCount) - 1) / std::max(1, constraintCount));
    case Constraint::Flexible:
    default: {
        float avail = gameObject()->width() - paddingLeft - paddingRight;
        // The last column has no gap after it, hence the added spacing: 320 available, cells of
        // 100 and spacing 10 give 330 / 110 = 3. The 0.001 keeps rounding error from losing a
        // column.
        int cols = static_cast<int>(std::floor((avail + spacing.x) / (cellSize.x + spacing.x) + 0.001f));
        return std::clamp(cols, 1, n);
    }
    }
}

std::vector<float> GridLayoutGroup::layoutKey() const {
    std::vector<float> key = LayoutGroup::layoutKey();
    key.insert(key.end(), {cellSize.x, cellSize.y, spacing.x, spacing.y, static_cast<float>(constraint),
                           static_cast<float>(constraintCount)});
    return key;
}

void GridLayoutGroup::arrange() {
    auto kids = layoutChildren();
    int n = static_cast<int>(kids.size());
    if (n == 0) return;
    // Empty columns would widen totalW and shift the aligned block.
    int cols = std::min(columnsFor(n), n);
    int rows = (n + cols - 1) / cols;
    float totalW = cols * cellSize.x + (cols - 1) * spacing.x;
    float totalH = rows * cellSize.y + (rows - 1) * spacing.y;
    Rect r = gameObject()->rect();
    Vector2 f = alignmentFactors();
    float startX = paddingLeft + (r.width - paddingLeft - paddingRight - totalW) * f.x;
    float startY = paddingTop + (r.height - paddingTop - paddingBottom - totalH) * f.y;
    for (int i = 0; i < n; ++i) {
        int row = i / cols, col = i % cols;
        place(*kids[static_cast<size_t>(i)], startX + col * (cellSize.x + spacing.x),
              startY + row * (cellSize.y + spacing.y), cellSize.x, cellSize.y);
    }
}

} // namespace pw
