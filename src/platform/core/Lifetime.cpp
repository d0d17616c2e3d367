// The alive mark: made on first use, cleared when its owner is freed.
#include "platform/core/Lifetime.h"

namespace pw {

std::shared_ptr<const bool> Lifetime::mark() const {
    if (!alive_) alive_ = std::make_shared<bool>(!ended_);
    return alive_;
}

void Lifetime::end() {
    ended_ = true;
    if (alive_) *alive_ = false;
}

} // namespace pw
