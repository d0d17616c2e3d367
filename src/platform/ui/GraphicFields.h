// The scene-file fields that every graphic (images, texts, particles) shares.
#pragma once

#include "platform/core/ComponentType.h"

namespace pw {

template <class G> ComponentType& graphicFields(ComponentType& t) {
    return t.field("color", &G::color).field("raycastTarget", &G::raycastTarget);
}

} // namespace pw
