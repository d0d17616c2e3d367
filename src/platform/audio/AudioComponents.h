// Scene-file registration of the audio component types.
#pragma once

namespace pw {

// The audio source.
void registerAudioComponents();

} // namespace pw
