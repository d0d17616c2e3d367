// Sound through SDL2_mixer: one-shot clips on free channels and a master volume in decibels.
#include "platform/backend/sdl/SdlAudio.h"

#include "platform/AssetLoader.h"
#include "platform/Log.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace pw {

namespace {
constexpr int kChannels = 16;
}

SdlAudio::SdlAudio(std::string resourcesDir) : resourcesDir_(std::move(resourcesDir)) {}

SdlAudio::~SdlAudio() {
    if (open_) Mix_HaltChannel(-1);
    for (auto& [path, chunk] : clips_)
        if (chunk) Mix_FreeChunk(chunk);
    if (open_) Mix_CloseAudio();
    if (initialisedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::open() {
    if (open_) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::info(std::string("No audio device, the game stays silent: ") + SDL_GetError());
            return false;
        }
        initialisedAudio_ = true;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::info(std::string("No audio device, the game stays silent: ") + Mix_GetError());
        return false;
    }
    Mix_AllocateChannels(kChannels);
    open_ = true;
    Mix_MasterVolume(mixerVolume(master_));
    return true;
}

float SdlAudio::linearFromDecibels(float decibels) {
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
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) Log::error("Sound could not be loaded: " + path + ": " + Mix_GetError());
    clips_[path] = chunk;
    return chunk;
}

void SdlAudio::playOneShot(const std::string& clipPath, float volumeScale) {
    if (!open_) return;
    Mix_Chunk* chunk = clip(clipPath);
    if (!chunk) return;
    const int channel = Mix_PlayChannel(-1, chunk, 0);
    if (channel < 0) return;  // every channel busy: this one-shot is dropped
    Mix_Volume(channel, mixerVolume(volumeScale));
}

void SdlAudio::setMasterVolumeDb(float decibels) {
    master_ = linearFromDecibels(decibels);
    if (open_) Mix_MasterVolume(mixerVolume(master_));
}

} // namespace pw
