// Tile prices from the tile's number, paid openings, the shrinking (or fading) step and the restore.
#include "play/ImageHider.h"

#include "platform/base/Mathf.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "play/Manager.h"
#include "state/GameGlobalManger.h"
#include "state/PlayerComfort.h"
#include "state/TileName.h"

#include <algorithm>
#include <optional>

namespace pw {

int ImageHider::ringIndex(int n) { return TileName::ring(n); }

int ImageHider::GetOpenCost(GameObject* tile) const {
    if (!tile) return 0;
    return GameGlobalManger::revealCost[ringIndex(TileName::number(tile->name()))];
}

void ImageHider::ApplyCost() {
    GameObject* panel = GameObject::Find("ImageHiderPanel");
    if (!panel) return;
    for (int i = 0; i < panel->childCount(); ++i) {
        GameObject* tile = panel->GetChild(i);
        GameObject* priceObject = tile->GetChild(0);
        auto* label = priceObject ? priceObject->GetComponent<Text>() : nullptr;
        if (label) label->text = std::to_string(GetOpenCost(tile));
    }
}

void ImageHider::RemoveObject(GameObject* tile) {
    GameGlobalManger* store = GameGlobalManger::Instance();
    Manager* manager = Manager::Instance();
    if (!store || !tile) return;
    if (store->tutorialGame == 1 && manager) manager->incrementTutorial(2);
    if (tile->localScale().x < 0.99f) return;  // already open
    for (int i = 0; i < idxUsed && i < kTiles; ++i)
        if (objectToDisableCopy[static_cast<size_t>(i)].get() == tile) return;  // opening (fading)
    if (idxUsed > 24) return;
    int cost = GetOpenCost(tile);
    if (cost <= store->remainingReveals) {
        store->remainingReveals -= cost;
        RemoveObjectNoCheck(tile);
        store->Save();
        if (manager) {
            manager->playSoundPop();
            manager->updateCurrentReveals();
        }
    } else if (manager) {
        manager->outOfReveals = true;
    }
}

void ImageHider::RemoveObjectNoCheck(GameObject* tile) {
    if (!tile || idxUsed < 0 || idxUsed >= kTiles) return;
    objectToDisableCopy[static_cast<size_t>(idxUsed)] = tile;
    fade[static_cast<size_t>(idxUsed)] = 0.0f;
    if (GameGlobalManger* store = GameGlobalManger::Instance())
        if (static_cast<size_t>(idxUsed) < store->openedButtons.size())
            store->openedButtons[static_cast<size_t>(idxUsed)] = tile->name();
    ++idxUsed;
}

void ImageHider::Update() {
    // The player's wish for less motion is read from the store only while a tile is on its way
    // (every frame of an idle level comes here).
    std::optional<bool> still;
    for (int i = 0; i < idxUsed && i < kTiles; ++i) {
        GameObject* tile = objectToDisableCopy[static_cast<size_t>(i)].get();
        if (!tile) continue;
        float s = tile->localScale().x;
        if (s <= 0.0f && target.x <= 0.0f) continue;  // gone for good
        if (!still) still = PlayerComfort::lessMotion();
        if (*still) {
            // Less motion: the tile fades where it stands, then goes.
            float& f = fade[static_cast<size_t>(i)];
            f = std::min(1.0f, f + Time::deltaTime() / PlayerComfort::kFadeSeconds);
            auto* group = tile->GetComponent<CanvasGroup>();
            if (!group) group = tile->AddComponent<CanvasGroup>();
            group->alpha = 1.0f - f;
            if (f >= 1.0f) {
                tile->setLocalScale({0, 0, 0});
                group->alpha = 1.0f;
            }
            continue;
        }
        float next = Mathf::SmoothDamp(s, target.x, yVelocity[static_cast<size_t>(i)], smoothTime, Time::deltaTime());
        tile->setLocalScale(next > 0.1f ? Vector3{next, next, 0} : Vector3{0, 0, 0});
    }
}

void ImageHider::RestoreAllHiders() {
    ApplyCost();
    for (int i = 0; i < idxUsed && i < kTiles; ++i)
        if (GameObject* tile = objectToDisableCopy[static_cast<size_t>(i)].get()) {
            tile->setLocalScale({1, 1, 1});
            if (auto* group = tile->GetComponent<CanvasGroup>()) group->alpha = 1.0f;
        }
    fade.fill(0.0f);
    idxUsed = 0;
}

} // namespace pw
