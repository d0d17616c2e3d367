// The board of the game screen laid out for the screen it is on: the header band across the top (its
// content clear of the notch), then on a screen taller than wide one column (reveals counter, square
// picture, answer row, letter buttons, menu and store) and on a screen wider than tall two columns
// (the picture on the left; counter, row, letters and buttons on the right). The picture is as large
// as the room allows, letters at least a finger wide, and room left over goes into the gaps.
#pragma once

#include "platform/base/Insets.h"
#include "platform/base/Vector2.h"
#include "platform/core/Component.h"

namespace pw {

class GridLayoutGroup;
struct ScreenShape;

// A part of the board: its centre (design units from the screen's centre, y up) and size.
struct BoardBox {
    float x = 0, y = 0, width = 0, height = 0;
    float top() const { return y + height * 0.5f; }
    float bottom() const { return y - height * 0.5f; }
};

// Fixed sizes of the board in design units.
struct BoardMetrics {
    float margin = 12.5f;        // beside the picture and the column, under the picture in two columns
    float headerHeight = 70.0f;  // below the safe top
    float columnGap = 56.0f;     // between the two columns (room for a tutorial arrow)
    float revealsHeight = 42.0f;
    float maxRevealsWidth = 300.0f;
    float revealsArrowRoom = 52.0f;  // on each side of the counter in one column, for a tutorial arrow
    float rowHeight = 72.0f;
    float barHeight = 60.0f;
    float barMargin = 12.0f;     // under the bar
    Vector2 letterGap{5.0f, 6.0f};
    float letterMin = 48.0f;     // the letters' least height (and a finger's width, where larger)
    float letterMax = 72.0f;
    float letterAspect = 1.15f;  // height to width, within those bounds
    float gapMin = 6.0f;
    float gapMax = 24.0f;        // room beyond this in every gap is shared above and below the stack
};

// Where everything goes on one screen.
struct BoardPlan {
    bool wide = false;
    BoardBox header, headerContent, reveals, picture, row, letters, bar;
    Vector2 cell;  // of a letter button
    float finger = 0;
};

BoardPlan planBoard(Vector2 screen, Insets safe, float finger, bool wide, const BoardMetrics& metrics = {});

class ColumnLayout : public ComponentOf<ColumnLayout> {
public:
    static constexpr const char* kTypeName = "ColumnLayout";

    // Configured: the parts of the board.
    GridLayoutGroup* letterGrid = nullptr;
    GameObject* headerBand = nullptr;  // the header's coloured band, across the whole width
    GameObject* header = nullptr;      // its content: level, category, coins
    GameObject* reveals = nullptr;
    GameObject* pictureFrame = nullptr;
    GameObject* picture = nullptr;
    GridLayoutGroup* tileGrid = nullptr;
    GameObject* answerRow = nullptr;
    GameObject* letters = nullptr;
    GameObject* bottomBar = nullptr;  // the menu and store buttons
    float pictureInset = 8.0f;

    // Lays the board out for the screen: scales the game canvas to the design units and places every
    // part around the screen's centre. The answer row's slots follow in ScreenFitter's pass.
    void Fit(const ScreenShape& screen);
    const BoardPlan& plan() const { return plan_; }

private:
    BoardPlan plan_;
};

} // namespace pw
