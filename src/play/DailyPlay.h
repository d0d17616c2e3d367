// The daily picture on the game screen: started from the menu, played on the board in place of the
// list's level, its result panel with the share grid, the Share button and the menu marker.
#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/SystemBackend.h"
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
    // The solved picture and its answer, the Continue button and the menu entry's title (which
    // reads "Back to the level" while the daily is on the board).
    GameObject* picture = nullptr;
    GameObject* answerText = nullptr;
    GameObject* continueButton = nullptr;
    GameObject* menuEntryTitle = nullptr;
    Color coveredColor = Color::from255(47, 143, 208);
    Color openedColor = Color::from255(255, 255, 255);
    Color failedColor = Color::from255(198, 40, 40);  // a share that did not happen: 5.6:1 on the white panel

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // From the menu: today's daily on the board, or its result when it is solved already; while
    // the daily is on the board, back to the list's level (the daily's board is kept for later).
    void Play();
    // The result to share: the share sheet or the clipboard, and once the system has answered a
    // line that says what happened (shared, copied, or could not).
    void Share();
    // The result panel's Continue: back to the list's level where the player left it.
    void Continue();

    // Whether the result panel is up.
    bool resultShown() const;

    // The share text of today's daily as recorded (empty while it is unsolved).
    std::string shareText() const;
    // A date as the player's language writes it ("DailyDateFormat": {d}, {m} and {y} in its order).
    static std::string screenDate(const CivilDate& day);
    // The combined level of today's daily in the current language (0: no levels).
    static int todaysLevel();
    // The combined level of a day's daily (0: no levels).
    static int levelOn(const CivilDate& day);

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
    void showPicture(const CivilDate& day);
    void updateMarker();
    void shareEnded(ShareResult how);

    // The day the marker was last set for.
    CivilDate markerDay_;
    static inline DailyPlay* instance = nullptr;
    int shares_ = 0;        // shares asked for; an answer to an older one is not shown
    Color confirmedColor_;  // the confirmation's configured colour
};

} // namespace pw
