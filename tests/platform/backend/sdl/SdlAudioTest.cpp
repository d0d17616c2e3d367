// SDL audio: decibels to volume, and one-shot playback on the dummy audio device.
#include "platform/backend/sdl/SdlAudio.h"
#include "platform/base/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace pw {
namespace {

TEST(SdlAudio, DecibelsBecomeALinearVolume) {
    struct Case {
        float db;
        float linear;
    };
    const Case cases[] = {{0.0f, 1.0f},    {-6.0206f, 0.5f}, {-20.0f, 0.1f}, {-40.0f, 0.01f},
                          {-80.0f, 0.0f},  {-200.0f, 0.0f},  {6.0f, 1.0f},   {NAN, 0.0f}};
    for (const Case& c : cases) EXPECT_NEAR(SdlAudio::linearFromDecibels(c.db), c.linear, 1e-4f) << c.db;
    EXPECT_EQ(SdlAudio::mixerVolume(1.0f), MIX_MAX_VOLUME);
    EXPECT_EQ(SdlAudio::mixerVolume(0.5f), MIX_MAX_VOLUME / 2);
    EXPECT_EQ(SdlAudio::mixerVolume(-1.0f), 0);
    EXPECT_EQ(SdlAudio::mixerVolume(3.0f), MIX_MAX_VOLUME);
}

// A short 16-bit mono WAV of silence.
void writeWav(const std::filesystem::path& path) {
    const uint32_t samples = 4410;
    const uint32_t dataBytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + dataBytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(1);
    u32(44100);
    u32(44100 * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(dataBytes);
    for (uint32_t i = 0; i < samples; ++i) u16(0);
}

TEST(SdlAudio, PlaysClipsOnTheDummyDeviceAndLogsMissingOnesOnce) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto dir = std::filesystem::temp_directory_path() / ("pw_audio_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "sounds");
    writeWav(dir / "sounds/pop.wav");
    {
        SdlAudio audio(dir.string());
        ASSERT_TRUE(audio.open());
        audio.setMasterVolumeDb(-6.0206f);
        EXPECT_NEAR(audio.masterVolume(), 0.5f, 1e-3f);
        EXPECT_EQ(Mix_MasterVolume(-1), MIX_MAX_VOLUME / 2);

        audio.playOneShot("sounds/pop", 0.5f);  // found with its extension added
        EXPECT_EQ(Mix_Playing(-1), 1);

        Log::Capture capture;
        audio.playOneShot("sounds/missing.wav", 1.0f);
        audio.playOneShot("sounds/missing.wav", 1.0f);
        int lines = 0;
        for (const auto& l : capture.lines())
            if (l.text.find("sounds/missing.wav") != std::string::npos) ++lines;
        EXPECT_EQ(lines, 1);
    }
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

} // namespace
} // namespace pw
