// The scene-file reader of easing-curve fields: the curve's name.
#pragma once

#include "platform/anim/Easing.h"
#include "platform/core/ComponentType.h"

namespace pw {

template <> struct FieldCodec<EaseType> {
    static bool read(const nlohmann::json& j, EaseType& v, SceneContext&, std::string* err) {
        auto e = j.is_string() ? Easing::fromName(j.get<std::string>()) : std::nullopt;
        if (!e) { *err = "expected the name of an easing curve"; return false; }
        v = *e;
        return true;
    }
};

} // namespace pw
