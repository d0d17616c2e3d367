// A hint's card in the store: shows the hint's price and, at a glance, why it cannot be bought
// right now (when coins are short, the button greyed and its price struck through, so that the
// state shows without its colour; the remove-letter card greyed when no letter can go). The card stays pressable, so that a refused purchase still shows the coins page.
#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"

#include <string>

namespace pw {

class HintCard : public ComponentOf<HintCard> {
public:
    static constexpr const char* kTypeName = "HintCard";

    // "RemoveLetter", "LockLetter", "SkipLevel" or "MoreReveals".
    std::string hint;
    // The label that shows the price; its parent is the buy button.
    GameObject* priceLabel = nullptr;
    Color priceColor = Color::white();
    Color shortColor = Color::from255(241, 35, 35);
    Color buttonShortColor = Color::white();
    // Shown while coins are short: a line through the price.
    GameObject* shortMark = nullptr;
    // Opacity of the card while the hint would do nothing (no letter the answer can do without).
    float unavailableAlpha = 0.45f;

    void Start() override;
    void Update() override;

    // Whether the coins cover the price; whether the hint would change anything now.
    bool affordable() const;
    bool available() const;


private:
    Color buttonColor_ = Color::white();
    bool haveButtonColor_ = false;
};

} // namespace pw
