// The board's two modes side by side on the real game screen: in the list and in the daily, what a
// solve, the skip and a hint do to the coins, the bonus, the saved keys and files, the board's
// name on the heads-up display, which completion shows and where its next step goes.
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "play/DailyPlay.h"
#include "state/DailyPicture.h"
#include "state/LevelData.h"
#include "state/SolvedPictures.h"
#include "support/DailyScreenTestSupport.h"

#include <algorithm>
#include <filesystem>

using namespace pw;
using namespace pw::test;

namespace {

class PlayModeTest : public DailyScreenTest {
protected:
    void setCoins(int coins) {
        store().currency = coins;
        store().Save();
        manager().updateCurrencyText();
    }

    // The list's stored progress in this language: position, category, level, booked rewards.
    struct ListProgress {
        int position, category, level;
        bool booked;
        std::string file;  // the list level's save file as it stands
        bool operator==(const ListProgress&) const = default;
    };
    ListProgress listProgress(const std::string& listFile) {
        const std::string lang = GameGlobalManger::language();
        return {prefs->GetInt(lang + "currentLevelIdx"), prefs->GetInt(lang + "currentCategoryIdx"),
                prefs->GetInt(lang + "currentLevel"), prefs->HasKey(lang + GameGlobalManger::kRewardsBookedKey),
                readText(listFile)};
    }
    // The locked letters in a level save file.
    static int lockedIn(const std::string& path) {
        const std::string bytes = readText(path);
        std::optional<LevelData> record = LevelData::fromBytes(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        if (!record || !record->lockedInChars) return -1;
        return static_cast<int>(std::count(record->lockedInChars->begin(), record->lockedInChars->end(), true));
    }
    bool inGallery(int combined) {
        return SolvedPictures(*prefs, GameGlobalManger::language()).solved().count(combined) == 1;
    }
};

enum class Action { Solve, Skip, Hint };

} // namespace

TEST_F(PlayModeTest, ASolveTheSkipAndAHintInTheListAndInTheDaily) {
    const int skip = GameGlobalManger::costSkipLevel, lock = GameGlobalManger::costLockLetter;
    const int bonus = GameGlobalManger::maxReveals + GameGlobalManger::levelClearBonus;
    const int credits = GameGlobalManger::levelCreditReward, daily = DailyPicture::kReward;
    struct Case {
        const char* name;
        bool inDaily;
        Action action;
        int coins;              // what the action and its completion do to the coins
        int bonusBooked;        // bonus points booked by the win
        const char* completion; // the panel that shows (nullptr: none, the board is not solved)
        const char* next;       // the completion's next step
        int coinsAtNext;        // coins its next step pays
    };
    const Case cases[] = {
        {"list solve", false, Action::Solve, 0, bonus, "LevelCompleteCanvas", "NextLevel", credits},
        {"list skip", false, Action::Skip, -skip, bonus, "LevelCompleteCanvas", "NextLevel", credits},
        {"list hint", false, Action::Hint, -lock, 0, nullptr, nullptr, 0},
        {"daily solve", true, Action::Solve, daily, 0, "DailyResult", "DailyContinue", 0},
        {"daily skip", true, Action::Skip, -skip, 0, "DailyResult", "DailyContinue", 0},  // a skip earns nothing
        {"daily hint", true, Action::Hint, -lock, 0, nullptr, nullptr, 0},
    };
    int day = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case on a day of its own, so that every daily is unsolved and pays.
        DailyPicture::todayOverride = CivilDate{2026, 12, day++};
        start();
        setCoins(1000);
        const std::string listFile = store().levelFilePath();
        const int listLevel = store().combinedLevel;
        const ListProgress before = listProgress(listFile);
        const int adsCount = store().levelsWithoutAds;
        if (c.inDaily) {
            openDaily();
            ASSERT_NE(store().combinedLevel, listLevel);
        }
        const int board = store().combinedLevel;
        const std::string boardFile = store().levelFilePath();
        EXPECT_EQ(boardFile == listFile, !c.inDaily) << "the board is kept in its mode's file";
        const int coins = store().currency, bonusBefore = store().bonusCurrency;

        switch (c.action) {
        case Action::Solve: tapLetters(answer()); break;
        case Action::Skip: manager().cheatSkipLevel(); break;
        case Action::Hint: manager().CheatLockLetter(); break;
        }
        driver->step(60);

        // The heads-up display names the board by its mode, after a hint's setup as well.
        EXPECT_EQ(textOf("displayLevel"), c.inDaily ? "Daily" : "Level\n" + std::to_string(before.position + 1));
        EXPECT_EQ(store().currency - coins, c.coins);
        EXPECT_EQ(store().bonusCurrency - bonusBefore, c.bonusBooked);
        EXPECT_EQ(store().rewardsBookedLevel, c.bonusBooked ? board : 0);
        EXPECT_EQ(shown("LevelCompleteCanvas"), c.completion && std::string(c.completion) == "LevelCompleteCanvas");
        EXPECT_EQ(shown("DailyResult"), c.completion && std::string(c.completion) == "DailyResult");
        EXPECT_EQ(inGallery(board), c.completion != nullptr);
        EXPECT_EQ(DailyPicture(*prefs, GameGlobalManger::language()).solvedOn(*DailyPicture::todayOverride),
                  c.inDaily && c.completion);
        // Only the list's completion counts towards the interstitial advert.
        EXPECT_EQ(store().levelsWithoutAds - adsCount, !c.inDaily && c.completion ? 1 : 0);
        if (c.action == Action::Hint) {
            EXPECT_EQ(lockedIn(boardFile), 1) << "the hint is saved in the board's file";
        }
        if (c.inDaily) {
            EXPECT_EQ(listProgress(listFile), before) << "the daily leaves the list's keys and file alone";
        }

        if (!c.next) continue;
        const int coinsBeforeNext = store().currency;
        ASSERT_TRUE(driver->tap(c.next));
        driver->step(10);
        EXPECT_EQ(store().currency - coinsBeforeNext, c.coinsAtNext);
        EXPECT_FALSE(shown("LevelCompleteCanvas"));
        EXPECT_FALSE(shown("DailyResult"));
        EXPECT_FALSE(store().playingDaily);
        if (c.inDaily) {
            EXPECT_EQ(store().combinedLevel, listLevel) << "back at the list's level";
            EXPECT_EQ(listProgress(listFile), before);
            EXPECT_FALSE(std::filesystem::exists(boardFile)) << "a solved daily's board goes";
        } else {
            EXPECT_EQ(listProgress(store().levelFilePath()).position, before.position + 1) << "the list's next level";
            EXPECT_FALSE(std::filesystem::exists(listFile)) << "the solved level's file goes";
        }
    }
}

