// The coin reward effect of the completion panel: how many coins, where they come from.
#pragma once

#include "platform/Component.h"

namespace pw {

class VFX_Effects : public ComponentOf<VFX_Effects> {
public:
    static constexpr const char* kTypeName = "VFX_Effects";

    float amount = 0.0f;
    GameObject* origin = nullptr;

    // Starts the effect at origin.
    void SpawnClickedVFX();
    // Brings the coins to the coin counter and counts it up by amount.
    void FromTo();
};

} // namespace pw
