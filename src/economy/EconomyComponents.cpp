// Registers the economy's component type: the store's hint card.
#include "economy/EconomyComponents.h"

#include "economy/HintCard.h"
#include "platform/core/ComponentRegistry.h"

namespace pw {

void registerEconomyComponents() {
    auto& r = ComponentRegistry::instance();
    r.add<HintCard>()
        .field("hint", &HintCard::hint)
        .field("priceLabel", &HintCard::priceLabel)
        .field("priceColor", &HintCard::priceColor)
        .field("shortColor", &HintCard::shortColor)
        .field("buttonShortColor", &HintCard::buttonShortColor)
        .field("shortMark", &HintCard::shortMark)
        .field("unavailableAlpha", &HintCard::unavailableAlpha);
}

} // namespace pw
