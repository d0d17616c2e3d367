// The game screen's consent controller.
#include "services/privacyManager.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Device.h"
#include "platform/core/Engine.h"
#include "platform/storage/FileAddress.h"
#include "play/Manager.h"
#include "services/ConsentDialog.h"

namespace pw {

void privacyManager::Awake() {
    _instance = this;
    if (!privacyURL.empty() && !hasAddressScheme(privacyURL)) {
        const Engine* e = gameObject()->engine();
        privacyURL = fileAddress((e ? e->resourcesDir() : std::string("resources")) + "/" + privacyURL);
    }
    consent = consent::restoreOrAsk(privacyDialog);
}

void privacyManager::Start() { consent::applyAtStart(consent); }

void privacyManager::OnDestroy() {
    if (_instance == this) _instance = nullptr;
}

void privacyManager::openPrivacyDialog() { consent::showDialog(privacyDialog); }

void privacyManager::closePrivacyDialog() {
    consent::hideDialog(privacyDialog);
    if (Manager* manager = Manager::Instance()) {
        manager->incrementTutorial(1);
        // Reopened from the menu later in the tutorial: the request above hid the panel of a
        // step that waits for its button.
        manager->resumeTutorial();
    }
}

void privacyManager::acceptConsent() {
    consent = true;
    consent::applyAccept();
    closePrivacyDialog();
}

void privacyManager::declineConsent() {
    consent::store(false);
    if (consent) {
        // A fresh game scene starts without analytics; the rest of this step still runs now.
        if (Engine* e = gameObject()->engine()) e->loadScene("Loading");
    }
    consent = false;
    consent::applyDecline();
    closePrivacyDialog();
}

void privacyManager::openPrivacyURL() {
    Log::info("open privacy url " + privacyURL);
    Device::OpenURL(privacyURL);
}

bool privacyManager::dialogOpen() const { return consent::dialogOpen(privacyDialog); }

} // namespace pw
