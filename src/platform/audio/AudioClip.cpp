// Reads a sound field of a scene file: null for none, else a sound file that must exist.
#include "platform/audio/AudioClip.h"

#include "platform/storage/AssetLoader.h"

namespace pw {

bool FieldCodec<AudioClip>::read(const nlohmann::json& j, AudioClip& v, SceneContext& ctx, std::string* err) {
    if (j.is_null()) { v = {}; return true; }
    if (!j.is_string()) { *err = "expected a sound path"; return false; }
    auto file = ctx.assets->findClip(j.get<std::string>());
    if (!file) { *err = "sound \"" + j.get<std::string>() + "\" does not exist"; return false; }
    v.file = *file;
    return true;
}

} // namespace pw
