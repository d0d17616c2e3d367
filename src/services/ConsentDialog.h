// What the two consent controllers share: the stored answer under "privacyConsent", showing and
// hiding the dialog with its own canvas, and the start step that enables the services.
#pragma once

#include <optional>

namespace pw {

class GameObject;

namespace consent {

constexpr const char* kKey = "privacyConsent";
// The dialog's text: the notes stay on this device, or (with a collector configured) they are sent
// to the game's makers.
constexpr const char* kTextKept = "PrivacyText";
constexpr const char* kTextSent = "PrivacyTextSent";

// The stored answer (any value other than 0 counts as consent), or nothing before the first answer.
std::optional<bool> stored();
void store(bool given);

// Activates the dialog, then enables its canvas.
void showDialog(GameObject* dialog);
// Disables the dialog's canvas, then deactivates it.
void hideDialog(GameObject* dialog);
bool dialogOpen(const GameObject* dialog);

// The dialog's text says where the notes go: kTextSent instead of kTextKept while a collector is
// configured (RecordUploader::current()).
void sayWhereNotesGo(GameObject* dialog);

// Registration (after sayWhereNotesGo): the stored answer with the dialog deactivated, or, before the first answer, the
// dialog shown and no consent.
bool restoreOrAsk(GameObject* dialog);

// Once before the first frame: the collector's upload follows the consent; with consent the
// analytics adapter is enabled; then, in every case, the adverts are initialised with the consent.
void applyAtStart(bool consent);
// The steps of an accept: stores 1, starts the upload, enables the analytics adapter and the
// personalised adverts.
void applyAccept();
// The upload's and the adverts' part of a decline: the upload stops (its queue deleted), the
// adverts are initialised again without personalisation.
void applyDecline();

} // namespace consent
} // namespace pw
