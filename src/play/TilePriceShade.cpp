// Each frame, compares every tile's price with the reveals left and dims the labels out of reach.
#include "play/TilePriceShade.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "play/ImageHider.h"
#include "state/GameGlobalManger.h"

namespace pw {

namespace {
// Gives each price label either its own colour or a fainter one, decided afresh every frame from
// the tile's cost and the reveals left. The own colours are held by child index, and a label is
// the Text on its tile's first child.
Text* priceOf(const GameObject* tile) {
    GameObject* label = tile ? tile->GetChild(0) : nullptr;
    return label ? label->GetComponent<Text>() : nullptr;
}
} // namespace

bool TilePriceShade::isDimmed(const GameObject* tile) const {
    Text* t = priceOf(tile);
    // The first test keeps an opaque label from counting as dimmed when dimmedAlpha is 1.
    return t && t->color.a < 1.0f && t->color.a <= dimmedAlpha + 1e-4f;
}

void TilePriceShade::Update() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    auto* hider = GetComponent<ImageHider>();
    if (!store || !hider) return;
    GameObject* panel = gameObject();
    int n = panel->childCount();
    if (normal_.size() != static_cast<size_t>(n)) {
        normal_.assign(static_cast<size_t>(n), Color::white());
        for (int i = 0; i < n; ++i)
            if (Text* t = priceOf(panel->GetChild(i))) normal_[static_cast<size_t>(i)] = t->color;
    }
    for (int i = 0; i < n; ++i) {
        GameObject* tile = panel->GetChild(i);
        Text* t = priceOf(tile);
        if (!t) continue;
        // Starts from the stored colour: dimming the current one would shrink it every frame, 1,
        // 0.35, 0.1225.
        Color want = normal_[static_cast<size_t>(i)];
        if (hider->GetOpenCost(tile) > store->remainingReveals) want.a *= dimmedAlpha;
        if (t->color != want) t->color = want;
    }
}

} // namespace pw
