// The overlays Back closes, from the top down, each with the control that closes it.
#include "play/OverlayBack.h"

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/input/EventSystem.h"
#include "platform/ui/Canvas.h"
#include "play/FocusNavigator.h"

namespace pw {

namespace {
struct Overlay {
    const char* name;
    const char* close;  // nullptr: Back keeps it (a question that must be answered)
};

// In drawing order from the top: the dialogs and the advert over everything, then the game
// canvas's overlays, a menu page before the menu around it.
constexpr Overlay kOverlays[] = {
    {"HouseAdvert", "HouseAdvertClose"},
    {"RateUsDialog", "RateUsClose"},
    {"PrivacyDialog", nullptr},
    {"DailyResult", "DailyContinue"},
    {"GalleryPicture", "GalleryPicture"},
    {"MenuGallery", "GalleryBack"},
    {"LanguageObject", "LanguageBack"},
    {"ContentMenu", "MenuClose"},
    {"StoreObject", "StoreClose"},
};

const Overlay* top(Engine& engine) {
    for (const Overlay& o : kOverlays)
        if (GameObject* object = engine.find(o.name); object && OverlayBack::shown(*object)) return &o;
    return nullptr;
}
} // namespace

bool OverlayBack::shown(const GameObject& object) {
    if (!object.activeInHierarchy() || object.isDestroyed()) return false;
    for (const GameObject* o = &object; o; o = o->parent())
        if (const Canvas* canvas = o->GetComponent<Canvas>(); canvas && !canvas->enabled()) return false;
    return true;
}

std::string OverlayBack::topOverlay(Engine& engine) {
    const Overlay* overlay = top(engine);
    return overlay ? overlay->name : "";
}

bool OverlayBack::closeTop(Engine& engine) {
    const Overlay* overlay = top(engine);
    if (!overlay || !overlay->close) return false;
    EventSystem& events = EventSystem::of(engine);
    GameObject* control = events.findPressable(overlay->close);
    auto* navigator = engine.FindObjectOfType<FocusNavigator>();
    if (!control || !navigator || !events.isHitTestable(*control)) return false;
    navigator->press(control);
    return true;
}

} // namespace pw
