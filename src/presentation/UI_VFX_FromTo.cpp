// The showcase coin flight: burst, glow pause, coins from origin, +10 per coin after half a second.
#include "presentation/UI_VFX_FromTo.h"

#include "platform/core/GameObject.h"
#include "presentation/IncreaseMoneyScript.h"
#include "presentation/RewardFlight.h"

namespace pw {

void UI_VFX_FromTo::SpawnClickedVFX() {
    if (clickedVFX && origin) spawnBurst(*clickedVFX, *origin, false);
    if (glowVFX) setGlowPlaying(*glowVFX, false);
}

void UI_VFX_FromTo::FromTo() {
    if (UIvfx) StartCoroutine(FromToCo());
}

Routine UI_VFX_FromTo::FromToCo() {
    const float coins = amount;
    for (int i = 0; static_cast<float>(i) < coins; ++i) {
        if (moneyScript) moneyScript->NumberIncreaseCaller(10.0f, 0.5f);
        if (UIvfx && origin && destination)
            launchCoin(*UIvfx, *origin, origin->position(), *destination, offset, easeType, time);
        co_await WaitForSeconds{rate};
    }
    if (glowVFX) setGlowPlaying(*glowVFX, true);
}

} // namespace pw
