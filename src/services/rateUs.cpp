// The rating prompt's registration; the prompt itself follows with the services.
#include "services/rateUs.h"

namespace pw {

void rateUs::Awake() { instance = this; }

void rateUs::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void rateUs::checkForRateUsDialog() {}

} // namespace pw
