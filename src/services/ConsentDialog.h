// What the two consent controllers share: the stored answer under "privacyConsent", showing and
// hiding the dialog with its own canvas, and the start step that enables the services.
#pragma once

#include <optional>

namespace pw {

class GameObject;

namespace consent {

constexpr const char* kKey = "privacyConsent";

// The stored answer (any value other than 0 counts as consent), or nothing before the first answer.
std::optional<bool> stored();
void store(bool given);

// Activates the dialog, then enables its canvas.
void showDialog(GameObject* dialog);
// Disables the dialog's canvas, then deactivates it.
void hideDialog(GameObject* dialog);
bool dialogOpen(const GameObject* dialog);

// Registration: the stored answer with the dialog deactivated, or, before the first answer, the
// dialog shown and no consent.
bool restoreOrAsk(GameObject* dialog);

// Once before the first frame: with consent the analytics adapter is enabled; then, in every
// case, the adverts are initialised with the consent.
void applyAtStart(bool consent);
// The steps of an accept: stores 1, enables the analytics adapter and the personalised adverts.
void applyAccept();
// The adverts' part of a decline: initialised again without personalisation.
void applyDecline();

} // namespace consent
} // namespace pw
