// Keeps its menu entry only where the pictures arrive as needed, and asks for all of them on a press.
#include "presentation/OfflinePictures.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/SystemBackend.h"
#include "presentation/WideRect.h"

namespace pw {

namespace {
SystemBackend* systemOf(const Engine* engine) { return engine ? engine->systemBackend() : nullptr; }
} // namespace

void OfflinePictures::Awake() {
    const SystemBackend* system = systemOf(Engine::current());
    if (!system || !system->picturesFetchedAsNeeded()) {
        gameObject()->SetActive(false);
        return;
    }
    if (grow) WideRect::growTaller(*grow, growBy);
}

void OfflinePictures::Keep() {
    SystemBackend* system = systemOf(Engine::current());
    if (!system || !system->keepEveryPictureOffline()) Log::info("every picture is here already");
}

} // namespace pw
