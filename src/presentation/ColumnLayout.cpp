// The board's plan for a screen (one column or two), and its parts placed by it.
#include "presentation/ColumnLayout.h"

#include "platform/core/GameObject.h"
#include "platform/ui/GridLayoutGroup.h"
#include "presentation/ScreenShape.h"

#include <algorithm>
#include <vector>

namespace pw {

namespace {

float letterHeight(float width, float finger, float aspect, const BoardMetrics& m) {
    return std::clamp(aspect * width, std::max(finger, m.letterMin), std::max(m.letterMax, finger));
}

float lettersWidth(float cell, const BoardMetrics& m) { return 7.0f * cell + 6.0f * m.letterGap.x; }

// Stacks parts of the given heights from top down to bottom: gaps[0] above the first, gaps[i]
// between part i-1 and part i, gaps.back() under the last. Room beyond the least gaps widens every
// gap up to gapMax, and what is left then is shared by the gaps named in rest (the parts after the
// last of them keep to the bottom). Returns each part's centre.
std::vector<float> stack(const std::vector<float>& heights, std::vector<float> gaps, float top, float bottom,
                         float gapMax, const std::vector<size_t>& rest) {
    float used = 0.0f;
    for (float h : heights) used += h;
    for (float g : gaps) used += g;
    float spare = top - bottom - used;
    if (spare > 0.0f) {
        const float each = spare / static_cast<float>(gaps.size());
        for (float& g : gaps) {
            const float add = std::max(0.0f, std::min(each, gapMax - g));
            g += add;
            spare -= add;
        }
        for (size_t i : rest) gaps[i] += spare / static_cast<float>(rest.size());
    }
    std::vector<float> centres;
    float y = top;
    for (size_t i = 0; i < heights.size(); ++i) {
        y -= gaps[i];
        centres.push_back(y - heights[i] * 0.5f);
        y -= heights[i];
    }
    return centres;
}

void place(GameObject* o, const BoardBox& b, float parentX = 0.0f, float parentY = 0.0f) {
    if (!o) return;
    o->anchorMin = o->anchorMax = o->pivot = {0.5f, 0.5f};
    o->anchoredPosition = {b.x - parentX, b.y - parentY};
    o->sizeDelta = {b.width, b.height};
}

} // namespace

BoardPlan planBoard(Vector2 screen, Insets safe, float finger, bool wide, const BoardMetrics& m) {
    BoardPlan p;
    p.wide = wide;
    p.finger = finger;
    const float halfH = screen.y * 0.5f;
    const float top = halfH - safe.top - m.headerHeight;  // the header's bottom edge
    const float bottom = -halfH + safe.bottom;
    const float cx = (safe.left - safe.right) * 0.5f;
    const float room = screen.x - safe.left - safe.right - 2.0f * m.margin;
    p.header = {0.0f, halfH - (safe.top + m.headerHeight) * 0.5f, screen.x, safe.top + m.headerHeight};

    float cell = 0.0f, cellHeight = 0.0f;
    std::vector<float> centres;
    if (!wide) {
        // One column as wide as the picture; the picture as large as the width or the height allows.
        const std::vector<float> leastGaps{m.gapMin, m.gapMin, m.gapMin, 8.0f, 8.0f, m.barMargin};
        float fixed = m.revealsHeight + m.rowHeight + m.barHeight + m.letterGap.y;
        for (float g : leastGaps) fixed += g;
        float aspect = m.letterAspect;
        auto need = [&](float side) {
            const float c = (side - 6.0f * m.letterGap.x) / 7.0f;
            return side + 2.0f * letterHeight(c, finger, aspect, m) + fixed;
        };
        const float avail = top - bottom;
        auto solve = [&] {
            if (need(room) <= avail) return room;
            float lo = 0.0f, hi = room;
            for (int i = 0; i < 40; ++i) {
                const float mid = 0.5f * (lo + hi);
                (need(mid) > avail ? hi : lo) = mid;
            }
            return lo;
        };
        float side = solve();
        // Letters a finger wide come before tall ones.
        if ((side - 6.0f * m.letterGap.x) / 7.0f < finger) {
            aspect = 0.0f;
            side = solve();
        }
        cell = (side - 6.0f * m.letterGap.x) / 7.0f;
        cellHeight = letterHeight(cell, finger, aspect, m);
        // Room left over makes the letters taller first (up to 1.3 times their width).
        const float spare = avail - need(side);
        const float tallest = std::max(cellHeight, std::min(std::max(m.letterMax, finger), 1.3f * cell));
        if (spare > 0.0f) cellHeight += std::min(spare * 0.5f, tallest - cellHeight);
        const float lettersHeight = 2.0f * cellHeight + m.letterGap.y;
        centres = stack({m.revealsHeight, side, m.rowHeight, lettersHeight, m.barHeight}, leastGaps, top, bottom,
                        m.gapMax, {4});
        p.reveals = {cx, centres[0], std::min(m.maxRevealsWidth, side - 2.0f * m.revealsArrowRoom), m.revealsHeight};
        p.picture = {cx, centres[1], side, side};
        p.row = {cx, centres[2], side, m.rowHeight};
        p.letters = {cx, centres[3], side, lettersHeight};
        p.bar = {cx, centres[4], side, m.barHeight};
        p.headerContent = {cx, top + m.headerHeight * 0.5f, side, m.headerHeight};
    } else {
        // Two columns: the picture as tall as the room under the header, the letters at least a
        // finger wide beside it. The picture keeps to the top and the buttons to the bottom, so
        // that no empty band runs across the screen; the counter, the row and the letters stand in
        // the middle of the room above the buttons.
        const float least = std::max(finger, 44.0f);
        const float side = std::max(0.0f, std::min(top - bottom - 2.0f * m.margin,
                                                   room - m.columnGap - lettersWidth(least, m)));
        const float right = std::min(lettersWidth(std::max(m.letterMax, least), m), room - m.columnGap - side);
        cell = (right - 6.0f * m.letterGap.x) / 7.0f;
        cellHeight = letterHeight(cell, finger, m.letterAspect, m);
        const float group = side + m.columnGap + right;
        const float left = cx - group * 0.5f;
        const float rightX = left + side + m.columnGap + right * 0.5f;
        p.picture = {left + side * 0.5f, top - m.margin - side * 0.5f, side, side};
        const float lettersHeight = 2.0f * cellHeight + m.letterGap.y;
        centres = stack({m.revealsHeight, m.rowHeight, lettersHeight, m.barHeight},
                        {m.margin, 8.0f, 8.0f, 8.0f, m.barMargin}, top, bottom, m.gapMax, {0, 3});
        p.reveals = {rightX, centres[0], std::min(m.maxRevealsWidth, right), m.revealsHeight};
        p.row = {rightX, centres[1], right, m.rowHeight};
        p.letters = {rightX, centres[2], right, lettersHeight};
        p.bar = {rightX, centres[3], right, m.barHeight};
        p.headerContent = {cx, top + m.headerHeight * 0.5f, group, m.headerHeight};
    }
    p.cell = {cell, cellHeight};
    return p;
}

void ColumnLayout::Fit(const ScreenShape& screen) {
    const float scale = screen.scale();
    gameObject()->setLocalScale({scale, scale, 1.0f});
    BoardMetrics metrics;
    if (reveals) metrics.revealsHeight = reveals->sizeDelta.y;
    if (answerRow) metrics.rowHeight = answerRow->sizeDelta.y;
    if (bottomBar) metrics.barHeight = bottomBar->sizeDelta.y;
    plan_ = planBoard(screen.designSize(), screen.designSafe(), screen.designFinger(), screen.wide(), metrics);
    const BoardPlan& p = plan_;
    place(headerBand, p.header);
    place(header, p.headerContent, p.header.x, p.header.y);
    place(reveals, p.reveals);
    place(pictureFrame, p.picture);
    const float inner = p.picture.width - 2.0f * pictureInset;
    place(picture, {p.picture.x, p.picture.y, inner, inner});
    if (tileGrid) tileGrid->cellSize = {inner / 5.0f, inner / 5.0f};
    place(answerRow, p.row);
    if (auto* slots = answerRow ? answerRow->GetComponent<GridLayoutGroup>() : nullptr)
        slots->cellSize.y = std::max(48.0f, std::min(p.row.height - 12.0f, ScreenShape::kTouch));
    place(letters, p.letters);
    if (letterGrid) {
        letterGrid->cellSize = p.cell;
        letterGrid->spacing = metrics.letterGap;
    }
    place(bottomBar, p.bar);
}

} // namespace pw
