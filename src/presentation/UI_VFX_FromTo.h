// A coin flight for menus and showcases: like the game's reward effect, but each coin adds 10 to
// an IncreaseMoneyScript label, and every coin starts exactly at origin.
#pragma once

#include "platform/anim/Easing.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"

namespace pw {

class IncreaseMoneyScript;

class UI_VFX_FromTo : public ComponentOf<UI_VFX_FromTo> {
public:
    static constexpr const char* kTypeName = "UI_VFX_FromTo";

    IncreaseMoneyScript* moneyScript = nullptr;
    GameObject* clickedVFX = nullptr;
    GameObject* glowVFX = nullptr;
    GameObject* UIvfx = nullptr;
    GameObject* origin = nullptr;
    GameObject* destination = nullptr;
    EaseType easeType = EaseType::easeInOutQuad;
    float time = 1.0f;
    float rate = 0.1f;
    float amount = 0.0f;
    Vector3 offset;

    // Plays the burst at origin (keeping the copy's scale) and pauses the glow.
    void SpawnClickedVFX();
    // Starts the flight routine when a coin template is set.
    void FromTo();
    Routine FromToCo();
};

} // namespace pw
