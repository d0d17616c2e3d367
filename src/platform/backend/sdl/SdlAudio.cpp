// Sound through SDL2_mixer: one-shot clips on free channels and a master volume in decibels.
#include "platform/backend/sdl/SdlAudio.h"

#include "platform/backend/sdl/SdlMixerLibrary.h"
#include "platform/base/Log.h"
#include "platform/storage/AssetLoader.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace pw {

namespace {
// Upper limit on one-shots sounding together; mixer channels are the only limit on overlap.
constexpr int kChannels = 16;
}

SdlAudio::SdlAudio(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)) {}

// Channels are halted before the chunks are freed so that none is still reading one, and chunks go
// back while the mixer is open. The audio subsystem is shut down only if open() started it.
SdlAudio::~SdlAudio() {
    if (open_) mix_->HaltChannel(-1);
    for (auto& [path, chunk] : clips_)
        if (chunk) mix_->FreeChunk(chunk);
    if (open_) mix_->CloseAudio();
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    if (open_) return true;
    std::string why;
    mix_ = SdlMixerLibrary::get(&why);
    if (!mix_) {
        Log::info("No sound library, the game stays silent: " + why);
        return false;
    }
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::info(std::string("No audio device, the game stays silent: ") + SDL_GetError());
            return false;
        }
        initialisedAudio_ = true;
    }
    if (mix_->OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info(std::string("No audio device, the game stays silent: ") + Mix_GetError());
        return false;
    }
    mix_->AllocateChannels(kChannels);
    open_ = true;
    // A volume set before the device opened was only stored in master_, so it reaches the mixer
    // here.
    mix_->MasterVolume(mixerVolume(master_));
    return true;
}

float SdlAudio::linearFromDecibels(float decibels) {
    // NaN is tested by itself because it fails every comparison and would pass through the clamp.
    // For example, -20 dB gives 0.1, while +6 dB gives about 2 and is clamped to 1.
    if (std::isnan(decibels) || decibels <= -80.0f) return 0.0f;
    return std::clamp(std::pow(10.0f, decibels / 20.0f), 0.0f, 1.0f);
}

int SdlAudio::mixerVolume(float linear) {
    if (std::isnan(linear)) return 0;
    return static_cast<int>(std::lround(std::clamp(linear, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

Mix_Chunk* SdlAudio::clip(const std::string& path) {
    auto it = clips_.find(path);
    if (it != clips_.end()) return it->second;
    std::string file = AssetLoader::resolveFile(resourcesDir_, path, {".wav", ".ogg", ".mp3"});
    if (file.empty()) file = path;  // let the loader name what is missing
    if (arriving_ && arriving_(file)) return nullptr;  // not here yet: not kept as missing either
    Mix_Chunk* chunk = mix_->LoadWAV_RW(SDL_RWFromFile(file.c_str(), "rb"), 1);
    if (!chunk) Log::error("Sound could not be loaded: " + path + ": " + Mix_GetError());
    clips_[path] = chunk;
    return chunk;
}

void SdlAudio::playOneShot(const std::string& clipPath, float volumeScale) {
    if (!open_) return;
    Mix_Chunk* chunk = clip(clipPath);
    if (!chunk) return;
    const int channel = mix_->PlayChannelTimed(-1, chunk, 0, -1);
    if (channel < 0) return;  // every channel busy: this one-shot is dropped
    // A channel keeps the volume of its previous clip, so each play sets its own.
    mix_->Volume(channel, mixerVolume(volumeScale));
}

bool SdlAudio::playing() const { return open_ && mix_->Playing(-1) > 0; }

void SdlAudio::setMasterVolumeDb(float decibels) {
    master_ = linearFromDecibels(decibels);
    if (open_) mix_->MasterVolume(mixerVolume(master_));
}

} // namespace pw
