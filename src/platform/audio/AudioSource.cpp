// One-shot playback through the backend (silent without one).
#include "platform/audio/AudioSource.h"

#include "platform/audio/AudioBackend.h"
#include "platform/core/Engine.h"

namespace pw {

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
    if (oneShot.empty()) return;
    Engine* e = gameObject() && gameObject()->engine() ? gameObject()->engine() : Engine::current();
    if (!e || !e->audioBackend()) return;
    e->audioBackend()->playOneShot(e->assets().fullPath(oneShot.file), volume * volumeScale);
}

} // namespace pw
