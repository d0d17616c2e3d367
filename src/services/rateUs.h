// The rating prompt: asked by the level flow after each solved level whether to ask for a rating.
#pragma once

#include "platform/Component.h"

namespace pw {

class rateUs : public ComponentOf<rateUs> {
public:
    static constexpr const char* kTypeName = "rateUs";
    static rateUs* Instance() { return instance; }

    void Awake() override;
    void OnDestroy() override;
    // Asked after every solved level whether to show the prompt; the prompt comes with the services.
    void checkForRateUsDialog();

private:
    static inline rateUs* instance = nullptr;
};

} // namespace pw
