// A sound file referenced by a component, and the scene-file reader of such fields.
#pragma once

#include "platform/core/ComponentType.h"

#include <string>

namespace pw {

struct AudioClip {
    std::string file;  // relative to the resources folder; empty: no clip
    bool empty() const { return file.empty(); }
};

template <> struct FieldCodec<AudioClip> {
    static bool read(const nlohmann::json& j, AudioClip& v, SceneContext& ctx, std::string* err);
};

} // namespace pw
