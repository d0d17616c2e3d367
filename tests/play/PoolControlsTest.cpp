// Shuffle and clear of the letter pool and the one-tap mute, on the real game screen.
#include "platform/storage/AtomicFile.h"
#include "platform/ui/Slider.h"
#include "state/LevelData.h"
#include "support/GameScreenTestSupport.h"

#include <algorithm>
#include <limits>

using namespace pw;
using namespace pw::test;

namespace {

// The pool as the level's save file holds it.
std::vector<char32_t> savedPool(GameGlobalManger& store) {
    std::optional<std::vector<uint8_t>> bytes = AtomicFile::readAll(store.levelFilePath(), LevelData::kMaxFileBytes);
    if (!bytes) return {};
    std::optional<LevelData> record = LevelData::fromBytes(*bytes);
    if (!record || !record->selectableChars) return {};
    return *record->selectableChars;
}

std::vector<char32_t> sorted(std::vector<char32_t> v) {
    std::sort(v.begin(), v.end());
    return v;
}

} // namespace

class PoolControlsTest : public GameScreenTest {
protected:
    std::vector<LetterHandler*> buttons() { return engine().FindObjectsOfType<LetterHandler>(); }
    void press(const std::string& how) {
        if (how == "tap shuffle") ASSERT_TRUE(driver->tap("ShuffleLetters"));
        else if (how == "tap clear") ASSERT_TRUE(driver->tap("ClearAnswer"));
        else if (how == "key shuffle") driver->key("0", U'0');
        else driver->key("Delete");
        driver->step(2);
    }
};

TEST_F(PoolControlsTest, ShuffleReordersOnlyTheFreeButtonsAndSavesTheNewOrder) {
    for (const char* how : {"tap shuffle", "key shuffle"}) {
        SCOPED_TRACE(how);
        // One answer letter in the row: its button is not free and keeps its letter and place.
        std::u32string a = answer();
        LetterHandler* used = button(a[0]);
        ASSERT_NE(used, nullptr);
        ASSERT_TRUE(driver->tap(used->gameObject()->name()));
        driver->step(2);
        const std::vector<char32_t> before = savedPool(store());
        ASSERT_EQ(before.size(), 14u);
        const char32_t usedLetter = used->letter;

        press(how);
        const std::vector<char32_t> after = savedPool(store());
        EXPECT_NE(after, before) << "the saved order changed";
        EXPECT_EQ(sorted(after), sorted(before)) << "the pool holds the same letters";
        EXPECT_EQ(used->letter, usedLetter);
        EXPECT_EQ(row().slotText(0), utf8::encode(a[0]));
        std::vector<LetterHandler*> all = buttons();
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_EQ(all[i]->letter, after[i]) << "button " << i << " shows its pool entry";
            if (all[i] == used) {
                EXPECT_EQ(after[i], before[i]);
            }
        }
        row().iAmClicked();
        driver->step(2);
    }
}

TEST_F(PoolControlsTest, AShuffledPoolIsTheOneARestartShows) {
    ASSERT_TRUE(driver->tap("ShuffleLetters"));
    driver->step(2);
    const std::vector<char32_t> shuffled = savedPool(store());
    start();
    std::vector<LetterHandler*> all = buttons();
    ASSERT_EQ(all.size(), shuffled.size());
    for (size_t i = 0; i < all.size(); ++i) EXPECT_EQ(all[i]->letter, shuffled[i]);
}

TEST_F(PoolControlsTest, ClearEmptiesTheUnlockedSlotsAndKeepsTheLockedLetter) {
    for (const char* how : {"tap clear", "key clear"}) {
        SCOPED_TRACE(how);
        store().lockedInChars = std::vector<bool>(GameGlobalManger::selectableCharsCount, false);
        store().lockedInChars[1] = true;
        store().Save();
        row().ResetDisplayed();
        manager().loadLevel();
        driver->step();
        std::u32string a = answer();
        ASSERT_GE(a.size(), 4u);
        // All but the last letter: a full row would solve the level.
        tapLetters(a.substr(0, 1) + a.substr(2, a.size() - 3));
        driver->step(2);
        ASSERT_FALSE(row().slotText(2).empty());
        press(how);
        for (int i = 0; i < row().slotCount(); ++i) {
            if (i == 1) {
                EXPECT_EQ(row().slotText(i), utf8::encode(a[1])) << "the locked letter stays";
            } else if (a[static_cast<size_t>(i)] != U' ') {
                EXPECT_EQ(row().slotText(i), "") << "slot " << i;
            }
        }
        // Every letter came back: each answer letter but the locked one has a free button again.
        for (size_t i = 0; i < a.size(); ++i) {
            if (i != 1 && a[i] != U' ') {
                EXPECT_NE(button(a[i]), nullptr) << utf8::encode(a[i]);
            }
        }
    }
}

TEST_F(PoolControlsTest, MuteButtonSilencesAndRestoresTheEarlierVolumeWithTheSlider) {
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step(5);
    auto* slider = engine().find("VolumeSlider")->GetComponent<Slider>();
    slider->setValue(0.4f);
    driver->step();
    ASSERT_NEAR(prefs->GetFloat("masterVolume"), 0.4f, 1e-6);

    ASSERT_TRUE(driver->tap("MuteButton"));
    driver->step();
    EXPECT_FLOAT_EQ(prefs->GetFloat("masterVolume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(slider->value(), 0.0f);

    // The earlier volume survives a restart while muted.
    start();
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step(5);
    ASSERT_TRUE(driver->tap("MuteButton"));
    driver->step();
    EXPECT_NEAR(prefs->GetFloat("masterVolume"), 0.4f, 1e-6);
    EXPECT_NEAR(engine().find("VolumeSlider")->GetComponent<Slider>()->value(), 0.4f, 1e-6);
}

TEST_F(PoolControlsTest, UnmutingAfterTheSliderWasDraggedToSilenceGivesTheDefaultVolume) {
    ASSERT_TRUE(driver->tap("MenuButton"));
    driver->step(5);
    engine().find("VolumeSlider")->GetComponent<Slider>()->setValue(0.0f);
    driver->step();
    ASSERT_TRUE(driver->tap("MuteButton"));
    driver->step();
    EXPECT_FLOAT_EQ(prefs->GetFloat("masterVolume"), 0.75f);
}

// A kept volume that no play reaches (not a number, above full, below silence) unmutes to the
// default volume, as a missing one does.
TEST_F(PoolControlsTest, UnmutingToAStoredVolumeNoPlayReachesGivesTheDefaultVolume) {
    for (float stored : {std::numeric_limits<float>::quiet_NaN(), 5.0f, -1.0f}) {
        SCOPED_TRACE(stored);
        prefs->SetFloat("masterVolume", 0.0f);
        prefs->SetFloat("volumeBeforeMute", stored);
        start();
        ASSERT_TRUE(driver->tap("MenuButton"));
        driver->step(5);
        ASSERT_TRUE(driver->tap("MuteButton"));
        driver->step();
        EXPECT_FLOAT_EQ(prefs->GetFloat("masterVolume"), 0.75f);
        EXPECT_FLOAT_EQ(store().masterVolume, 0.75f);
    }
}
