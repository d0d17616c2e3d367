// The store's hint cards: price, its short mark, price colour and greying, refreshed every frame from the game state.
#include "economy/HintCard.h"

#include "platform/base/Log.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/HintRules.h"
#include "play/Manager.h"
#include "state/GameGlobalManger.h"

namespace pw {

namespace {
// Keeps a store card in step with the game by repainting it each frame. Start records the buy
// button's own colour once; Update then applies two separate tests, coins against price for the
// colours and usefulness of the hint for the opacity.
Image* buttonImage(GameObject* priceLabel) {
    GameObject* button = priceLabel ? priceLabel->parent() : nullptr;
    return button ? button->GetComponent<Image>() : nullptr;
}
} // namespace

void HintCard::Start() {
    if (hintPrice(hint) < 0) Log::info("hint card " + gameObject()->name() + ": unknown hint \"" + hint + "\"");
    if (Image* img = buttonImage(priceLabel)) {
        // Must be read before Update first tints the button, or the original colour would be lost.
        buttonColor_ = img->color;
        haveButtonColor_ = true;
    }
}

bool HintCard::affordable() const {
    GameGlobalManger* store = GameGlobalManger::Instance();
    return store && store->currency >= hintPrice(hint);
}

bool HintCard::available() const {
    // Only this hint depends on the state of play; without a Manager it counts as unavailable.
    if (hint != "RemoveLetter") return true;
    Manager* m = Manager::Instance();
    return m && m->CanRemoveLetter();
}

void HintCard::Update() {
    const bool enough = affordable();
    if (Text* t = priceLabel ? priceLabel->GetComponent<Text>() : nullptr) {
        t->text = std::to_string(hintPrice(hint));
        t->color = enough ? priceColor : shortColor;
    }
    if (Image* img = buttonImage(priceLabel); img && haveButtonColor_) img->color = enough ? buttonColor_ : buttonShortColor;
    if (shortMark && shortMark->activeSelf() == enough) shortMark->SetActive(!enough);
    if (auto* group = GetComponent<CanvasGroup>()) group->alpha = available() ? 1.0f : unavailableAlpha;
}

} // namespace pw
