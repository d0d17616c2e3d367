// The money count-up: wait, bounce the icon, add, write the label.
#include "presentation/IncreaseMoneyScript.h"

#include "platform/anim/Tween.h"
#include "platform/base/FloatChars.h"
#include "platform/ui/Text.h"

#include <charconv>

namespace pw {

// Adds an amount to a running total after a delay and writes the new total on the label; a number
// that can't be written reads "0,00$".
std::string IncreaseMoneyScript::moneyText(float total) {
    char buf[32];
    auto [end, ec] = floatToChars(buf, buf + sizeof buf, total);
    return (ec == std::errc() ? std::string(buf, end) : std::string("0")) + ",00$";
}

void IncreaseMoneyScript::NumberIncreaseCaller(float quantity, float delay) {
    StartCoroutine(NumberIncrease(quantity, delay));
}

Routine IncreaseMoneyScript::NumberIncrease(float quantity, float delay) {
    co_await WaitForSeconds{delay};
    if (icon) Tween::PunchScale(icon, {0.15f, 0.15f, 0.0f}, 0.2f);
    // Read after the wait, so overlapping routines each add to the newest total: 100 with 20 and
    // then 5 ends at 125.
    initialQuantity = quantity + initialQuantity;
    if (text) text->text = moneyText(initialQuantity);
}

} // namespace pw
