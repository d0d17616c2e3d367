// The mode play is in on the board: the list's level, or the daily picture played in its place;
// the one place that knows what differs between the two.
#pragma once

#include "state/DailyDate.h"

#include <string>
#include <vector>

namespace pw {

class GameGlobalManger;
class PreferenceStore;

// Asked by the game state (the board's file, the keys a save writes, what a win books), by the
// game screen (the board's name on the heads-up display, a solve's completion and the step after
// it, a level that cannot be played) and by the daily (the switch to the daily and back). Hints
// are the same in both modes: they take their price and change the board, which the mode's file
// keeps; the skip locks every letter, so that the board is solved, and the solve is the mode's.
// A view over the game state, which keeps the mode's record (`playingDaily` and the list's
// place); nothing else reads that record.
class PlayMode {
public:
    // A mode's side on the game screen: the completion of a solved board and the steps after it.
    // The game screen (`Manager`) is the list's; the daily's (`DailyPlay`) registers itself.
    class Screen {
    public:
        // The board is solved: the completion opens.
        virtual void openCompletion() = 0;
        // The completion's next step.
        virtual void closeCompletion() = 0;
        // On from the board's level without a completion (a level solved before the game was
        // left).
        virtual void moveOn() = 0;

    protected:
        ~Screen() = default;
    };
    // The daily's screen while it exists.
    static inline Screen* dailyScreen = nullptr;

    // The list's level while the daily stands in its place.
    struct ListPlace {
        int categoryIdx = 0, level = 0, combined = 0;
        std::string categoryPath, categoryName;
    };

    // What a solve recorded: in the daily, the day, the reveals it took, the streak it reached,
    // whether it paid the day's coins and whether it was a skip (left at their defaults for a list
    // level).
    struct Solve {
        CivilDate day;
        int revealsUsed = 0;
        int streak = 0;
        bool paid = false;
        bool skipped = false;
    };

    // How the heads-up display names the board: a localization key and a number after it (0:
    // none).
    struct Title {
        const char* key;
        int number = 0;
    };

    explicit PlayMode(GameGlobalManger& store) : store_(store) {}

    // In the list "Level" and the list position from 1, in the daily "Daily"; the game screen
    // draws it with every setup of the board, a hint's too.
    Title title() const;

    // ---- The board's record -------------------------------------------------------------------
    // The save file of the level on the board: the list level's own (data directory + "/Data" +
    // category + "_" + level + language + ".dat", from the values now), or the daily's.
    std::string levelFilePath() const;
    // The progress keys a save writes: in the list this language's position and the booked
    // rewards of a solved level; in the daily none (its own keys are written by its start and
    // its solve), so the list's progress stays as it is.
    void saveProgress(PreferenceStore& prefs, const std::string& lang) const;

    // ---- A solve -------------------------------------------------------------------------------
    // The answer row spells the answer. A list level books its bonus (the reveals left plus the
    // clear bonus) and the coins its advance pays; the daily books nothing (it pays through its
    // own record).
    void bookWin();
    // The completion opens. A list level goes into the gallery; the daily records the day it was
    // opened as solved (reveals spent, opened tiles, a skip, streak), pays the day's coins when
    // that day is later than the last one paid (in one commit with the record), and goes into
    // the gallery. The caller saves.
    Solve recordSolve();
    // The reveals the open tiles of the daily cost (its prices are the same for everyone).
    static int revealsSpent(const std::vector<bool>& opened);
    // Who shows the completion and what follows it: the list's screen (given), or the daily's.
    Screen& screen(Screen& list) const;

    // ---- A level the board cannot set up (an answer that does not fit, a pool that cannot spell
    // it twice) --------------------------------------------------------------------------------
    // The list's next entry takes its place; in the daily the list's level comes back as the
    // player left it (the daily has no next entry, and the list's position is not its to move).
    void passOver();

    // ---- The switch ----------------------------------------------------------------------------
    // The daily of day (combined level) on the board: the list's level is saved as it stands and
    // its place kept, the day becomes the daily in progress and its board is loaded. False (and
    // nothing changes) while the daily is on the board already, or when combined names no level.
    bool enterDaily(int combined, const CivilDate& day);
    // Back to the list's level where the player left it; the board of a daily solved today is
    // deleted, an unsolved one keeps its file. False when the daily was not on the board.
    bool leaveDaily();

    // Whether the daily stands on the board in place of the list's level.
    bool daily() const;

private:
    bool allLettersLocked() const;
    GameGlobalManger& store_;
};

} // namespace pw
