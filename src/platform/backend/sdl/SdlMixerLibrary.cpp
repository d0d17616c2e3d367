// SDL2_mixer, loaded only when the game opens its audio: a run without sound (headless) never maps
// the mixer and the many codec libraries it pulls in.
#include "platform/backend/sdl/SdlMixerLibrary.h"

#ifndef PEEKWORD_MIXER_LINKED
#include <dlfcn.h>
#endif

namespace pw {

namespace {

struct Loaded {
    SdlMixerLibrary functions;
    bool ok = false;
    std::string error;
};

#ifndef PEEKWORD_MIXER_LINKED
// The mixer's shared library as the system installs it.
constexpr const char* kLibraryName = "libSDL2_mixer-2.0.so.0";

template <class F> bool bind(void* library, const char* name, F& out, std::string& error) {
    out = reinterpret_cast<F>(dlsym(library, name));
    if (!out && error.empty()) error = std::string("no ") + name + " in " + kLibraryName;
    return out != nullptr;
}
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
    f.Volume = &Mix_Volume;
    f.HaltChannel = &Mix_HaltChannel;
    l.ok = true;
    return l;
}
#else
Loaded load() {
    Loaded l;
    void* library = dlopen(kLibraryName, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
        const char* why = dlerror();
        l.error = why ? why : "cannot load " + std::string(kLibraryName);
        return l;
    }
    SdlMixerLibrary& f = l.functions;
    l.ok = bind(library, "Mix_OpenAudio", f.OpenAudio, l.error) & bind(library, "Mix_CloseAudio", f.CloseAudio, l.error) &
           bind(library, "Mix_AllocateChannels", f.AllocateChannels, l.error) &
           bind(library, "Mix_MasterVolume", f.MasterVolume, l.error) &
           bind(library, "Mix_LoadWAV_RW", f.LoadWAV_RW, l.error) & bind(library, "Mix_FreeChunk", f.FreeChunk, l.error) &
           bind(library, "Mix_PlayChannelTimed", f.PlayChannelTimed, l.error) &
           bind(library, "Mix_Volume", f.Volume, l.error) & bind(library, "Mix_HaltChannel", f.HaltChannel, l.error);
    // The library stays loaded for the rest of the run: chunks and the device live in it.
    return l;
}
#endif

} // namespace

const SdlMixerLibrary* SdlMixerLibrary::get(std::string* error) {
    static const Loaded loaded = load();
    if (!loaded.ok && error) *error = loaded.error;
    return loaded.ok ? &loaded.functions : nullptr;
}

} // namespace pw