// A kill may come in any frame: once a save holds the booked rewards of a solve, the gallery holds
// its picture, also for a skip, whose set-up saves in the frame of the win, before the completion.
TEST_F(PlayModeTest, ASolveIsInTheGalleryBeforeItsBookedRewardsAreStored) {
    for (const Action action : {Action::Solve, Action::Skip}) {
        SCOPED_TRACE(action == Action::Solve ? "solve" : "skip");
        start();
        setCoins(1000);
        const int level = store().combinedLevel;
        const std::string booked = GameGlobalManger::language() + GameGlobalManger::kRewardsBookedKey;
        if (action == Action::Solve) {
            tapLetters(answer());
            store().Save();  // a save in the frame of the win
        } else {
            manager().cheatSkipLevel();
        }
        ASSERT_EQ(prefs->GetInt(booked), level) << "the booked solve is stored";
        EXPECT_TRUE(inGallery(level)) << "with its picture in the gallery";
    }
}

TEST_F(PlayModeTest, TheMenuLeadsBackFromTheDailyToTheListsPlaceAndTheDailyKeepsItsBoardForLater) {
    DailyPicture::todayOverride = CivilDate{2026, 12, 25};
    start();
    const int listLevel = store().combinedLevel;
    const std::string entry = LocalizationManager::localized("DailyButton");
    EXPECT_EQ(textOf("DailyButtonTitle"), entry);
    openDaily();
    const int board = store().combinedLevel;
    ASSERT_NE(board, listLevel);
    ASSERT_TRUE(driver->tap("Tile (1)"));
    driver->step(2);
    const std::vector<std::string> opened(store().openedButtons.begin(), store().openedButtons.end());
    ASSERT_FALSE(opened.empty());
    const int reveals = store().remainingReveals;
    // From the menu again: its entry now leads back to the list's level, where the player left it.
    EXPECT_EQ(textOf("DailyButtonTitle"), LocalizationManager::localized("DailyBackToLevel"));
    openDaily();
    EXPECT_FALSE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, listLevel);
    EXPECT_EQ(textOf("DailyButtonTitle"), entry);
    EXPECT_FALSE(shown("DailyResult"));
    // And once more to the daily, as it was left.
    openDaily();
    EXPECT_TRUE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, board);
    EXPECT_EQ(std::vector<std::string>(store().openedButtons.begin(), store().openedButtons.end()), opened);
    EXPECT_EQ(store().remainingReveals, reveals);
    tapLetters(answer());
    driver->step(60);
    ASSERT_TRUE(driver->tap("DailyContinue"));
    driver->step(5);
    EXPECT_FALSE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, listLevel);
}

