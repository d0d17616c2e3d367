// The smaller consent controller.
#include "services/privacyHandler.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "services/ConsentDialog.h"

namespace pw {

// Runs the consent dialog of a scene: Awake restores the stored answer or asks for one, and Start,
// which relies on the flag set there, applies it to the services. Accepting or declining later
// replaces the flag, applies the new answer and closes the dialog.
void privacyHandler::Awake() {
    instance = this;
    Log::info("i am loaded!!!!!");
    consent = consent::restoreOrAsk(privacyDialog);
}

void privacyHandler::Start() { consent::applyAtStart(consent); }

void privacyHandler::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void privacyHandler::openPrivacyDialog() { consent::showDialog(privacyDialog); }

void privacyHandler::closePrivacyDialog() { consent::hideDialog(privacyDialog); }

void privacyHandler::acceptConsent() {
    consent = true;
    consent::applyAccept();
    closePrivacyDialog();
}

void privacyHandler::declineConsent() {
    // Stored here because applyDecline, unlike applyAccept, does not write the answer.
    consent::store(false);
    consent = false;
    consent::applyDecline();
    closePrivacyDialog();
}

} // namespace pw
