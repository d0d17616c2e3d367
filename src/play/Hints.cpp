// The four hints bought with coins: remove a letter the answer does not need, lock a right letter
// into its slot, skip the level, more reveals; the refusal when coins are short and the reports.
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/sdk/analytics/AnalyticsService.h"
#include "play/DisplaySelectedText.h"
#include "play/HintRules.h"
#include "play/Manager.h"
#include "services/ServicesManager.h"
#include "services/privacyManager.h"
#include "state/GameGlobalManger.h"

namespace pw {

namespace {
// The shared generator's uniform draw in 0..n-1.
int sharedDraw(int n) { return Random::Range(0, n); }
} // namespace

bool Manager::CanRemoveLetter() { return countAnswerLetters(utf8::decode(correctWord)) < currentSelecteableChars; }

bool Manager::refuseHint(int price) {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) {
        Log::info("hints need the game state");
        return true;
    }
    if (store->currency >= price) return false;
    outOfCredits = true;
    enableStoreCoinPanel();
    return true;
}

void Manager::reportHint(const char* eventName, void (ServicesManager::*adapter)(int), bool adapterNeedsConsent) {
    GameGlobalManger* store = GameGlobalManger::Instance();
    const bool consent = privacyManager::hasConsent();
    if (consent || !adapterNeedsConsent) {
        if (ServicesManager* services = ServicesManager::instance()) (services->*adapter)(store->combinedLevel);
    }
    if (consent)
        AnalyticsService::CustomEvent(eventName, {{"combinedLevel", store->combinedLevel}, {"currency", store->currency}});
}

void Manager::payForHint(int price) {
    GameGlobalManger* store = GameGlobalManger::Instance();
    store->currency -= price;
    store->Save();
}

void Manager::setUpLevelAgain() {
    if (auto* row = gameObject()->engine()->FindObjectOfType<DisplaySelectedText>()) row->ResetDisplayed();
    loadLevel();
}

void Manager::CheatRemoveLetter() {
    if (refuseHint(GameGlobalManger::costRemoveLetter)) return;
    if (!CanRemoveLetter()) return;
    GameGlobalManger* store = GameGlobalManger::Instance();
    auto b = findRemovableLetter(store->selectableChars, utf8::decode(correctWord), sharedDraw);
    if (!b) {
        Log::info("failed to remove!");
        return;
    }
    Log::info("can remove char " + utf8::encode(store->selectableChars[*b]));
    store->selectableChars[*b] = U'-';
    payForHint(GameGlobalManger::costRemoveLetter);
    setUpLevelAgain();
    disableStorePanel();
    reportHint("cheatRemoveLetter", &ServicesManager::UsedCheatRemoveLetter, true);
}

void Manager::CheatLockLetter() {
    if (refuseHint(GameGlobalManger::costLockLetter)) return;
    GameGlobalManger* store = GameGlobalManger::Instance();
    auto p = drawLockPosition(utf8::decode(correctWord), store->lockedInChars, sharedDraw);
    if (!p) {
        // Every letter is locked, so the level is solved: nothing to lock and nothing to pay.
        Log::info("no letter left to lock");
        return;
    }
    store->lockedInChars[*p] = true;
    Log::info("locking " + std::to_string(*p) + utf8::encode(store->correctChars[*p]));
    payForHint(GameGlobalManger::costLockLetter);
    setUpLevelAgain();
    disableStorePanel();
    reportHint("cheatLockLetter", &ServicesManager::UsedCheatLockLetter, false);
}

void Manager::cheatSkipLevel() {
    if (refuseHint(GameGlobalManger::costSkipLevel)) return;
    GameGlobalManger* store = GameGlobalManger::Instance();
    std::u32string word = utf8::decode(correctWord);
    for (size_t p = 0; p < word.size() && p < store->lockedInChars.size(); ++p)
        if (word[p] != U' ' && !store->lockedInChars[p]) store->lockedInChars[p] = true;
    // The set-up locks every letter into the row, and its win test solves the level (the rewards
    // are booked then, as for any win). The price is taken first, so that the set-up's one save
    // stores the solved level together with its payment: no kill can leave the one without the
    // other.
    store->currency -= GameGlobalManger::costSkipLevel;
    setUpLevelAgain();
    updateCurrencyText();
    disableStorePanel();
    reportHint("cheatSkipLevel", &ServicesManager::UsedCheatSkipLevel, false);
}

void Manager::CheatMoreReveals() {
    if (refuseHint(GameGlobalManger::costMoreReveals)) return;
    GameGlobalManger* store = GameGlobalManger::Instance();
    store->remainingReveals += GameGlobalManger::cheatMoreReveals;  // may exceed the level's allowance
    payForHint(GameGlobalManger::costMoreReveals);
    updateCurrentReveals();
    updateCurrencyText();
    disableStorePanel();
    reportHint("cheatMoreReveals", &ServicesManager::UsedCheatMoreReveals, false);
}

} // namespace pw
