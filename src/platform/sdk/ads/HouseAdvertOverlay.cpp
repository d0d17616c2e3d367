// The house advert on screen: page choice, countdown on the real-time clock, captions, closing.
#include "platform/sdk/ads/HouseAdvertOverlay.h"

#include "platform/base/Log.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

namespace pw {

// Runs one advert at a time on its scene object and reports back through two callbacks. present()
// picks the page and caption and starts the countdown coroutine, which unlocks the close button at
// its end and, for a rewarded advert, reports the reward. close() or the object's destruction ends
// the showing; both test and clear showing_ first, so onClosed_ runs at most once for a showing.
HouseAdvertOverlay* HouseAdvertOverlay::find() {
    Engine* e = Engine::current();
    return e ? e->FindObjectOfType<HouseAdvertOverlay>(true) : nullptr;
}

void HouseAdvertOverlay::setShown(bool shown) {
    GameObject* o = gameObject();
    if (!o) return;
    if (shown) o->SetActive(true);
    Canvas::setEnabledOn(o, shown);
    if (!shown) o->SetActive(false);
}

// Passing nullptr hides all three captions, since no caption that is set equals it.
void HouseAdvertOverlay::showCaption(GameObject* caption) {
    for (GameObject* c : {rewardPending, rewardEarned, interstitialCaption})
        if (c) c->SetActive(c == caption);
}

// Overwrites the callbacks without testing showing_, so callers check showing() first, as
// HouseAdvert::show() does; otherwise a running advert would lose its onClosed.
void HouseAdvertOverlay::present(bool rewarded, int seconds, std::function<void()> onEarned,
                                 std::function<void()> onClosed) {
    rewarded_ = rewarded;
    earned_ = false;
    onEarned_ = std::move(onEarned);
    onClosed_ = std::move(onClosed);
    showing_ = true;
    if (pages && pages->childCount() > 0) {
        // With three pages, successive showings take pages 0, 1, 2 and then 0 again.
        const int page = shownCount_ % pages->childCount();
        for (int i = 0; i < pages->childCount(); ++i) pages->GetChild(i)->SetActive(i == page);
    }
    ++shownCount_;
    showCaption(rewarded ? rewardPending : interstitialCaption);
    if (closeButton) closeButton->interactable = rewarded;
    if (countdownBadge) countdownBadge->SetActive(true);
    setShown(true);
    StopAllCoroutines();
    StartCoroutine(countdown(seconds));
}

// For 3 seconds the text reads 3, 2, 1, one real second each; a count of 0 or less goes straight
// to the ending below.
Routine HouseAdvertOverlay::countdown(int seconds) {
    for (secondsLeft_ = seconds; secondsLeft_ > 0; --secondsLeft_) {
        if (countdownText) countdownText->text = std::to_string(secondsLeft_);
        co_await WaitForSecondsRealtime{1.0f};
    }
    if (countdownText) countdownText->text = "";
    if (countdownBadge) countdownBadge->SetActive(false);
    if (closeButton) closeButton->interactable = true;
    if (rewarded_) {
        earned_ = true;
        showCaption(rewardEarned);
        if (onEarned_) onEarned_();
    } else {
        // The game no longer carries on by itself: the caption gives way to the close button.
        showCaption(nullptr);
    }
}

void HouseAdvertOverlay::close() {
    if (!showing_) return;
    if (closeButton && !closeButton->interactable) return;
    Log::info(std::string("house advert closed") + (rewarded_ && !earned_ ? " before its reward" : ""));
    showing_ = false;
    StopAllCoroutines();
    setShown(false);
    // The callback is moved out and the members cleared before the call, so a handler that
    // presents another advert does not have its new callbacks wiped.
    auto closed = std::move(onClosed_);
    onEarned_ = nullptr;
    onClosed_ = nullptr;
    if (closed) closed();
}

void HouseAdvertOverlay::OnDestroy() {
    // The scene goes away with an advert on screen: the advert counts as closed.
    if (!showing_) return;
    showing_ = false;
    if (auto closed = std::move(onClosed_)) closed();
}

} // namespace pw
