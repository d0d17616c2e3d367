// Scene-file registration of the reward effects.
#pragma once

namespace pw {
void registerRewardEffectComponents();
}
