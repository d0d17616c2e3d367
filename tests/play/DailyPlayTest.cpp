// The daily picture on the game screen: the menu's entry, the board switch and back, the result
// panel, sharing through the system backend and the menu button's marker.
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/DailyPlay.h"
#include "state/DailyPicture.h"
#include "support/DailyScreenTestSupport.h"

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
