// Registers the service adapters' component types with their scene-file fields and operations.
#include "services/ServicesComponents.h"

#include "platform/core/ComponentRegistry.h"
#include "services/AdsManager.h"
#include "services/ServicesManager.h"
#include "services/privacyHandler.h"
#include "services/privacyManager.h"
#include "services/rateUs.h"

namespace pw {

// Registers five component types under string names, so that scene data can set their fields and
// call their operations. The strings are the contract with the scenes: a C++ member can be renamed
// freely as long as its string stays, while changing a string cuts off the scenes that use it.
void registerServicesComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<AdsManager>()
        .op("initAds", &AdsManager::initAds)
        .op("showRewardedVideo", &AdsManager::showRewardedVideo)
        .op("showBonusVideo", &AdsManager::showBonusVideo)
        .op("showLevelVideo", &AdsManager::showLevelVideo);
    // AnalyticsProgress, the event with three arguments, is not among these operations, so this
    // registration gives scenes no name to call it by.
    r.add<ServicesManager>()
        .op("enableServices", &ServicesManager::enableServices)
        .op("InitializeServices", &ServicesManager::InitializeServices)
        .op("AnalyticsLogin", &ServicesManager::AnalyticsLogin)
        .op("setUserProperties", &ServicesManager::setUserProperties)
        .op("fetch", &ServicesManager::fetch)
        .op("newUser", &ServicesManager::newUser)
        .op("ShowRewardedVideo", &ServicesManager::ShowRewardedVideo)
        .op("ShowRewardedBonus", &ServicesManager::ShowRewardedBonus)
        .op("UsedCheatRemoveLetter", &ServicesManager::UsedCheatRemoveLetter)
        .op("UsedCheatSkipLevel", &ServicesManager::UsedCheatSkipLevel)
        .op("UsedCheatLockLetter", &ServicesManager::UsedCheatLockLetter)
        .op("UsedCheatMoreReveals", &ServicesManager::UsedCheatMoreReveals);
    // Awake reads both fields, so the scene's values have to be in place before it runs. The
    // consent flag is not a field, because it comes from the stored answer.
    r.add<privacyManager>()
        .field("privacyDialog", &privacyManager::privacyDialog)
        .field("privacyURL", &privacyManager::privacyURL)
        .op("openPrivacyDialog", &privacyManager::openPrivacyDialog)
        .op("closePrivacyDialog", &privacyManager::closePrivacyDialog)
        .op("acceptConsent", &privacyManager::acceptConsent)
        .op("declineConsent", &privacyManager::declineConsent)
        .op("openPrivacyURL", &privacyManager::openPrivacyURL);
    // The four operations carry the same names as those of privacyManager; the policy address and
    // its operation exist only there.
    r.add<privacyHandler>()
        .field("privacyDialog", &privacyHandler::privacyDialog)
        .op("openPrivacyDialog", &privacyHandler::openPrivacyDialog)
        .op("closePrivacyDialog", &privacyHandler::closePrivacyDialog)
        .op("acceptConsent", &privacyHandler::acceptConsent)
        .op("declineConsent", &privacyHandler::declineConsent);
    // The two level counts set the first wait and the later ones. The running counter is not a
    // field: Awake takes it from the preference store and falls back on levelsBeforeRate.
    r.add<rateUs>()
        .field("rateUsDialog", &rateUs::rateUsDialog)
        .field("levelsBeforeRate", &rateUs::levelsBeforeRate)
        .field("levelsBetweenRate", &rateUs::levelsBetweenRate)
        .op("checkForRateUsDialog", &rateUs::checkForRateUsDialog)
        .op("Rate", &rateUs::Rate)
        .op("DontRate", &rateUs::DontRate)
        .op("closeRateUsDialog", &rateUs::closeRateUsDialog);
}

} // namespace pw
