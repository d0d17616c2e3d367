// The full-screen overlay that shows a house advert: one of its pages, a countdown and a close button.
#pragma once

#include "platform/core/Component.h"

#include <functional>

namespace pw {

class Button;
class Text;

// Sits on the scene object "HouseAdvert" (inactive while no advert is shown). The house-advert
// network finds it and presents an advert on it; the close button's click is bound to close().
class HouseAdvertOverlay : public ComponentOf<HouseAdvertOverlay> {
public:
    static constexpr const char* kTypeName = "HouseAdvertOverlay";

    GameObject* pages = nullptr;          // its children are the house adverts, shown in turn
    Text* countdownText = nullptr;        // the seconds left
    GameObject* countdownBadge = nullptr; // shown while the countdown runs (holds the text)
    Button* closeButton = nullptr;        // "HouseAdvertClose"
    GameObject* rewardPending = nullptr;  // caption while a reward is being earned
    GameObject* rewardEarned = nullptr;   // caption once it has been earned
    GameObject* interstitialCaption = nullptr;  // caption of an advert without reward

    // The overlay of the current scene (active or not), or nullptr.
    static HouseAdvertOverlay* find();

    // Shows the next page with a countdown of `seconds`. A rewarded advert may be closed at any
    // time and calls onEarned when its countdown runs out; an advert without reward can be closed
    // once its countdown has run out, and its caption goes then. onClosed runs when the player
    // closes it.
    void present(bool rewarded, int seconds, std::function<void()> onEarned, std::function<void()> onClosed);
    // The close button.
    void close();
    bool showing() const { return showing_; }
    bool earned() const { return earned_; }
    int secondsLeft() const { return secondsLeft_; }
    int shownCount() const { return shownCount_; }

    void OnDestroy() override;

private:
    Routine countdown(int seconds);
    void setShown(bool shown);
    void showCaption(GameObject* caption);

    bool showing_ = false;
    bool rewarded_ = false;
    bool earned_ = false;
    int secondsLeft_ = 0;
    int shownCount_ = 0;
    std::function<void()> onEarned_, onClosed_;
};

} // namespace pw
