// The consent controller of the game screen: restores the stored answer or asks with its dialog,
// enables the analytics adapter and initialises the adverts with the answer, and restarts the game
// when consent is withdrawn.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace pw {

class privacyManager : public ComponentOf<privacyManager> {
public:
    static constexpr const char* kTypeName = "privacyManager";

    static inline privacyManager* _instance = nullptr;
    static privacyManager* Instance() { return _instance; }
    // The player's consent at this moment; none while there is no consent controller.
    static bool hasConsent() { return _instance && _instance->consent; }

    // The consent dialog; it carries a canvas of its own.
    GameObject* privacyDialog = nullptr;
    // The current consent: false until restored or given.
    bool consent = false;
    // Address of the privacy policy page. A path without a scheme is taken relative to the
    // resources folder and becomes its file:// address at registration.
    std::string privacyURL;

    // Registration (the last one created wins): the stored answer, or the dialog when there is none.
    void Awake() override;
    // With consent the analytics adapter is enabled; the adverts are initialised in every case.
    void Start() override;
    void OnDestroy() override;

    void openPrivacyDialog();
    void closePrivacyDialog();
    void acceptConsent();
    void declineConsent();
    void openPrivacyURL();

    // Whether the dialog is showing (the game behind it takes no input then).
    bool dialogOpen() const;

};

} // namespace pw
