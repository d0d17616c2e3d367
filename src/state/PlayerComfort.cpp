// Reads, keeps and applies the text size and the less-motion choice.
#include "state/PlayerComfort.h"

#include "platform/anim/Animator.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/base/Log.h"
#include "platform/core/Device.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Text.h"
#include "state/StoredValues.h"

#include <string>

namespace pw {

namespace {

// A stored switch: 0 or 1, else the fallback (a missing key silently, another value with a log line).
bool storedSwitch(const char* key, bool fallback, const std::string& fallbackText) {
    PreferenceStore& prefs = PreferenceStore::current();
    if (!prefs.HasKey(key)) return fallback;
    const int stored = prefs.GetInt(key, fallback ? 1 : 0);
    if (stored == 0 || stored == 1) return stored == 1;
    StoredValues::reportUnusable(key, std::to_string(stored), "neither 0 nor 1", fallbackText);
    return fallback;
}

} // namespace

bool PlayerComfort::lessMotion() {
    const bool hint = Device::systemAsksLessMotion();
    return storedSwitch(kLessMotionKey, hint, hint ? "1 (the system asks for less motion)" : "0 (the system's default)");
}

void PlayerComfort::setLessMotion(bool less) {
    PreferenceStore::current().SetInt(kLessMotionKey, less ? 1 : 0);
    apply();
}

bool PlayerComfort::largeText() { return storedSwitch(kTextSizeKey, false, "0 (normal text)"); }

void PlayerComfort::setLargeText(bool large) {
    PreferenceStore::current().SetInt(kTextSizeKey, large ? 1 : 0);
    apply();
}

void PlayerComfort::apply() {
    const bool large = largeText(), less = lessMotion();
    Text::setReadingScale(large ? kLargeTextScale : 1.0f);
    ParticleSystem::setStill(less);
    Animator::setStill(less);
    Log::info(std::string("text size ") + (large ? "large" : "normal") + ", less motion " + (less ? "on" : "off"));
}

} // namespace pw
