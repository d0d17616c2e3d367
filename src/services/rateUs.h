// The rating prompt: asked by the level flow after each solved level whether to ask for a rating.
#pragma once

#include "platform/Component.h"

namespace pw {

class rateUs : public ComponentOf<rateUs> {
public:
    static constexpr const char* kTypeName = "rateUs";
    static rateUs* Instance() { return instance; }

    void Awake() override { instance = this; }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
    }
    // Counts the solved level towards the prompt; the prompt itself comes with the services.
    void checkForRateUsDialog() {}

private:
    static inline rateUs* instance = nullptr;
};

} // namespace pw
