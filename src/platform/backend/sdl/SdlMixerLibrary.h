// SDL2_mixer, loaded only when the game opens its audio: a run without sound (headless) never maps
// the mixer and the many codec libraries it pulls in.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <string>

namespace pw {

struct SdlMixerLibrary {
    int (*OpenAudio)(int frequency, Uint16 format, int channels, int chunksize) = nullptr;
    void (*CloseAudio)() = nullptr;
    int (*AllocateChannels)(int numchans) = nullptr;
    int (*MasterVolume)(int volume) = nullptr;
    Mix_Chunk* (*LoadWAV_RW)(SDL_RWops* src, int freesrc) = nullptr;
    void (*FreeChunk)(Mix_Chunk* chunk) = nullptr;
    int (*PlayChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks) = nullptr;
    int (*Volume)(int channel, int volume) = nullptr;
    int (*HaltChannel)(int channel) = nullptr;

    // The library, loaded on the first call; nullptr (with the reason in *error) when it cannot
    // be loaded. Later calls return the same answer.
    static const SdlMixerLibrary* get(std::string* error = nullptr);
};

} // namespace pw
