// An overlay (store, menu, dialogs, completion panel, adverts, tutorial) laid out for the screen: it
// takes the screen's safe area in the design units of the board, so that its panel, centred in
// it, keeps out of the notch and the home indicator and its controls stay a finger wide; its dims
// and backdrops reach over the whole screen (or all of it below the header).
#pragma once

#include "platform/core/Component.h"

#include <vector>

namespace pw {

struct ScreenShape;

class OverlayFit : public ComponentOf<OverlayFit> {
public:
    static constexpr const char* kTypeName = "OverlayFit";

    std::vector<GameObject*> cover;        // stretched over the whole screen
    std::vector<GameObject*> coverBelowHeader;  // over the screen below the header
    float headerHeight = 70.0f;            // design units below the safe top

    void Fit(const ScreenShape& screen);
};

} // namespace pw
