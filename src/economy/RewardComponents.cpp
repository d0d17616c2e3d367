// The game screen's bonus and advert operations that buttons of the scene call.
#include "economy/RewardComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "play/Manager.h"

namespace pw {

void registerRewardComponents() {
    ComponentRegistry::instance()
        .add<Manager>()
        .op("claimBonus", &Manager::claimBonus)
        .op("updateCurrentBonusProgress", &Manager::updateCurrentBonusProgress)
        .op("ShowRewardedVideo", &Manager::ShowRewardedVideo)
        .op("ShowIncreaseBonusAd", &Manager::ShowIncreaseBonusAd);
}

} // namespace pw
