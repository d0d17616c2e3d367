// The UI floor's frame passes: the canvas walks of UiRenderer, handed to the core.
#include "platform/ui/UiFramePasses.h"

#include "platform/ui/UiRenderer.h"

namespace pw {

void UiFramePasses::layout(Engine& engine) { UiRenderer::layout(engine); }

void UiFramePasses::build(Engine& engine, DrawList& out) { UiRenderer::build(engine, out); }

std::vector<GameObject*> UiFramePasses::hitTargets(const Engine& engine) { return UiRenderer::hitTargets(engine); }

bool UiFramePasses::contains(const GameObject& object, Vector2 screenPoint) {
    return UiRenderer::contains(object, screenPoint);
}

void UiFramePasses::install() {
    static UiFramePasses passes;
    UiPasses::registerPasses(&passes);
}

} // namespace pw
