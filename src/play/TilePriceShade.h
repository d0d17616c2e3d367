// Dims the price on every closed tile that costs more than the reveals left; the tile keeps its tap.
#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"

#include <vector>

namespace pw {

class TilePriceShade : public ComponentOf<TilePriceShade> {
public:
    static constexpr const char* kTypeName = "TilePriceShade";

    float dimmedAlpha = 0.35f;  // configured: the price label's opacity while unaffordable

    // Whether a tile's price label is dimmed now.
    bool isDimmed(const GameObject* tile) const;

    void Update() override;

private:
    std::vector<Color> normal_;  // each price label's own colour, by child index
};

} // namespace pw
