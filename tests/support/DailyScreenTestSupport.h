// The real game screen with the daily picture at hand: today's date set back after each test, the
// daily opened from the menu, and what the screen shows.
#pragma once

#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "state/DailyPicture.h"
#include "support/GameScreenTestSupport.h"

#include <string>

namespace pw::test {

class DailyScreenTest : public GameScreenTest {
protected:
    void TearDown() override {
        DailyPicture::todayOverride.reset();
        GameScreenTest::TearDown();
    }
    // Active, and shown by its canvas where it has one.
    bool shown(const char* name) {
        GameObject* o = engine().find(name, true);
        auto* canvas = o ? o->GetComponent<Canvas>() : nullptr;
        return o && o->activeInHierarchy() && (!canvas || canvas->enabled());
    }
    std::string textOf(const char* name) { return engine().find(name)->GetComponent<Text>()->text; }
    // Opens the daily picture through the menu, as a player does.
    void openDaily() {
        ASSERT_TRUE(driver->tap("MenuButton"));
        driver->step(10);
        ASSERT_TRUE(driver->tap("DailyButton"));
        driver->step(5);
    }
};

} // namespace pw::test
