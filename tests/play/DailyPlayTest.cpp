// The daily picture on the game screen: the menu's entry, the board switch and back, the result
// panel, sharing through the system backend and the menu button's marker.
#include "platform/ui/Canvas.h"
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
