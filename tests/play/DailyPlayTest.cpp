// The daily picture on the game screen: the menu's entry, the board switch and back, the result
// panel, sharing through the system backend, the menu button's marker, the day's payout over
// days and languages, the day kept from the opening, the daily's prices and reveals, and the skip.
#include "localization/LocalizationManager.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/DailyPlay.h"
#include "state/DailyPicture.h"
#include "support/DailyScreenTestSupport.h"

#include <climits>

using namespace pw;
using namespace pw::test;

class DailyPlayTest : public DailyScreenTest {};

TEST_F(DailyPlayTest, TheDailyIsPlayedOnTheBoardSharedAndLeftForTheListsLevel) {
    DailyPicture::todayOverride = CivilDate{2026, 12, 25};
    start();
    const int listLevel = store().combinedLevel;
    EXPECT_TRUE(shown("DailyMarker")) << "today's picture is unsolved";
    EXPECT_FALSE(shown("DailyResult"));

    openDaily();
    EXPECT_TRUE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, DailyPlay::todaysLevel());
    EXPECT_NE(store().combinedLevel, listLevel);
    EXPECT_FALSE(shown("DailyResult"));
    tapLetters(answer());
    driver->step(60);
    EXPECT_TRUE(shown("DailyResult"));
    EXPECT_FALSE(shown("DailyMarker"));

    struct Case { ShareResult result; const char* confirmation; };
    for (const Case& c : {Case{ShareResult::Copied, "DailyCopied"}, Case{ShareResult::Sheet, "DailyShared"},
                          Case{ShareResult::Failed, "DailyShareFailed"}}) {
        driver->system().shareResult = c.result;
        const size_t before = driver->system().shared.size();
        ASSERT_TRUE(driver->tap("DailyShareButton"));
        driver->step();
        ASSERT_EQ(driver->system().shared.size(), before + 1);
        EXPECT_EQ(driver->system().shared.back(), DailyPlay::Instance()->shareText());
        EXPECT_EQ(textOf("DailyShareConfirm"), LocalizationManager::instance()->GetLocalizedValue(c.confirmation, ""));
    }
    EXPECT_NE(driver->system().shared.back().find("2026-12-25"), std::string::npos);

    ASSERT_TRUE(driver->tap("DailyContinue"));
    driver->step(5);
    EXPECT_FALSE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, listLevel);
    EXPECT_FALSE(shown("DailyResult"));
    EXPECT_EQ(row().slotCount(), static_cast<int>(answer().size()));

    // A second visit the same day shows the result again and leaves the board alone.
    openDaily();
    EXPECT_FALSE(store().playingDaily);
    EXPECT_TRUE(shown("DailyResult"));
}

namespace {
DailyPicture record() { return DailyPicture(PreferenceStore::current(), GameGlobalManger::language()); }
} // namespace

// The days a player's clock shows, one run of the game each: the 10th, the clock set back to the
// 9th, forward to the 10th again, then the 11th. Only the days later than the last one paid pay.
TEST_F(DailyPlayTest, TheTenthTheNinthTheTenthAgainAndTheEleventhPayFiftyNothingNothingFifty) {
    struct Day { CivilDate day; int pays; bool played; };
    const Day days[] = {{{2027, 1, 10}, 50, true}, {{2027, 1, 9}, 0, false}, {{2027, 1, 10}, 0, false},
                        {{2027, 1, 11}, 50, true}};
    for (const Day& d : days) {
        SCOPED_TRACE(isoDate(d.day));
        DailyPicture::todayOverride = d.day;
        start();
        const int coins = store().currency;
        openDaily();
        EXPECT_EQ(store().playingDaily, d.played) << "a day up to the last one solved is done";
        if (store().playingDaily) {
            tapLetters(answer());
            driver->step(60);
        }
        EXPECT_TRUE(shown("DailyResult"));
        ASSERT_TRUE(driver->tap("DailyContinue"));
        driver->step(5);
        EXPECT_EQ(store().currency - coins, d.pays);
        EXPECT_EQ(prefs->GetInt("currency") - coins, d.pays) << "stored";
    }
    EXPECT_EQ(record().streakOn({2027, 1, 11}), 2);
}

