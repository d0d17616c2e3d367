// The scene-file reader of picture fields: a resource path, loaded through the scene's assets.
#pragma once

#include "platform/core/ComponentType.h"
#include "platform/storage/AssetLoader.h"

namespace pw {

template <> struct FieldCodec<SpriteRef> {
    static bool read(const nlohmann::json& j, SpriteRef& v, SceneContext& ctx, std::string* err);
};

} // namespace pw
