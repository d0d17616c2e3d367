// The rating prompt's counting, without the dialog: a counter that is negative while waiting.
#include "services/RatingCounter.h"

#include <limits>

namespace pw {

int RatingCounter::initial(std::optional<int> stored, int levelsBeforeRate) {
    return stored ? *stored : -levelsBeforeRate;
}

RatingCounter::Step RatingCounter::countLevel(int counter, int levelsBetweenRate) {
    Step s;
    // A stored counter at the top of the range stays there instead of wrapping round to negative.
    s.counted = counter == std::numeric_limits<int>::max() ? counter : counter + 1;
    s.prompt = s.counted >= 0;
    s.next = s.prompt ? -levelsBetweenRate : s.counted;
    return s;
}

std::string RatingCounter::storeAddress(const std::string& packageIdentifier) {
    return kStorePagePrefix + packageIdentifier;
}

std::string RatingCounter::storeListingAddress(const std::string& packageIdentifier) {
    return kStoreListingPrefix + packageIdentifier;
}

} // namespace pw