// One daily a day for both languages: the same picture, and the other language's daily on a paid
// day is done and pays nothing.
TEST_F(DailyPlayTest, TheOtherLanguagesDailyOnAPaidDayPaysNothing) {
    DailyPicture::todayOverride = CivilDate{2027, 1, 10};
    start();
    const int englishLevel = DailyPlay::todaysLevel();
    openDaily();
    tapLetters(answer());
    driver->step(60);
    ASSERT_TRUE(driver->tap("DailyContinue"));
    driver->step(5);
    const int coins = store().currency;
    store().changeLanguage("Norwegian");
    driver->step(5);
    ASSERT_EQ(GameGlobalManger::language(), "Norwegian");
    EXPECT_EQ(DailyPlay::todaysLevel(), englishLevel) << "the same picture in both languages";
    EXPECT_FALSE(shown("DailyMarker"));
    openDaily();
    EXPECT_FALSE(store().playingDaily);
    EXPECT_TRUE(shown("DailyResult"));
    EXPECT_EQ(store().currency, coins);
    EXPECT_EQ(record().streakOn({2027, 1, 10}), 1);
}

// A daily opened at 23:58 on the 10th and solved at 00:02 (the clock faked a day on while it is on
// the board) counts for the 10th; the 11th's own daily is still to play, and the streak goes on.
TEST_F(DailyPlayTest, ADailyOpenedBeforeMidnightCountsForTheDayItWasOpened) {
    DailyPicture::todayOverride = CivilDate{2027, 1, 9};
    start();
    openDaily();
    tapLetters(answer());
    driver->step(60);
    ASSERT_TRUE(driver->tap("DailyContinue"));
    driver->step(5);

    DailyPicture::todayOverride = CivilDate{2027, 1, 10};
    driver->step();
    EXPECT_TRUE(shown("DailyMarker")) << "the marker follows the day while the game runs";
    const int tenth = DailyPlay::todaysLevel();
    openDaily();
    ASSERT_EQ(store().combinedLevel, tenth);
    DailyPicture::todayOverride = CivilDate{2027, 1, 11};  // midnight passes
    tapLetters(answer());
    driver->step(60);
    EXPECT_EQ(textOf("DailyResultDate"), "2027-01-10");
    EXPECT_EQ(record().lastSolved(), (CivilDate{2027, 1, 10}));
    EXPECT_FALSE(record().solvedOn({2027, 1, 11}));
    EXPECT_EQ(record().streakOn({2027, 1, 11}), 2);
    ASSERT_TRUE(driver->tap("DailyContinue"));
    driver->step(5);
    EXPECT_TRUE(shown("DailyMarker")) << "the 11th's daily is still to play";

    const int eleventh = DailyPlay::todaysLevel();
    EXPECT_NE(eleventh, tenth);
    openDaily();
    ASSERT_TRUE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, eleventh);
    tapLetters(answer());
    driver->step(60);
    EXPECT_EQ(record().streakOn({2027, 1, 11}), 3);
    EXPECT_FALSE(shown("DailyMarker"));
}

// The reveals spent, the five of a more-reveals hint included: five tiles of 3 are 15.
TEST_F(DailyPlayTest, RevealsUsedCountsTheRevealsReallySpent) {
    DailyPicture::todayOverride = CivilDate{2027, 1, 10};
    start();
    openDaily();
    for (const char* tile : {"Tile (7)", "Tile (8)", "Tile (9)", "Tile (12)"}) ASSERT_TRUE(driver->tap(tile));
    driver->step();
    ASSERT_EQ(store().remainingReveals, 0);
    manager().CheatMoreReveals();
    ASSERT_TRUE(driver->tap("Tile (13)"));
    driver->step();
    ASSERT_EQ(store().remainingReveals, 2);
    tapLetters(answer());
    driver->step(60);
    EXPECT_EQ(record().revealsUsed(), 15);
    EXPECT_NE(DailyPlay::Instance()->shareText().find(": 15 \u00B7"), std::string::npos)
        << DailyPlay::Instance()->shareText();
}

