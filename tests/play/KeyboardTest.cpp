// Keys on the real game screen: each acts only where a tap on its control would, under every
// overlay, and typing a word passes over a letter the hint locked in its place.
#include "services/privacyManager.h"
#include "services/rateUs.h"
#include "support/GameScreenTestSupport.h"

#include <functional>

using namespace pw;
using namespace pw::test;

class KeyboardTest : public GameScreenTest {
protected:
    // What a shuffle or a clear would change: the pool's order and the row's letters.
    struct Board {
        std::vector<char32_t> pool;
        std::vector<std::string> row;
        bool operator==(const Board&) const = default;
    };
    Board board() {
        Board b{store().selectableChars, {}};
        for (int i = 0; i < row().slotCount(); ++i) b.row.push_back(row().slotText(i));
        return b;
    }
    // The letter at position p locked in the saved level, as the hint leaves it, and the game
    // started again on it.
    void lockAndRestart(size_t p) {
        store().lockedInChars[p] = true;
        store().Save();
        start();
        driver->step(2);
    }
    void type(const std::u32string& word) {
        for (char32_t c : word) {
            if (c == U' ') continue;
            driver->key(utf8::encode(c), c);
            driver->step();
        }
    }
};

TEST_F(KeyboardTest, ShuffleAndClearKeysChangeNothingUnderTheMenuThePrivacyDialogOrTheRatingDialog) {
    struct Overlay {
        const char* name;
        std::function<void()> open, close;
    };
    const Overlay overlays[] = {
        {"menu", [&] { ASSERT_TRUE(driver->tap("MenuButton")); }, [&] { manager().disableMenuPanel(); }},
        {"privacy dialog", [&] { privacyManager::Instance()->openPrivacyDialog(); },
         [&] { ASSERT_TRUE(driver->tap("DeclineConsent")); }},
        {"rating dialog",
         [&] {
             rateUs::Instance()->levelsWithoutRate = -1;
             rateUs::Instance()->checkForRateUsDialog();
         },
         [&] { ASSERT_TRUE(driver->tap("RateUsClose")); }},
    };
    for (const Overlay& o : overlays) {
        SCOPED_TRACE(o.name);
        // One letter in the row, so that a clear has something to take back.
        const std::u32string a = answer();
        ASSERT_TRUE(driver->tap(button(a[0])->gameObject()->name()));
        driver->step(2);
        o.open();
        driver->step(10);
        const Board before = board();
        driver->key("0", U'0');
        driver->step(2);
        driver->key("Delete");
        driver->step(2);
        EXPECT_EQ(board(), before) << "a key reached the board under the " << o.name;
        o.close();
        driver->step(10);
        // With the overlay gone the same keys act again.
        driver->key("0", U'0');
        driver->step(2);
        EXPECT_NE(board().pool, before.pool);
        driver->key("Delete");
        driver->step(2);
        EXPECT_EQ(row().slotText(0), "");
    }
}

TEST_F(KeyboardTest, TypingTheWordPassesOverALetterLockedInItsPlace) {
    const std::u32string a = answer();
    // A locked position whose letter a free button also shows: typing that letter there must not
    // place the other button's letter in the slot after it.
    std::optional<size_t> locked;
    for (size_t p = 0; p < a.size() && !locked; ++p) {
        if (a[p] == U' ') continue;
        int shown = 0;
        for (auto* b : engine().FindObjectsOfType<LetterHandler>()) shown += b->letter == a[p] ? 1 : 0;
        if (shown >= 2) locked = p;
    }
    ASSERT_TRUE(locked) << "the first level's pool shows no answer letter twice";
    lockAndRestart(*locked);
    ASSERT_TRUE(row().slotLocked(static_cast<int>(*locked)));

    type(a);
    std::string spelled;
    for (int i = 0; i < row().slotCount(); ++i) spelled += row().slotText(i);
    EXPECT_EQ(spelled, utf8::encode(a));
    EXPECT_TRUE(row().levelComplete);
}

TEST_F(KeyboardTest, ALockedLetterTypedOverIsTypedAgainAfterTheLettersBeforeItAreTakenBack) {
    const std::u32string a = answer();
    ASSERT_GE(a.size(), 3u);
    lockAndRestart(1);
    ASSERT_TRUE(row().slotLocked(1));
    type(a.substr(0, 2));  // the first letter, then over the locked one
    driver->key("Backspace");
    driver->step(2);
    EXPECT_EQ(row().slotText(0), "");
    EXPECT_EQ(row().slotText(1), utf8::encode(a[1])) << "the locked letter stays";
    // Typed from the start again, the word comes out whole.
    type(a);
    std::string spelled;
    for (int i = 0; i < row().slotCount(); ++i) spelled += row().slotText(i);
    EXPECT_EQ(spelled, utf8::encode(a));
}
