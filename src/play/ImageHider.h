// The 5 x 5 tiles over the level's picture: prices by ring, opening (shrinking, or with less motion
// fading), restoring.
#pragma once

#include "platform/base/Vector3.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <array>

namespace pw {

class ImageHider : public ComponentOf<ImageHider> {
public:
    static constexpr const char* kTypeName = "ImageHider";
    static constexpr int kTiles = 25;

    int idxUsed = 0;
    std::array<ObjectHandle, kTiles> objectToDisableCopy{};  // the opened tiles, in opening order
    std::array<float, kTiles> yVelocity{};
    // With less motion: how far each opened tile has faded (0 shown, 1 gone).
    std::array<float, kTiles> fade{};
    float smoothTime = 0.05f;
    Vector3 target{0, 0, 0};

    void Start() override { ApplyCost(); }
    void Update() override;

    void RemoveObject(GameObject* tile);
    void RemoveObjectNoCheck(GameObject* tile);
    int GetOpenCost(GameObject* tile) const;
    void ApplyCost();
    void RestoreAllHiders();

    // 0 outer ring, 1 inner ring, 2 centre.
    static int ringIndex(int tileNumber);
};

} // namespace pw
