// A money label that counts up in steps, bouncing its icon at each step (serves UI_VFX_FromTo).
#pragma once

#include "platform/core/Component.h"

namespace pw {

class Text;

class IncreaseMoneyScript : public ComponentOf<IncreaseMoneyScript> {
public:
    static constexpr const char* kTypeName = "IncreaseMoneyScript";

    GameObject* icon = nullptr;   // punched at each step
    Text* text = nullptr;         // shows the running total followed by ",00$"
    float initialQuantity = 0.0f; // the running total; its start is configured

    // Starts NumberIncrease as a routine on this component.
    void NumberIncreaseCaller(float quantity, float delay);
    Routine NumberIncrease(float quantity, float delay);

    // The label's text for a total: the number in its shortest form, then ",00$" (120 → "120,00$").
    static std::string moneyText(float total);
};

} // namespace pw
