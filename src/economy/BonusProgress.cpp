// The bonus progress on the completion panel and the claim that turns bonus points into coins.
#include "economy/BonusMath.h"
#include "platform/base/FloatChars.h"
#include "platform/base/Log.h"
#include "platform/base/Quaternion.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/Manager.h"
#include "presentation/VFX_Effects.h"
#include "services/AdsManager.h"
#include "state/GameGlobalManger.h"
#include "state/saturatingAdd.h"

#include <charconv>

namespace pw {

namespace {

// Shows how far the bonus balance has come towards a claim and turns full steps of it into coins.
// updateCurrentBonusProgress redraws the panel in one of two states, below the minimum or
// claimable, from the balance in GameGlobalManger. payOutBonus is the one place here that moves
// points to coins: claimBonus calls it and redraws, while claimAndMoveOn calls it and then toggles
// the completion panel. The small helpers accept a null object or a missing component and then do
// nothing.
void setText(GameObject* o, const std::string& text) {
    if (auto* t = o ? o->GetComponent<Text>() : nullptr) t->text = text;
}

void setInteractable(GameObject* o, bool interactable) {
    if (auto* b = o ? o->GetComponent<Button>() : nullptr) b->interactable = interactable;
}

// The advert button carries a canvas of its own, switched together with the object.
void showAdvertButton(GameObject* adButton, GameObject* help, bool show) {
    if (show) {
        if (adButton) adButton->SetActive(true);
        Canvas::setEnabledOn(adButton, true);
        if (help) help->SetActive(false);
    } else {
        if (help) help->SetActive(true);
        Canvas::setEnabledOn(adButton, false);
        if (adButton) adButton->SetActive(false);
    }
}

} // namespace

void Manager::updateCurrentBonusProgress(int lastCash) {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    const int minAmount = GameGlobalManger::bonusMinAmount;
    const float fill = bonusFill(store->bonusCurrency, minAmount);
    if (auto* bar = displayBonusProgressBar ? displayBonusProgressBar->GetComponent<Image>() : nullptr)
        bar->fillAmount = fill;

    if (fill < 1.0f) {
        if (GameObject* glow = vfxGlowButton.get()) {
            gameObject()->engine()->Destroy(glow);
            vfxGlowButton.reset();
        }
        if (displayBonusProgressPanel) displayBonusProgressPanel->setLocalScale({1.0f, 1.0f, 1.0f});
        setText(displayBonusProgressText, std::to_string(store->bonusCurrency) + " / " + std::to_string(lastCash));
        setInteractable(displayBonusClaimButton, false);
        if (displayBonusClaimButton && displayBonusProgressBar) displayBonusClaimButton->SetParent(displayBonusProgressBar, true);
        showAdvertButton(bounsAdsButton, bounsHelper, false);
        setText(nextLevelButton, langNext);
        return;
    }

    if (displayBonusClaimButton && levelCompleteCanvas) displayBonusClaimButton->SetParent(levelCompleteCanvas, true);
    const int claimable = claimableBonus(store->bonusCurrency, minAmount);
    Log::info("can claim " + std::to_string(claimable) + " times, has bouns " + std::to_string(store->bonusCurrency) +
              " fill of " + floatText(fill));
    setText(displayBonusProgressText, langBonus + "! +" + std::to_string(claimable));
    setInteractable(displayBonusClaimButton, true);
    if (displayBonusProgressPanel) displayBonusProgressPanel->setLocalScale({1.5f, 1.5f, 1.0f});
    if (!vfxGlowButton && glowButtonVFX && displayBonusProgressPanel) {
        GameObject* glow = gameObject()->engine()->Instantiate(*glowButtonVFX, displayBonusProgressPanel->position());
        glow->setRotation(Quaternion::identity());
        glow->SetParent(displayBonusProgressPanel, true);
        glow->setLocalScale({1.0f, 1.0f, 1.0f});
        // On the panel's centre exactly, not where rounding left the world position it came from,
        // so that it stays on the centre when the screen is laid out again.
        glow->setLocalPosition({0.0f, 0.0f, 0.0f});
        vfxGlowButton = glow;
    }
    // The advert button is offered only while there is an advert to show: without one it would
    // do nothing when pressed, and the help stands in its place.
    AdsManager* ads = AdsManager::Instance();
    const bool bonusAdLoaded = ads && ads->bonusAd && ads->bonusAd->IsLoaded();
    showAdvertButton(bounsAdsButton, bounsHelper, bonusAdLoaded);
    setText(nextLevelButton, langClaimBonus);
}

// Returns the coins paid, or 0 when there is no store or the balance is below the minimum. It
// redraws nothing, so the caller decides whether the panel needs it.
int Manager::payOutBonus(GameObject* coinsFrom) {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return 0;
    Log::info("claim bonus " + std::to_string(store->bonusCurrency));
    if (store->bonusCurrency < GameGlobalManger::bonusMinAmount) return 0;
    const int amount = claimableBonus(store->bonusCurrency, GameGlobalManger::bonusMinAmount);
    if (auto* vfx = PanelProgressBonusClaim ? PanelProgressBonusClaim->GetComponent<VFX_Effects>() : nullptr) {
        // The effect gets its amount and origin before it is started.
        vfx->amount = static_cast<float>(amount);
        vfx->origin = coinsFrom;
        vfx->SpawnClickedVFX();
        vfx->FromTo();
    }
    // Points become coins one for one and the remainder stays: with a minimum of 50, 170 points
    // pay 150 and leave 20. Both balances change before the single Save, so the saved state holds
    // both sides of the exchange.
    store->bonusCurrency -= amount;
    store->currency = saturatingAdd(store->currency, amount);
    store->Save();
    return amount;
}

void Manager::claimBonus() {
    if (const int amount = payOutBonus(displayBonusProgressPanel); amount > 0) updateCurrentBonusProgress(amount);
}

void Manager::claimAndMoveOn() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    // The shown flag is tested before the toggle below, so a claim is paid only from an open
    // panel.
    if (store && levelCompleteShow && store->bonusCurrency >= GameGlobalManger::bonusMinAmount) {
        // The panel closes at once, so it is not redrawn for the claim, and the coins start from
        // the bonus panel's place on a layer that stays in view.
        GameObject* from = displayBonusProgressPanel;
        if (coinFlightStart && displayBonusProgressPanel) {
            coinFlightStart->setPosition(displayBonusProgressPanel->position());
            from = coinFlightStart;
        }
        payOutBonus(from);
    }
    // Runs in every case, whether or not a bonus was paid.
    toggleLevelComplete();
}

} // namespace pw