TEST_F(PlayModeTest, ADailyThatCannotBeSetUpGivesBackTheListsLevelAsItWas) {
    DailyPicture::todayOverride = CivilDate{2026, 12, 25};
    start();
    // The day's answer, seen by opening the daily once; a restart puts the list's level back.
    openDaily();
    const std::string dayAnswer = manager().correctWord;
    start();
    const int listLevel = store().combinedLevel;
    const std::string listFile = store().levelFilePath();
    const ListProgress before = listProgress(listFile);
    ASSERT_NE(manager().correctWord, dayAnswer);
    // The day's answer no longer fits the pool, so its level is passed over.
    for (auto& [key, text] : LocalizationManager::instance()->localizedText)
        if (text == dayAnswer) text = "ABCDEFGHIJKLMNO";
    openDaily();
    EXPECT_TRUE(driver->log().contains("invalid level! ABCDEFGHIJKLMNO length 15"));
    EXPECT_FALSE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, listLevel) << "not the list's next level";
    EXPECT_EQ(store().currentLevelIdx, before.position);
    EXPECT_EQ(textOf("displayLevel"), "Level\n" + std::to_string(before.position + 1));
    store().Save();
    EXPECT_EQ(listProgress(listFile), before) << "the list's keys and file are as they were";
}

TEST_F(PlayModeTest, ALetterTheHintTookAwayOnTheDailysBoardIsALetterAgainOnTheListsBoard) {
    DailyPicture::todayOverride = CivilDate{2026, 12, 25};
    start();
    auto freeLetters = [&] {
        int n = 0;
        for (auto* b : engine().FindObjectsOfType<LetterHandler>()) n += b->isFree() ? 1 : 0;
        return n;
    };
    const int listFree = freeLetters();
    openDaily();
    setCoins(1000);
    manager().CheatRemoveLetter();
    driver->step(2);
    ASSERT_LT(freeLetters(), listFree) << "the hint took no letter away";
    // Back to the list's level, resumed from its save: every letter of its pool is free again,
    // so a word with a letter twice can be typed and tapped whole.
    openDaily();
    ASSERT_FALSE(store().playingDaily);
    driver->step(2);
    EXPECT_EQ(freeLetters(), listFree);
}
