// The daily picture on the game screen: started from the menu, played on the board in place of the
// list's level, its result panel with the share grid, the Share button and the menu marker.
#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "state/DailyDate.h"
#include "state/PlayMode.h"

#include <string>
#include <vector>

namespace pw {

class DailyPicture;
class GameGlobalManger;

class DailyPlay : public ComponentOf<DailyPlay>, public PlayMode::Screen {
public:
    static constexpr const char* kTypeName = "DailyPlay";
    static DailyPlay* Instance() { return instance; }

    // Configured: the result overlay, its grid (25 cells), its texts and the menu button's marker.
    GameObject* resultPanel = nullptr;
    GameObject* grid = nullptr;
    GameObject* dateText = nullptr;
    GameObject* statsText = nullptr;
    GameObject* confirmText = nullptr;
    GameObject* marker = nullptr;
    Color coveredColor = Color::from255(47, 143, 208);
    Color openedColor = Color::from255(255, 255, 255);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // From the menu: today's daily on the board, or its result when it is solved already.
    void Play();
    // The result to share: the share sheet or the clipboard, and a short confirmation.
    void Share();
    // The result panel's Continue: back to the list's level where the player left it.
    void Continue();

    // The share text of today's daily as recorded (empty while it is unsolved).
    std::string shareText() const;
    // The combined level of today's daily in the current language (0: no levels).
    static int todaysLevel();

private:
    // The daily's side of the game screen (PlayMode::Screen): the completion of the solved daily
    // is its result panel (the solve recorded, its sound and coins), and every step after it goes
    // back to the list's level (the daily's record stays).
    void openCompletion() override;
    void closeCompletion() override;
    void moveOn() override;
    void leave();

    DailyPicture state() const;
    void showResult();
    void updateMarker();

    // The day the marker was last set for.
    CivilDate markerDay_;
    static inline DailyPlay* instance = nullptr;
};

} // namespace pw
