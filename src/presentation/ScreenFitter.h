// The one owner of the game screen's fit to the screen it is on: lays the screen out before the
// first level is set up, and again whenever the engine tells of a new screen size, pixel ratio or
// safe area, in one pass (the authored sizes back, the screen fitting, the wide places, the board,
// the overlays with the completion panel, then the layout groups and what follows the layout).
#pragma once

#include "platform/base/Vector2.h"
#include "platform/core/Component.h"
#include "presentation/ScreenShape.h"

#include <array>
#include <cstdint>
#include <vector>

namespace pw {

class ColumnLayout;
class Engine;

class ScreenFitter : public ComponentOf<ScreenFitter> {
public:
    static constexpr const char* kTypeName = "ScreenFitter";

    // The objects that the screen fitting (Manager::ScaleUI) widens or narrows, in its order: the
    // game canvas, the letters' panel, then the completion panel's parts (from
    // kWidenedCompletionParts on); and the grid panel whose cells it rescales.
    static constexpr std::array<const char*, 8> kWidened = {"GameCanvas", "PlayerInput", "LevelCompletePanel",
                                                            "BannerL", "BannerR", "LevelCompletedText",
                                                            "WatchBonusAd", "NextLevel"};
    static constexpr size_t kWidenedCompletionParts = 2;
    static constexpr const char* kWidenedGrid = "PanelInputBackgroundPanel";

    // Configured: the completion panel's claim button and the bonus bar it belongs under. While a
    // claim is possible the button stands on the panel's canvas, but its place is the bar's.
    GameObject* claimButton = nullptr;
    GameObject* claimBar = nullptr;

    void Awake() override;
    // The first fit: this component starts before the game screen's controller sets up a level.
    void Start() override;
    void OnDestroy() override;

    // Lays the game screen out for the screen as it is now, as a fresh start at this size would:
    // the claim button under its bar; the root canvas at the screen's size; the authored sizes
    // back; the screen fitting; on a wide screen the wide places; the board, and the answer row's
    // slots and a running shake with it; every overlay on the safe area (the completion panel
    // among them); the layout groups, and a letter being dragged with them; the claim button back
    // on the panel's canvas. The level, open overlays and a dragged letter stay as they are.
    void fit();
    // Puts back the authored sizes of everything the fitting and the wide places change (taken
    // the first time, before anything changed them).
    void restoreAuthoredLayout();

private:
    // The engine's word that the screen changed: laid out again when it is another screen.
    void screenChanged();
    // The play pieces that stand where the board puts them: the answer row's slots, a finger wide
    // where 40 units are narrower, and a running wrong-answer shake, which swings round the row's
    // new place.
    static void followBoard(const ColumnLayout& board);

    Engine* engine_ = nullptr;
    int listener_ = 0;
    bool fitted_ = false;
    ScreenShape fittedFor_;  // the screen laid out for last
    struct AuthoredSize {
        uint64_t object;
        Vector2 size;
    };
    std::vector<AuthoredSize> authoredSizes_;
    Vector2 authoredCell_, authoredSpacing_;
    bool authoredKept_ = false;
};

} // namespace pw
