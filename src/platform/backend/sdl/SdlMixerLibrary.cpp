// SDL2_mixer, loaded only when the game opens its audio: a run without sound (headless) never maps
// the mixer and the many codec libraries it pulls in.
#include "platform/backend/sdl/SdlMixerLibrary.h"

#include "platform/base/SharedLibrary.h"

namespace pw {

namespace {

using Loaded = SharedLibrary::Loaded<SdlMixerLibrary>;

#ifndef PEEKWORD_MIXER_LINKED
// The mixer's shared library as the system installs it.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";
#endif

#ifdef PEEKWORD_MIXER_LINKED
// Linked into the program (the browser build): the functions are there.
Loaded load() {
    Loaded l;
    SdlMixerLibrary& f = l.functions;
    f.OpenAudio = &Mix_OpenAudio;
    f.CloseAudio = &Mix_CloseAudio;
    f.AllocateChannels = &Mix_AllocateChannels;
    f.MasterVolume = &Mix_MasterVolume;
    f.LoadWAV_RW = &Mix_LoadWAV_RW;
    f.FreeChunk = &Mix_FreeChunk;
    f.PlayChannelTimed = &Mix_PlayChannelTimed;
    f.Playing = &Mix_Playing;
    f.Volume = &Mix_Volume;
    f.HaltChannel = &Mix_HaltChannel;
    l.ok = true;
    return l;
}
#else
void bindFunctions(SharedLibrary& library, SdlMixerLibrary& f) {
    library.bind("Mix_OpenAudio", f.OpenAudio);
    library.bind("Mix_CloseAudio", f.CloseAudio);
    library.bind("Mix_AllocateChannels", f.AllocateChannels);
    library.bind("Mix_MasterVolume", f.MasterVolume);
    library.bind("Mix_LoadWAV_RW", f.LoadWAV_RW);
    library.bind("Mix_FreeChunk", f.FreeChunk);
    library.bind("Mix_PlayChannelTimed", f.PlayChannelTimed);
    library.bind("Mix_Playing", f.Playing);
    library.bind("Mix_Volume", f.Volume);
    library.bind("Mix_HaltChannel", f.HaltChannel);
}

// The library stays loaded for the rest of the run: chunks and the device live in it.
Loaded load() { return SharedLibrary::load<SdlMixerLibrary>(kLibraryName, bindFunctions); }
#endif

} // namespace

const SdlMixerLibrary* SdlMixerLibrary::get(std::string* error) {
    static const Loaded loaded = load();
    return loaded.get(error);
}

} // namespace pw
