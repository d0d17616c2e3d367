// The controller of the game screen: finds its objects, sets up levels, runs the per-frame update
// (uncovering after a win, warning flashes), the HUD, the completion panel, the hints, the store
// and menu panels and the sounds.
#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/base/Color.h"
#include "platform/base/Vector3.h"
#include "platform/core/Component.h"
#include "platform/core/ComponentRegistry.h"
#include "platform/core/Handle.h"
#include "platform/storage/AssetLoader.h"
#include "state/PlayMode.h"

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace pw {

class AudioSource;
class DisplaySelectedText;
class GameGlobalManger;
class LetterHandler;
class ServicesManager;

class Manager : public ComponentOf<Manager>, public PlayMode::Screen {
public:
    static constexpr const char* kTypeName = "Manager";

    Manager();
    static Manager* Instance() { return instance; }

    bool currentLevelComplete = false;
    int currentLevel = 1;
    int currentSelecteableChars = 0;
    GameObject* displayRevealsButton = nullptr;
    GameObject* temp = nullptr;
    GameObject* displayRemainingRevealsFill = nullptr;
    Color displayRevealsButtonOriginalColor;
    GameObject* displayCreditsButton = nullptr;
    Color displayCreditsButtonOriginalColor;
    Color redWarning = Color::from255(241, 35, 35);
    GameObject* displayRevealsText = nullptr;
    GameObject* displayBonusProgressText = nullptr;
    GameObject* displayBonusProgressBar = nullptr;
    GameObject* displayBonusClaimButton = nullptr;
    GameObject* displayCurrencyText = nullptr;
    GameObject* displayCategoryText = nullptr;
    GameObject* displayCategory = nullptr;
    GameObject* displayLevel = nullptr;
    GameObject* displayBonusProgressPanel = nullptr;
    GameObject* ContentMenu = nullptr;
    GameObject* MenuObject = nullptr;
    GameObject* LanguageObject = nullptr;
    GameObject* ShopContentScroller = nullptr;
    GameObject* ContentHints = nullptr;
    GameObject* ContentHintsTab = nullptr;
    GameObject* ContentCoins = nullptr;
    GameObject* ContentCoinsTab = nullptr;
    GameObject* cheatCanvas = nullptr;
    GameObject* TutorialCanvas = nullptr;
    GameObject* Tutorial_1_OpenImage = nullptr;
    GameObject* Tutorial_2_ChooseLetters = nullptr;
    GameObject* Tutorial_4_OutOfOpeners = nullptr;
    GameObject* Tutorial_6_OutOfCredits = nullptr;
    GameObject* nextLevelButton = nullptr;
    GameObject* bounsAdsButton = nullptr;
    GameObject* bounsHelper = nullptr;
    GameObject* rewardsText = nullptr;
    GameObject* header = nullptr;
    GameObject* ShopPanelCardAds = nullptr;
    // Where the coins of a claim made by the main button start: outside the completion panel,
    // which closes as they fly.
    GameObject* coinFlightStart = nullptr;
    SpriteRef fillGreen;
    SpriteRef fillOrange;
    Color selectedTextDefaultColor = Color::from255(29, 124, 167);
    Color selectedTextWinColor = Color::from255(127, 248, 58);
    // The store tab of the page shown, and the other one.
    Color disabledShopTabColor = Color::from255(68, 114, 135);
    Color enableddShopTabColor = Color::from255(27, 111, 153);
    GameObject* selectedText = nullptr;
    AudioClip soundSelectLetter, soundEraseLetter, soundPop, soundError, soundCoin, soundLevelComplete;
    AudioSource* audioSource = nullptr;
    std::string langNext, langClaimBonus, langBonus, langCoins;
    float counter = 0.0f;
    bool imageRevealed = false;
    GameObject* revealsWarning = nullptr;  // the warning signs of the counters' flashes
    GameObject* creditsWarning = nullptr;
    bool outOfReveals = false;
    bool outOfCredits = false;
    float timerColorReveals = 0.0f;
    float timerColorCredit = 0.0f;
    float incrementsReveals = 0.1f;
    float incrementsCredits = 0.1f;
    bool prevError = false;
    GameObject* objectToMove = nullptr;
    static inline float uiHeigth = 0.0f;
    static inline float uiWidth = 0.0f;
    bool storeShow = false;
    bool levelCompleteShow = false;
    GameObject* levelCompleteCanvas = nullptr;
    GameObject* PanelProgressBonusClaim = nullptr;
    GameObject* WindowConfetti = nullptr;
    GameObject* glowButtonVFX = nullptr;  // configured effect template
    ObjectHandle vfxGlowButton;  // the glow's copy while the bonus can be claimed
    std::string correctWord = "ERROR";
    std::mt19937 _random;

    // A fixed seed for the shuffles (scripted runs); the clock seeds them otherwise.
    static inline std::optional<uint32_t> shuffleSeed;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Level setup.
    void loadLevel();
    std::u32string CreateRandomChars(int NumChars);
    void Shuffle(std::vector<char32_t>& array);
    void ShuffleInt(std::vector<int>& array);

    // HUD and completion.
    void updateCurrentReveals();
    void updateCurrencyText();
    int getCurrencyText() const;
    void updateCategoryText();
    void updatedisplayLevelText();
    void setSelectedTextColor(Color wantedColor);
    // The completion of a solved board opens, or its next step follows, on the mode's screen:
    // this one's completion panel and advance in the list, the daily's result and the way back
    // to the list in the daily.
    void toggleLevelComplete();
    // On from the board's level as the mode goes on (the list's next level, or back to it).
    void increaseLevel();

    // Tutorial: a forward-only walk through four panels, the step kept in tutorialGame.
    void incrementTutorial(int newState);
    void resetTutorial();
    // Shows the panel of a stored step that waits for its panel's button (2, 4 or 6) again: at
    // start, and when the privacy dialog has hidden the tutorial.
    void resumeTutorial();

    // Hints, bought with coins (src/play/Hints.cpp).
    bool CanRemoveLetter();
    void CheatRemoveLetter();
    void CheatLockLetter();
    void cheatSkipLevel();
    void CheatMoreReveals();

    // Store and menu panels (src/economy/StoreAndMenu.cpp).
    void enableMenuPanel();
    void enableLocalizationPanel();
    void disableMenuPanel();
    void enableStoreCheatsPanel();
    void enableStoreCoinPanel();
    void enableStorePanel();
    void disableStorePanel();
    void toggleStorePanel();
    void updateInteractableStatusStore();
    // Whether the store's or the menu's canvas is enabled (what Escape closes).
    bool storeVisible() const;
    bool menuVisible() const;

    // Bonus progress (src/economy/BonusProgress.cpp).
    void updateCurrentBonusProgress(int lastCash);
    void claimBonus();
    // The completion panel's main button: with a claimable bonus (its title then reads "Claim
    // bonus") the bonus is claimed first, its coins flying as for the claim button; then the game
    // moves on to the next level.
    void claimAndMoveOn();

    // Rewarded adverts (src/economy/RewardedAds.cpp).
    bool ShowAdVideo(int currentLevels, int wantedLevels);
    void ShowRewardedVideo();
    void ShowIncreaseBonusAd();
    void HandleShowRewardedResult(int reward);
    void HandleShowBonusAd(int amount);

    // Screen fitting and pointer conversion (src/presentation/ScreenFitting.cpp). The game screen is
    // laid out by its ScreenFitter, at start and whenever the screen changes; the fitting step
    // ScaleUI is one step of that pass.
    void ScaleUI();
    Vector3 UnscaleEventDelta(Vector3 vec) const;
    // Puts back the authored sizes of everything the fitting and the wide places change (the
    // ScreenFitter keeps them).
    void restoreAuthoredLayout();

    // Scenes and sounds.
    void LoadScene(const std::string& sceneName);
    void playSoundSelectLetter();
    void playSoundEraseLetter();
    void playSoundPop();
    void playSoundError();
    void playSoundCoin();
    void playSoundLevelComplete();

private:
    void wire();
    // The claim: the claimable bonus paid out as coins with its coin effect (the coins start
    // from coinsFrom), saved; the amount paid (0 below the minimum, where nothing changes).
    int payOutBonus(GameObject* coinsFrom);
    // A hint the player cannot pay for: the coins warning and the store's coins page.
    bool refuseHint(int price);
    // Takes a bought hint's price from the coins and saves.
    void payForHint(int price);
    // The report of a bought hint: the adapter call (only with consent when adapterNeedsConsent)
    // and, with consent, the engine's analytics event.
    void reportHint(const char* eventName, void (ServicesManager::*adapter)(int), bool adapterNeedsConsent);
    // The answer row set up again from the saved level state (placed letters go back).
    void setUpLevelAgain();
    // Shows the overlay with the panel of a step, or hides the overlay for a step without one.
    void showTutorialPanel(int step);
    void play(const AudioClip& clip);
    // The warning flash of a counter (out of reveals, out of coins): its colour pulses to red and
    // back while its mark (a warning sign over the counter's icon) shows.
    void flash(bool& flag, float& timer, float& increment, GameObject* button, Color original, int tutorialFrom,
               GameObject* mark);
    int randomBelow(int maxExclusive);

    // The list's side of the game screen (PlayMode::Screen): the completion panel of a solved
    // list level (rewards, bonus progress, the interstitial gate, confetti, flying coins), its
    // next-level control, and the advance to the list's next level.
    void openCompletion() override;
    void closeCompletion() override;
    void moveOn() override;

    // ---- Level setup: the steps of loadLevel ----
    // Whether loadLevel is done or sets a level up again (a level skipped, or rebuilt afresh).
    enum class LevelSetup { Done, TryAgain };
    // One attempt at setting up the current level of the game state.
    LevelSetup setUpLevel();
    // Finds the category's picture numbered like the level, shows it and takes its answer into
    // correctWord; false when the answer is unknown for want of a resource (no picture, no text).
    bool showLevelPicture(const GameGlobalManger& store);
    // An answer that does not fit the pool: the level is passed over.
    LevelSetup skipInvalidLevel(GameGlobalManger& store, size_t answerLength);
    void redrawHud();
    void setUpAnswerRow(DisplaySelectedText& row);
    // The letter buttons in their fixed order.
    std::vector<LetterHandler*> findLetterButtons();
    // The answer's letters plus filler, shuffled, for a level without a saved pool.
    std::vector<char32_t> buildNewPool(GameGlobalManger& store, const std::u32string& letters);
    char32_t drawFillerLetter();
    // Whether the saved pool was built for today's answer and still spells it.
    static bool savedPoolSpellsAnswer(const GameGlobalManger& store, std::vector<char32_t> pool,
                                      const std::u32string& letters);
    // A saved pool that cannot spell the answer: rebuilt once, passed over the second time.
    LevelSetup retryOrSkipUnsolvableLevel(GameGlobalManger& store);
    // The saved locks: their letters leave the pool and stand in the answer row.
    void restoreLockedLetters(const GameGlobalManger& store, std::vector<char32_t>& pool,
                              const std::vector<LetterHandler*>& buttons, DisplaySelectedText& row);
    void fillLetterButtons(const std::vector<char32_t>& pool, const std::vector<LetterHandler*>& buttons,
                           bool newLevel);
    // The tiles opened so far open again.
    void restoreOpenedTiles(const GameGlobalManger& store);
    // Levels skipped one after another; bounded by the list's length.
    int skipsInARow_ = 0;
    bool advanceAfterSkip();

    static inline Manager* instance = nullptr;
};

} // namespace pw
