// The daily picture on the game screen: the menu's entry, the board switch and back, the result
// panel, sharing through the system backend and the menu button's marker.
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "play/DailyPlay.h"
#include "state/DailyPicture.h"
#include "support/GameScreenTestSupport.h"

using namespace pw;
using namespace pw::test;

class DailyPlayTest : public GameScreenTest {
protected:
    void TearDown() override {
        DailyPicture::todayOverride.reset();
        GameScreenTest::TearDown();
    }
    // Active, and shown by its canvas where it has one.
    bool active(const char* name) {
        GameObject* o = engine().find(name, true);
        auto* canvas = o ? o->GetComponent<Canvas>() : nullptr;
        return o && o->activeInHierarchy() && (!canvas || canvas->enabled());
    }
    std::string textOf(const char* name) { return engine().find(name)->GetComponent<Text>()->text; }
    void openDaily() {
        ASSERT_TRUE(driver->tap("MenuButton"));
        driver->step(10);
        ASSERT_TRUE(driver->tap("DailyButton"));
        driver->step(5);
    }
};

TEST_F(DailyPlayTest, TheDailyIsPlayedOnTheBoardSharedAndLeftForTheListsLevel) {
    DailyPicture::todayOverride = CivilDate{2026, 12, 25};
    start();
    const int listLevel = store().combinedLevel;
    EXPECT_TRUE(active("DailyMarker")) << "today's picture is unsolved";
    EXPECT_FALSE(active("DailyResult"));

    openDaily();
    EXPECT_TRUE(store().playingDaily);
    EXPECT_EQ(store().combinedLevel, DailyPlay::todaysLevel());
    EXPECT_NE(store().combinedLevel, listLevel);
    EXPECT_FALSE(active("DailyResult"));
    tapLetters(answer());
    driver->step(60);
    EXPECT_TRUE(active("DailyResult"));
    EXPECT_FALSE(active("DailyMarker"));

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
    EXPECT_FALSE(active("DailyResult"));
    EXPECT_EQ(row().slotCount(), static_cast<int>(answer().size()));

    // A second visit the same day shows the result again and leaves the board alone.
    openDaily();
    EXPECT_FALSE(store().playingDaily);
    EXPECT_TRUE(active("DailyResult"));
}
