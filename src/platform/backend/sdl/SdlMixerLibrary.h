// SDL2_mixer, loaded only when the game opens its audio: a run without sound (headless) never maps
// the mixer and the many codec libraries it pulls in.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace pw {

struct SdlMixerLibrary {
    // Typed from the header's own declarations: a call through a pointer is checked as a direct
    // call would be, and a header whose function changed no longer compiles with a stale type.
    decltype(&Mix_OpenAudio) OpenAudio = nullptr;
    decltype(&Mix_CloseAudio) CloseAudio = nullptr;
    decltype(&Mix_AllocateChannels) AllocateChannels = nullptr;
    decltype(&Mix_MasterVolume) MasterVolume = nullptr;
    decltype(&Mix_LoadWAV_RW) LoadWAV_RW = nullptr;
    decltype(&Mix_FreeChunk) FreeChunk = nullptr;
    decltype(&Mix_PlayChannelTimed) PlayChannelTimed = nullptr;
    decltype(&Mix_Volume) Volume = nullptr;
    decltype(&Mix_HaltChannel) HaltChannel = nullptr;
    decltype(&Mix_Playing) Playing = nullptr;

    // The library, loaded on the first call; nullptr (with the reason in *error) when it cannot
    // be loaded. Later calls return the same answer.
    static const SdlMixerLibrary* get(std::string* error = nullptr);
};

} // namespace pw