// The daily is the same game for everyone: a new player and one at list position 60 (whose own
// tiles cost more) pay the same for its centre tile; back on the list the player's prices hold.
TEST_F(DailyPlayTest, TheDailysTilesCostTheSameForEveryPlayer) {
    DailyPicture::todayOverride = CivilDate{2027, 1, 10};
    struct Player { int position; int listCentre; };
    for (const Player& p : {Player{0, 3}, Player{60, 6}}) {
        SCOPED_TRACE(p.position);
        prefs->DeleteAll();
        prefs->SetInt("privacyConsent", 0);
        start();
        store().currentLevelIdx = p.position;
        store().Save();
        start();
        GameObject* centre = engine().find("Tile (13)");
        ASSERT_EQ(hider().GetOpenCost(centre), p.listCentre);
        openDaily();
        ASSERT_TRUE(store().playingDaily);
        EXPECT_EQ(hider().GetOpenCost(centre), 3);
        EXPECT_EQ(centre->GetChild(0)->GetComponent<Text>()->text, "3") << "the price shown";
        ASSERT_TRUE(driver->tap("Tile (13)"));
        tapLetters(answer());
        driver->step(60);
        EXPECT_EQ(record().revealsUsed(), 3);
        ASSERT_TRUE(driver->tap("DailyContinue"));
        driver->step(5);
        EXPECT_EQ(hider().GetOpenCost(centre), p.listCentre);
        EXPECT_EQ(centre->GetChild(0)->GetComponent<Text>()->text, std::to_string(p.listCentre));
    }
}

// A skipped daily is no solve: it pays nothing, ends the streak and shares as skipped, without a
// grid.
TEST_F(DailyPlayTest, ASkippedDailyPaysNothingAndSharesAsSkipped) {
    DailyPicture::todayOverride = CivilDate{2027, 1, 10};
    start();
    store().currency = 1000;
    store().Save();
    openDaily();
    manager().cheatSkipLevel();
    driver->step(60);
    EXPECT_TRUE(shown("DailyResult"));
    EXPECT_EQ(store().currency, 1000 - GameGlobalManger::costSkipLevel);
    EXPECT_EQ(prefs->GetInt("currency"), 1000 - GameGlobalManger::costSkipLevel);
    const std::string text = DailyPlay::Instance()->shareText();
    EXPECT_NE(text.find(LocalizationManager::localized("DailySkipped")), std::string::npos) << text;
    EXPECT_EQ(text.find("\U0001F7E6"), std::string::npos) << "no grid: " << text;
    EXPECT_EQ(text.find(LocalizationManager::localized("DailyReveals")), std::string::npos) << text;
    EXPECT_EQ(record().streakOn({2027, 1, 10}), 0);
}

// Stored values of the daily that no play reaches (a streak at the int limit, below 0, reveals
// of INT_MIN) play a daily without overflowing and show sane figures.
TEST_F(DailyPlayTest, StoredValuesNoPlayReachesShowSaneFiguresAndADailyPlaysOn) {
    struct Case { int streak; int best; int reveals; const char* shows; };
    const Case cases[] = {
        {2147483647, 2147483647, 3, ": 1 \u00B7 "},
        {-5, -5, 3, ": 1 \u00B7 "},
        {3, 4, INT_MIN, ": 4 \u00B7 "},
    };
    int day = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.streak);
        const CivilDate today{2027, 2, day++};
        prefs->SetString(DailyPicture::kSolvedKey, isoDate(civilFromDays(daysFromCivil(today) - 1)));
        prefs->SetInt(DailyPicture::kStreakKey, c.streak);
        prefs->SetInt(DailyPicture::kBestKey, c.best);
        prefs->SetInt(DailyPicture::kRevealsKey, c.reveals);
        DailyPicture::todayOverride = today;
        start();
        EXPECT_GE(record().revealsUsed(), 0);
        openDaily();
        ASSERT_TRUE(store().playingDaily);
        tapLetters(answer());
        driver->step(60);
        const std::string stats = textOf("DailyResultStats");
        EXPECT_NE(stats.find(LocalizationManager::localized("DailyStreak") + c.shows), std::string::npos) << stats;
        EXPECT_EQ(stats.find('-'), std::string::npos) << stats;
        ASSERT_TRUE(driver->tap("DailyContinue"));
        driver->step(5);
    }
}

