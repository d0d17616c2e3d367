// Master volume: decibels from the slider's gain, the mixer's silent end, the icon, and the stored
// volume reaching the audio output at every start of the game screen.
#include "platform/audio/AudioMixer.h"
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "presentation/volumeSettings.h"
#include "support/GameScreenTestSupport.h"

#include <cmath>
#include <limits>

using namespace pw;
using namespace pw::test;

TEST(Volume, LinearGainBecomesDecibels) {
    struct Case {
        float volume;
        float decibels;
    };
    const Case cases[] = {{1.0f, 0.0f}, {0.75f, -2.4987748f}, {0.5f, -6.0206003f}, {0.1f, -20.0f}, {0.0001f, -80.0f}};
    for (const Case& c : cases) EXPECT_FLOAT_EQ(volumeSettings::decibelsFor(c.volume), c.decibels) << c.volume;
    EXPECT_EQ(volumeSettings::decibelsFor(0.0f), -std::numeric_limits<float>::infinity());
}

TEST(Volume, TheMixerHoldsEveryRequestInsideItsRangeSoSilenceIsNeverNotANumber) {
    AudioMixer::reset();
    struct Case {
        float requested;
        float held;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const Case cases[] = {{-2.5f, -2.5f},   {-inf, -80.0f}, {std::nanf(""), -80.0f},
                          {-120.0f, -80.0f}, {inf, 20.0f},   {35.0f, 20.0f}};
    for (const Case& c : cases) {
        ASSERT_TRUE(AudioMixer::SetFloat("volume", c.requested));
        float held = 1.0f;
        ASSERT_TRUE(AudioMixer::GetFloat("volume", held));
        EXPECT_FLOAT_EQ(held, c.held) << c.requested;
    }
    EXPECT_FALSE(AudioMixer::SetFloat("music", -3.0f)) << "the mixer exposes only the master volume";
    EXPECT_EQ(SdlAudio::linearFromDecibels(AudioMixer::kMinDecibels), 0.0f) << "the silent end is silence";
    AudioMixer::reset();
}

namespace {

class VolumeTest : public GameScreenTest {
protected:
    volumeSettings& control() { return *engine().FindObjectOfType<volumeSettings>(); }
    Slider& slider() { return *driver->find("VolumeSlider")->GetComponent<Slider>(); }
    std::string icon() {
        const SpriteRef& s = driver->find("VolumeIcon")->GetComponent<Image>()->sprite;
        return s ? s->name : "";
    }
    void showMenu() {
        ASSERT_TRUE(driver->tap("MenuButton"));
        driver->step();
        ASSERT_TRUE(driver->find("VolumeSlider")->activeInHierarchy());
    }
    Vector2 sliderPoint(float fraction) {
        Vector3 c[4];
        driver->find("VolumeSlider")->worldCorners(c);
        return {c[0].x + (c[2].x - c[0].x) * fraction, (c[0].y + c[1].y) * 0.5f};
    }
};

TEST_F(VolumeTest, TheStoredVolumeReachesTheAudioOutputAtStart) {
    EXPECT_FLOAT_EQ(driver->audio().masterDb, -2.4987748f) << "the default 0.75 at a fresh start";
    prefs->SetFloat("masterVolume", 0.1f);
    start();
    EXPECT_FLOAT_EQ(driver->audio().masterDb, -20.0f);
    EXPECT_FLOAT_EQ(slider().value(), 0.1f);
    EXPECT_EQ(icon(), "Speaker");
    showMenu();
    EXPECT_FLOAT_EQ(slider().value(), 0.1f) << "the slider keeps the stored value when its page first shows";
}

TEST_F(VolumeTest, TheIconShowsSilenceOnlyAtOrBelowAThousandth) {
    struct Case {
        float volume;
        const char* icon;
    };
    // The float nearest 0.001 lies just above 0.001 in double precision.
    const Case cases[] = {{1.0f, "Speaker"}, {0.001f, "Speaker"}, {0.00099f, "SpeakerOff"}, {0.0f, "SpeakerOff"}};
    for (const Case& c : cases) {
        control().updateIcon(c.volume);
        EXPECT_EQ(icon(), c.icon) << c.volume;
    }
}

TEST_F(VolumeTest, SlidingToZeroSilencesTheGameAndSurvivesARestart) {
    showMenu();
    const Vector2 start0 = sliderPoint(0.5f), end0 = sliderPoint(0.0f) - Vector2{20.0f, 0.0f};
    driver->press(start0);
    driver->step();
    EXPECT_FLOAT_EQ(driver->audio().masterDb, -6.0206003f) << "the mixer follows the slider at once";
    for (int i = 1; i <= 6; ++i) {
        driver->move(start0 + (end0 - start0) * (static_cast<float>(i) / 6.0f));
        driver->step();
    }
    driver->release(end0);
    driver->step();
    EXPECT_EQ(slider().value(), 0.0f);
    EXPECT_EQ(store().masterVolume, 0.0f);
    EXPECT_EQ(prefs->GetFloat("masterVolume", -1.0f), 0.0f);
    EXPECT_FLOAT_EQ(driver->audio().masterDb, -80.0f);
    EXPECT_FALSE(std::isnan(driver->audio().masterDb));
    EXPECT_EQ(icon(), "SpeakerOff");

    start();
    EXPECT_FLOAT_EQ(driver->audio().masterDb, -80.0f) << "still silent after a restart";
    EXPECT_EQ(slider().value(), 0.0f);
    EXPECT_EQ(icon(), "SpeakerOff");
    manager().playSoundPop();
    ASSERT_FALSE(driver->audio().played.empty());
    EXPECT_FLOAT_EQ(driver->audio().played.back().second, 0.7f) << "clips keep their own scale; the master mutes";
}

} // namespace
