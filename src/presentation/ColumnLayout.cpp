// Sizes the game screen's elements to one column width and stacks them in the free height.
#include "presentation/ColumnLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"

#include <algorithm>

namespace pw {

namespace {
constexpr float kGapUnderReveals = 6.0f, kGapUnderPicture = 6.0f, kGapUnderRow = 12.0f;
} // namespace

ColumnPlan planColumn(float column, float revealsHeight, float rowHeight, float lettersHeight, float top,
                      float bottom) {
    float height = revealsHeight + kGapUnderReveals + column + kGapUnderPicture + rowHeight + kGapUnderRow + lettersHeight;
    ColumnPlan p;
    p.pictureSide = column;
    p.revealsTop = top + std::max(0.0f, (bottom - top - height) * 0.5f);
    p.pictureTop = p.revealsTop + revealsHeight + kGapUnderReveals;
    p.rowTop = p.pictureTop + column + kGapUnderPicture;
    p.lettersTop = p.rowTop + rowHeight + kGapUnderRow;
    return p;
}

float ColumnLayout::columnWidth() const {
    if (!letterGrid) return 0.0f;
    int columns = letterGrid->constraintCount > 0 ? letterGrid->constraintCount : 7;
    return static_cast<float>(columns) * letterGrid->cellSize.x + static_cast<float>(columns - 1) * letterGrid->spacing.x;
}

void ColumnLayout::Fit() {
    float column = columnWidth();
    if (column <= 0.0f) return;
    auto height = [](GameObject* o) { return o ? o->sizeDelta.y : 0.0f; };
    ColumnPlan p = planColumn(column, height(reveals), height(answerRow), height(letters), top, bottom);
    if (header) header->sizeDelta.x = column;
    if (bottomBar) bottomBar->sizeDelta.x = column;
    if (reveals) {
        reveals->sizeDelta.x = std::min(column, maxRevealsWidth);
        reveals->anchoredPosition.y = -p.revealsTop;
    }
    if (pictureFrame) {
        pictureFrame->sizeDelta = {p.pictureSide, p.pictureSide};
        pictureFrame->anchoredPosition.y = -p.pictureTop;
    }
    float inner = p.pictureSide - 2.0f * pictureInset;
    if (picture) {
        picture->sizeDelta = {inner, inner};
        picture->anchoredPosition.y = -(p.pictureTop + pictureInset);
    }
    if (tileGrid) tileGrid->cellSize = {inner / 5.0f, inner / 5.0f};
    if (answerRow) {
        answerRow->sizeDelta.x = column;
        answerRow->anchoredPosition.y = -p.rowTop;
    }
    if (letters) letters->anchoredPosition.y = -p.lettersTop;
}

} // namespace pw
