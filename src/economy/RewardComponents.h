// Scene-file registration of the bonus claim and the rewarded-advert requests.
#pragma once

namespace pw {
void registerRewardComponents();
}
