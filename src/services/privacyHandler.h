// The smaller consent controller: the same stored answer and dialog as privacyManager, without the
// tutorial step, the scene reload or the policy link. Registered for scenes; the game's own scenes
// use privacyManager (one dialog at a time).
#pragma once

#include "platform/core/Component.h"

namespace pw {

class privacyHandler : public ComponentOf<privacyHandler> {
public:
    static constexpr const char* kTypeName = "privacyHandler";

    static inline privacyHandler* instance = nullptr;
    static privacyHandler* Instance() { return instance; }

    GameObject* privacyDialog = nullptr;
    bool consent = false;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void openPrivacyDialog();
    void closePrivacyDialog();
    void acceptConsent();
    void declineConsent();

};

} // namespace pw
