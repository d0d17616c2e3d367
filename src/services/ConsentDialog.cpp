// The consent key, the dialog's show and hide, and the services the answer switches on.
#include "services/ConsentDialog.h"

#include "localization/LocalizedText.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/sdk/analytics/RecordUploader.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "services/ServicesManager.h"
#include "state/GameGlobalManger.h"

namespace pw::consent {

namespace {

void enableServices() {
    if (ServicesManager* services = ServicesManager::instance()) services->enableServices();
    else Log::info("no analytics adapter to enable");
}

// The makers' collector, when one is configured, follows the answer.
void upload(bool consent) {
    if (RecordUploader* uploader = RecordUploader::current()) uploader->setConsent(consent);
}

void adverts(bool consent) {
    if (GameGlobalManger* store = GameGlobalManger::Instance()) store->setAdvertisementConsent(consent);
    else Log::info("no game state to pass the advertisement consent to");
}

} // namespace

std::optional<bool> stored() {
    PreferenceStore& p = PreferenceStore::current();
    // HasKey is asked first so that a stored refusal (0) stays distinct from having no answer yet;
    // only the second makes restoreOrAsk show the dialog.
    if (!p.HasKey(kKey)) return std::nullopt;
    return p.GetInt(kKey) != 0;
}

void store(bool given) { PreferenceStore::current().SetInt(kKey, given ? 1 : 0); }

void showDialog(GameObject* dialog) {
    if (!dialog) {
        Log::info("no privacy dialog to show");
        return;
    }
    dialog->SetActive(true);
    Canvas::setEnabledOn(dialog, true);
}

void hideDialog(GameObject* dialog) {
    Canvas::setEnabledOn(dialog, false);
    if (dialog) dialog->SetActive(false);
}

bool dialogOpen(const GameObject* dialog) {
    const auto* canvas = dialog ? dialog->GetComponent<Canvas>() : nullptr;
    // A dialog without a canvas counts as open as soon as it is active in the hierarchy.
    return dialog && dialog->activeInHierarchy() && (!canvas || canvas->enabled());
}

void sayWhereNotesGo(GameObject* dialog) {
    if (!dialog || !RecordUploader::current()) return;
    GameObject* text = dialog->findChild("PrivacyText");
    auto* localized = text ? text->GetComponent<LocalizedText>() : nullptr;
    if (localized && localized->key == kTextKept) localized->key = kTextSent;
}

bool restoreOrAsk(GameObject* dialog) {
    sayWhereNotesGo(dialog);
    const std::optional<bool> answer = stored();
    if (!answer) {
        showDialog(dialog);
        return false;
    }
    if (dialog) dialog->SetActive(false);
    return *answer;
}

void applyAtStart(bool consent) {
    upload(consent);
    if (consent) enableServices();
    adverts(consent);
}

void applyAccept() {
    store(true);
    upload(true);
    enableServices();
    adverts(true);
}

void applyDecline() {
    upload(false);
    adverts(false);
}

} // namespace pw::consent