// A player of a version that kept the daily per language: the game's load makes it the one record,
// so the day solved stays solved (no second payout) and the streak goes on.
TEST_F(DailyPlayTest, AnOlderPerLanguageRecordLoadsAndKeepsItsStreak) {
    const std::string lang = GameGlobalManger::language();
    prefs->SetString(lang + "dailySolvedDate", "2027-01-10");
    prefs->SetInt(lang + "dailyStreak", 6);
    prefs->SetInt(lang + "dailyBestStreak", 8);
    prefs->SetString(DailyPicture::kPaidKey, "2027-01-10");
    DailyPicture::todayOverride = CivilDate{2027, 1, 10};
    start();
    EXPECT_FALSE(prefs->HasKey(lang + "dailySolvedDate"));
    EXPECT_FALSE(shown("DailyMarker"));
    const int coins = store().currency;
    openDaily();
    EXPECT_FALSE(store().playingDaily);
    EXPECT_EQ(store().currency, coins);
    ASSERT_TRUE(driver->tap("DailyContinue"));

    DailyPicture::todayOverride = CivilDate{2027, 1, 11};
    start();
    openDaily();
    ASSERT_TRUE(store().playingDaily);
    tapLetters(answer());
    driver->step(60);
    EXPECT_EQ(record().streakOn({2027, 1, 11}), 7);
    EXPECT_EQ(record().bestStreak(), 8);
    EXPECT_EQ(store().currency, coins + DailyPicture::kReward);
}

TEST_F(DailyPlayTest, TheResultShowsThePictureAndItsAnswerAndEnterOrSpacePressesContinue) {
    DailyPicture::todayOverride = CivilDate{2027, 1, 10};
    start();
    const int listLevel = store().combinedLevel;
    openDaily();
    const std::string word = manager().correctWord;
    const SpriteRef picture = engine().find("ImageToGuess")->GetComponent<Image>()->sprite;
    ASSERT_NE(picture, nullptr);
    tapLetters(answer());
    driver->step(60);
    ASSERT_TRUE(shown("DailyResult"));
    EXPECT_EQ(textOf("DailyResultAnswer"), word);
    EXPECT_EQ(engine().find("DailyResultPicture")->GetComponent<Image>()->sprite, picture);
    EXPECT_EQ(textOf("DailyResultDate"), "2027-01-10");
    // Over the daily's completion, Enter is its Continue: back to the list's level.
    driver->key("Return");
    driver->step(5);
    EXPECT_FALSE(shown("DailyResult"));
    EXPECT_FALSE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, listLevel);

    // Shown again from the menu over the list's level: the day's picture, not the board's; Space
    // closes it.
    openDaily();
    ASSERT_TRUE(shown("DailyResult"));
    EXPECT_EQ(textOf("DailyResultAnswer"), word);
    EXPECT_EQ(engine().find("DailyResultPicture")->GetComponent<Image>()->sprite->name, picture->name);
    driver->key("Space");
    driver->step(2);
    EXPECT_FALSE(shown("DailyResult"));
    EXPECT_EQ(store().combinedLevel, listLevel);
}

TEST_F(DailyPlayTest, AShareAnsweredLaterSaysWhatHappenedOnlyOnceTheSystemHasAnswered) {
    DailyPicture::todayOverride = CivilDate{2026, 12, 25};
    start();
    openDaily();
    tapLetters(answer());
    driver->step(60);
    ASSERT_TRUE(shown("DailyResult"));
    driver->system().sharePending = true;
    struct Case {
        ShareResult result;
        const char* confirmation;
    };
    for (const Case& c : {Case{ShareResult::Failed, "DailyShareFailed"}, Case{ShareResult::Copied, "DailyCopied"},
                          Case{ShareResult::Sheet, "DailyShared"}}) {
        ASSERT_TRUE(driver->tap("DailyShareButton"));
        driver->step(3);
        EXPECT_EQ(textOf("DailyShareConfirm"), "") << "nothing is claimed before the system answers";
        driver->system().answerShare(c.result);
        driver->step();
        EXPECT_EQ(textOf("DailyShareConfirm"), LocalizationManager::instance()->GetLocalizedValue(c.confirmation, ""));
    }
    // An answer to a share of a panel closed since is not shown on the next one.
    ASSERT_TRUE(driver->tap("DailyShareButton"));
    ASSERT_TRUE(driver->tap("DailyContinue"));
    driver->step(5);
    openDaily();
    ASSERT_TRUE(shown("DailyResult"));
    driver->system().answerShare(ShareResult::Copied);
    driver->step();
    EXPECT_EQ(textOf("DailyShareConfirm"), "");
}

TEST_F(DailyPlayTest, ADateIsWrittenAsThePlayersLanguageWritesIt) {
    EXPECT_EQ(DailyPlay::screenDate({2027, 1, 10}), "2027-01-10");
    store().changeLanguage("Norwegian");
    driver->step(5);
    EXPECT_EQ(DailyPlay::screenDate({2027, 1, 10}), "10.01.2027");
}
