// Registers the audio component types with their scene-file fields and bindable operations.
#include "platform/audio/AudioComponents.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/ComponentRegistry.h"

namespace pw {

void registerAudioComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<AudioSource>().field("clip", &AudioSource::clip).field("volume", &AudioSource::volume).op("Play", &AudioSource::Play);
}

} // namespace pw
