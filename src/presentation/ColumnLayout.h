// One column for the game screen: the header, the reveals counter, the picture, the answer row
// and the letter buttons share the width of the letter grid (as the screen fitting left it) and
// stand one under the other, centred in the height between the header and the bottom bar.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class GridLayoutGroup;

// Tops (layout units down from the top of the game canvas) and the picture's side.
struct ColumnPlan {
    float revealsTop = 0, pictureTop = 0, pictureSide = 0, rowTop = 0, lettersTop = 0;
};

// Stacks counter, square picture, row and letters in a column of the given width between `top`
// and `bottom`; the stack is centred in that height when it is shorter and starts at `top`
// when it is not.
ColumnPlan planColumn(float column, float revealsHeight, float rowHeight, float lettersHeight, float top,
                      float bottom);

class ColumnLayout : public ComponentOf<ColumnLayout> {
public:
    static constexpr const char* kTypeName = "ColumnLayout";

    // Configured: the elements of the column.
    GridLayoutGroup* letterGrid = nullptr;
    GameObject* header = nullptr;
    GameObject* reveals = nullptr;
    GameObject* pictureFrame = nullptr;
    GameObject* picture = nullptr;
    GridLayoutGroup* tileGrid = nullptr;
    GameObject* answerRow = nullptr;
    GameObject* letters = nullptr;
    GameObject* bottomBar = nullptr;  // the menu and store buttons: as wide as the column
    float top = 76.0f;       // below the header
    float bottom = 780.0f;   // above the bottom bar
    float pictureInset = 8.0f;
    float maxRevealsWidth = 300.0f;

    // The width the column gets: that of the letter grid's seven cells and six gaps.
    float columnWidth() const;
    // Sizes and places the column's elements; run once the screen fitting has run.
    void Fit();
};

} // namespace pw
