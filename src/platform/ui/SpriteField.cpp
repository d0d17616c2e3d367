// Reads a picture field of a scene file: null for none, else a picture that must exist.
#include "platform/ui/SpriteField.h"

namespace pw {

bool FieldCodec<SpriteRef>::read(const nlohmann::json& j, SpriteRef& v, SceneContext& ctx, std::string* err) {
    if (j.is_null()) { v = nullptr; return true; }
    if (!j.is_string()) { *err = "expected a picture path"; return false; }
    v = ctx.assets->loadSprite(j.get<std::string>());
    if (!v) { *err = "picture \"" + j.get<std::string>() + "\" does not exist"; return false; }
    return true;
}

} // namespace pw
