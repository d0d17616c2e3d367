// The menu's "Keep every picture for offline play": shown only where the level pictures arrive as
// play needs them (the browser page), where it asks for every picture not here yet. While shown, the
// object it stands in (grow) is growBy units taller to make room for it (on a wide screen too).
#pragma once

#include "platform/core/Component.h"

namespace pw {

class OfflinePictures : public ComponentOf<OfflinePictures> {
public:
    static constexpr const char* kTypeName = "OfflinePictures";
    GameObject* grow = nullptr;
    float growBy = 0.0f;
    void Awake() override;
    // Asks for every level picture not here yet (the page shows its progress).
    void Keep();
};

} // namespace pw
