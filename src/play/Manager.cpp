// The game screen controller: wiring, level setup, per-frame update, HUD, completion and sounds.
#include "play/Manager.h"

#include "localization/LocalizationManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/base/Random.h"
#include "platform/base/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/core/Time.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/DisplaySelectedText.h"
#include "play/ImageHider.h"
#include "play/LetterHandler.h"
#include "presentation/VFX_Effects.h"
#include "services/rateUs.h"
#include "state/GameGlobalManger.h"

#include <charconv>
#include <chrono>
#include <cmath>

namespace pw {

namespace {
// Runs the game screen: finds its objects by name, fits them to the screen, sets up levels and
// drives the HUD, the warnings and the win sequence. Start wires before it fits and loads, since
// both use wired objects. loadLevel repeats setUpLevel until a level shows; each pass picks
// picture and answer, then builds or restores the letter pool. After a win Update uncovers the
// picture and opens the completion panel, whose next step returns through increaseLevel to
// loadLevel. Progress lives in GameGlobalManger, and pool entry i belongs to letter button i
// throughout.
constexpr int kPoolSize = 14;

// This lookup and the next accept null and may return null, so an object that wire did not find
// leaves its part of the HUD unchanged instead of stopping the game.
Text* textOf(GameObject* o) { return o ? o->GetComponent<Text>() : nullptr; }
Image* imageOf(GameObject* o) { return o ? o->GetComponent<Image>() : nullptr; }

} // namespace

Manager::Manager() {
    // A set shuffleSeed makes the orders from Shuffle and ShuffleInt repeatable. The filler
    // letters are drawn from the shared Random generator, so this seed does not fix them.
    uint32_t seed = shuffleSeed ? *shuffleSeed
                                : static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    _random.seed(seed);
}

void Manager::Awake() { instance = this; }

void Manager::OnDestroy() {
    // The pointer is cleared only while it still names this object, so a controller destroyed
    // after its successor woke does not take the successor's place away.
    if (instance == this) instance = nullptr;
}

void Manager::Start() {
    // The screen is laid out already: the game screen's ScreenFitter (the screen fitting among its
    // steps) starts just before this controller, so that the level is set up on the fitted screen.
    wire();
    resumeTutorial();
    // A level solved before the game was left is not played again: the game moves on as the
    // next-level control does, paying the coins its win booked.
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (store && store->rewardsBookedLevel != 0 && store->rewardsBookedLevel == store->combinedLevel) {
        Log::info("level " + std::to_string(store->combinedLevel) + " was solved before the game was left; moving on");
        increaseLevel();
        if (rateUs* r = rateUs::Instance()) r->checkForRateUsDialog();
        return;
    }
    loadLevel();
}

void Manager::wire() {
    auto find = [](const char* name) {
        GameObject* o = GameObject::Find(name);
        if (!o) o = GameObject::FindIncludingInactive(name);
        if (!o) Log::info(std::string("game screen object not found: ") + name);
        return o;
    };
    displayRevealsButton = find("displayReveals");
    revealsWarning = find("RevealsWarning");
    if (auto* img = imageOf(displayRevealsButton)) displayRevealsButtonOriginalColor = img->color;
    displayRevealsText = find("DisplayRevealsText");
    displayBonusProgressText = find("DisplayBonusProgressText");
    displayBonusProgressPanel = find("PanelProgressBonus");
    displayBonusProgressBar = find("PanelProgressBonusImage");
    displayBonusClaimButton = find("PanelProgressBonusClaim");
    WindowConfetti = find("WindowConfetti");
    TutorialCanvas = find("Tutorial");
    Tutorial_1_OpenImage = find("Tutorial_1_OpenImage");
    Tutorial_2_ChooseLetters = find("Tutorial_2_ChooseLetters");
    Tutorial_4_OutOfOpeners = find("Tutorial_4_OutOfOpeners");
    Tutorial_6_OutOfCredits = find("Tutorial_6_OutOfCredits");
    if (Engine* e = gameObject()->engine()) {
        fillGreen = e->assets().loadSprite("UI_Fill_Green");
        fillOrange = e->assets().loadSprite("UI_Fill_Orange");
    }
    temp = find("RemainingRevealsFill");
    displayRemainingRevealsFill = temp ? temp->GetChild(0) : nullptr;
    displayCreditsButton = find("displayCurrency");
    creditsWarning = find("CoinsWarning");
    if (auto* img = imageOf(displayCreditsButton)) displayCreditsButtonOriginalColor = img->color;
    displayLevel = find("displayLevel");
    displayCurrencyText = find("DisplayCurrencyText");
    displayCategoryText = find("CategoryDisplayText");
    displayCategory = find("CategoryDisplay");
    selectedText = find("SelectedText");
    ShopContentScroller = find("ShopContentScroller");
    ContentMenu = find("ContentMenu");
    MenuObject = find("MenuObject");
    LanguageObject = find("LanguageObject");
    ContentHints = find("ContentHints");
    ContentCoins = find("ContentCoins");
    cheatCanvas = find("StoreObject");
    ContentHintsTab = find("SelectCredits");
    ContentCoinsTab = find("SelectHint");
    rewardsText = find("LevelCompleteRewards");
    nextLevelButton = find("NextLevelTitle");
    bounsAdsButton = find("WatchBonusAd");
    bounsHelper = find("BonusHelpSmall");
    levelCompleteCanvas = find("LevelCompleteCanvas");
    PanelProgressBonusClaim = find("LevelCompleteCanvas");
    header = find("Header");
    ShopPanelCardAds = find("CategoryDisplay");
    coinFlightStart = find("CoinFlightStart");
    langNext = LocalizationManager::localized("NextLevel");
    langClaimBonus = LocalizationManager::localized("ClaimBonus");
    langBonus = LocalizationManager::localized("Bonus");
    langCoins = LocalizationManager::localized("Coins");
}

// ---- Level setup ----------------------------------------------------------------------------

bool Manager::advanceAfterSkip() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    int listLength = store ? static_cast<int>(store->levelListArray.size()) : 0;
    // Allows as many skips in a row as the level list has entries, and at least one. With three
    // entries the first three calls return true; the fourth returns false and starts the count
    // again. Without this bound, a list with no playable level would keep loadLevel looping.
    if (++skipsInARow_ > std::max(1, listLength)) {
        Log::info("no playable level in the whole level list; showing the level as it is");
        skipsInARow_ = 0;
        return false;
    }
    return true;
}

void Manager::loadLevel() {
    // A level passed over or tried again is set up anew, on the game screen's controller of the
    // moment, until one shows or the skipping stops.
    for (Manager* m = this; m && m->setUpLevel() == LevelSetup::TryAgain; m = Instance()) {
    }
}

Manager::LevelSetup Manager::setUpLevel() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    DisplaySelectedText* row = gameObject()->engine()->FindObjectOfType<DisplaySelectedText>();
    currentLevelComplete = false;
    imageRevealed = false;
    if (store) currentLevel = store->currentLevel;
    if (!store || !row) {
        Log::info("level setup needs the game state and the answer row");
        return LevelSetup::Done;
    }

    const bool answerKnown = showLevelPicture(*store);
    const std::u32string letters = utf8::decode(correctWord);
    // An answer that does not fit the pool skips the level.
    if (letters.empty() || letters.size() > static_cast<size_t>(kPoolSize))
        return skipInvalidLevel(*store, letters.size());

    redrawHud();
    setUpAnswerRow(*row);
    std::vector<LetterHandler*> buttons = findLetterButtons();
    const bool newLevel = store->selectableChars.empty() || store->selectableChars[0] == U'\0';
    std::vector<char32_t> pool;
    if (newLevel) {
        pool = buildNewPool(*store, letters);
    } else {
        pool = store->selectableChars;
        pool.resize(kPoolSize, U'\0');
        bool solvable = savedPoolSpellsAnswer(*store, pool, letters);
        if (!row->created) row->Create();
        if (!solvable && !answerKnown) {
            Log::info("the answer of level " + std::to_string(currentLevel) +
                      " is not available; keeping its saved state as it is");
            solvable = true;
        }
        if (!solvable) return retryOrSkipUnsolvableLevel(*store);
        // The buttons may come from another board (the daily's, or the level before a skip): a
        // letter locked or taken away there is not so here, and only this save's locks count.
        for (LetterHandler* b : buttons) b->letterIsLocked = false;
        restoreLockedLetters(*store, pool, buttons, *row);
    }
    fillLetterButtons(pool, buttons, newLevel);
    restoreOpenedTiles(*store);

    // A level is showing: the skip count starts again, and the state is stored.
    skipsInARow_ = 0;
    store->Save();
    return LevelSetup::Done;
}

bool Manager::showLevelPicture(const GameGlobalManger& store) {
    // The category's pictures.
    auto pictures = gameObject()->engine()->assets().loadAllSprites("Levels\\" + store.currentCategoryPath);
    if (currentLevel > static_cast<int>(pictures.size())) {
        currentLevel = 1;
        Log::info("ALL LEVELS COMPLETE, STARTING OVER");
    }

    // The picture whose number is the level's, and its answer.
    GameObject* imageToGuess = GameObject::Find("ImageToGuess");
    for (const auto& p : pictures) {
        auto cut = p->name.find('_');
        std::string number = p->name.substr(0, cut);
        if (number != std::to_string(currentLevel)) continue;
        std::string key = cut == std::string::npos ? "" : p->name.substr(cut + 1);
        LocalizationManager* loc = LocalizationManager::instance();
        const bool answerKnown = loc && loc->localizedText.count(key);
        if (!answerKnown)
            Log::info("no text for the answer key \"" + key + "\" of level " + std::to_string(currentLevel));
        correctWord = LocalizationManager::localized(key);
        if (auto* img = imageOf(imageToGuess)) img->sprite = p;
        return answerKnown;
    }
    // Not the previous level's word and picture: that answer would spoil this level's pool.
    Log::info("no picture for level " + std::to_string(currentLevel) + " in " + store.currentCategoryPath);
    correctWord = LocalizationManager::kMissingText;
    if (auto* img = imageOf(imageToGuess)) img->sprite = nullptr;
    return false;
}

Manager::LevelSetup Manager::skipInvalidLevel(GameGlobalManger& store, size_t answerLength) {
    Log::spoiler("invalid level! " + correctWord + " length " + std::to_string(answerLength));
    if (!advanceAfterSkip()) return LevelSetup::Done;
    store.DeleteLevel();
    store.mode().passOver();
    return LevelSetup::TryAgain;
}

void Manager::redrawHud() {
    updatedisplayLevelText();
    updateCategoryText();
    updateCurrencyText();
    updateCurrentReveals();
    setSelectedTextColor(selectedTextDefaultColor);
}

// The row gets the new word before its boxes are created, and a finished state from the level
// before is cleared first.
void Manager::setUpAnswerRow(DisplaySelectedText& row) {
    if (row.levelComplete) row.levelComplete = false;
    row.sCorrectText = correctWord;
    row.CreateLetterBoxes();
}

std::vector<LetterHandler*> Manager::findLetterButtons() {
    auto buttons = gameObject()->engine()->FindObjectsOfType<LetterHandler>();
    // A different count is only logged. The loops that pair buttons with pool entries stop at the
    // shorter of the two.
    if (buttons.size() != static_cast<size_t>(kPoolSize))
        Log::info("the game screen has " + std::to_string(buttons.size()) + " letter buttons instead of 14");
    return buttons;
}

// Puts the answer's letters in first, fills up to 14 and then shuffles. For "ICE AGE" that is 6
// letters and 8 fillers, while correctChars keeps all 7 characters with the space at index 3, so
// its positions stay those of the answer and of lockedInChars.
std::vector<char32_t> Manager::buildNewPool(GameGlobalManger& store, const std::u32string& letters) {
    Log::info("new level");
    std::vector<char32_t> pool(kPoolSize, U'\0');
    size_t count = 0;
    for (size_t i = 0; i < letters.size() && i < static_cast<size_t>(kPoolSize); ++i) {
        if (i < store.correctChars.size()) store.correctChars[i] = letters[i];
        if (letters[i] != U' ') pool[count++] = letters[i];
    }
    while (count < static_cast<size_t>(kPoolSize)) {
        char32_t c = drawFillerLetter();
        // A letter already in the pool k times survives with a chance of about 1 in 2^k.
        bool redraw = true;
        // A redrawn letter may itself be in the pool already, so the check starts again from the
        // first entry. The unfilled entries are zero and match no drawn letter.
        while (redraw) {
            redraw = false;
            for (char32_t entry : pool) {
                if (entry != c) continue;
                if (Random::value() > 0.5f) {
                    c = drawFillerLetter();
                    redraw = true;
                    break;
                }
            }
        }
        pool[count++] = c;
    }
    // Without the shuffle the answer would stand in reading order on the first buttons.
    Shuffle(pool);
    // Stored by the one save at the end of the setup.
    store.selectableChars = pool;
    return pool;
}

char32_t Manager::drawFillerLetter() {
    std::u32string drawn = CreateRandomChars(1);
    // The fallback letter lets buildNewPool fill every entry even when the localized list of
    // letters is empty.
    return drawn.empty() ? U'A' : drawn[0];
}

bool Manager::savedPoolSpellsAnswer(const GameGlobalManger& store, std::vector<char32_t> pool,
                                    const std::u32string& letters) {
    // The answer the saved state was built for must be today's: a changed answer text would
    // otherwise restore locks of letters the answer no longer has at those places.
    std::u32string savedAnswer;
    for (char32_t c : store.correctChars) {
        if (c == U'\0') break;
        savedAnswer += c;
    }
    if (savedAnswer != letters) {
        Log::spoiler("the saved level state was built for the answer " + utf8::encode(savedAnswer));
        return false;
    }
    // Every letter of the answer takes one pool entry of its own.
    for (char32_t c : letters) {
        if (c == U' ') continue;
        auto it = std::find(pool.begin(), pool.end(), c);
        if (it == pool.end()) return false;
        *it = U' ';
    }
    return true;
}

Manager::LevelSetup Manager::retryOrSkipUnsolvableLevel(GameGlobalManger& store) {
    store.DeleteLevel();
    if (store.unsolvableLevel == correctWord) {
        if (!advanceAfterSkip()) return LevelSetup::Done;
        store.mode().passOver();
        Log::spoiler("skippping unsolvable level! " + correctWord);
    } else {
        Log::spoiler("retrying unsolvable level! " + correctWord);
        store.unsolvableLevel = correctWord;
    }
    return LevelSetup::TryAgain;
}

// Each locked position takes the first matching pool entry and blanks it, so two locked copies of
// a letter use two different buttons. With O at pool entries 2 and 9, locks at positions 0 and 3
// of "OTTO" take buttons 2 and 9.
void Manager::restoreLockedLetters(const GameGlobalManger& store, std::vector<char32_t>& pool,
                                   const std::vector<LetterHandler*>& buttons, DisplaySelectedText& row) {
    for (size_t p = 0; p < store.lockedInChars.size() && p < store.correctChars.size(); ++p) {
        if (!store.lockedInChars[p]) continue;
        char32_t c = store.correctChars[p];
        auto it = std::find(pool.begin(), pool.end(), c);
        // A lock whose letter is no longer in the pool is passed over and the others are still
        // restored.
        if (it == pool.end()) continue;
        size_t k = static_cast<size_t>(it - pool.begin());
        Log::info(std::to_string(k) + " locking letter " + utf8::encode(c));
        pool[k] = U' ';
        if (k < buttons.size()) {
            buttons[k]->letterIsLocked = true;
            row.LockLetter(c, static_cast<int>(p), buttons[k]->gameObject()->name());
        }
    }
}

void Manager::fillLetterButtons(const std::vector<char32_t>& pool, const std::vector<LetterHandler*>& buttons,
                                bool newLevel) {
    // Counts the entries that were not removed, locked ones included. CanRemoveLetter compares
    // this with the answer's letters: 3 removed of 14 leave 11, so an answer of 9 letters allows
    // two more removals.
    currentSelecteableChars = 0;
    for (size_t i = 0; i < buttons.size() && i < pool.size(); ++i) {
        LetterHandler* b = buttons[i];
        // "-" marks a letter taken away by the hint. Its button is hidden and locked, so it takes
        // neither a tap nor a drop.
        if (pool[i] == U'-') {
            b->letterIsLocked = true;
            b->disableButton();
        } else {
            ++currentSelecteableChars;
            b->letter = pool[i];
            b->resetButtons(newLevel);
        }
    }
}

void Manager::restoreOpenedTiles(const GameGlobalManger& store) {
    GameObject* panel = GameObject::Find("ImageHiderPanel");
    auto* hider = panel ? panel->GetComponent<ImageHider>() : nullptr;
    if (!hider) return;
    // Closes the tiles and sets the hider's count to 0, so the names below are recorded again from
    // the first slot.
    hider->RestoreAllHiders();
    // A copy, because RemoveObjectNoCheck writes into the store's openedButtons while this loop
    // runs. It takes no reveals either, as these tiles were dealt with when they were first
    // opened.
    std::vector<std::string> opened(store.openedButtons.begin(), store.openedButtons.end());
    for (const auto& name : opened) {
        if (name.empty()) continue;
        if (GameObject* tile = GameObject::Find(name)) hider->RemoveObjectNoCheck(tile);
    }
}

std::u32string Manager::CreateRandomChars(int NumChars) {
    std::u32string possible = utf8::decode(LocalizationManager::localized("PossibleCharsToDraw"));
    std::u32string out;
    for (int i = 0; i < NumChars && !possible.empty(); ++i)
        out += possible[static_cast<size_t>(Random::Range(0, static_cast<int>(possible.size())))];
    return out;
}

int Manager::randomBelow(int maxExclusive) {
    // The distribution needs an upper bound not below its lower one, so 1, 0 and negative limits
    // give 0 without a draw.
    if (maxExclusive <= 1) return 0;
    std::uniform_int_distribution<int> d(0, maxExclusive - 1);
    return d(_random);
}

void Manager::Shuffle(std::vector<char32_t>& array) {
    // Walks down from the last entry and swaps each with one strictly below it. No entry swaps
    // with itself, so each ends at another index; the letters can still read the same where some
    // are equal.
    for (size_t i = array.size(); i-- > 1;) std::swap(array[i], array[static_cast<size_t>(randomBelow(static_cast<int>(i)))]);
}

void Manager::ShuffleInt(std::vector<int>& array) {
    for (size_t i = array.size(); i-- > 1;) std::swap(array[i], array[static_cast<size_t>(randomBelow(static_cast<int>(i)))]);
}

// ---- Per-frame update -------------------------------------------------------------------------

void Manager::flash(bool& flag, float& timer, float& increment, GameObject* button, Color original, int tutorialFrom,
                    GameObject* mark) {
    // The warning's mark stands while the counter flashes, so that it does not show by colour alone.
    if (mark && mark->activeSelf() != flag) mark->SetActive(flag);
    if (!flag) return;
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (store && store->tutorialGame == tutorialFrom) incrementTutorial(tutorialFrom + 1);
    timer += increment;
    float m = std::fmod(timer, 2.0f);
    if (m < 0) m += 2.0f;
    float w = 1.0f - std::fabs(m - 1.0f);
    Image* img = imageOf(button);
    if (img) img->color = Color::Lerp(original, redWarning, w);
    if (timer > 1.0f) {
        increment = -increment;
    } else if (timer < 0.0f) {
        if (img) img->color = original;
        timer = 0.0f;
        increment = -increment;
        flag = false;
        if (mark) mark->SetActive(false);
    }
}

void Manager::Update() {
    // Uncovering after a win.
    if (currentLevelComplete && !imageRevealed) {
        if (!levelCompleteShow) {
            toggleLevelComplete();
            setSelectedTextColor(selectedTextWinColor);
        }
        counter += Time::deltaTime();
        if (counter > 0.03f) {
            counter = 0.0f;
            GameObject* panel = GameObject::Find("ImageHiderPanel");
            if (panel) {
                std::vector<int> order(static_cast<size_t>(panel->childCount()));
                for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
                ShuffleInt(order);
                for (int idx : order) {
                    GameObject* tile = panel->GetChild(idx);
                    if (tile && tile->localScale().x >= 0.99f) {
                        if (auto* hider = panel->GetComponent<ImageHider>()) hider->RemoveObjectNoCheck(tile);
                        playSoundPop();
                        return;  // one tile per frame; the warnings wait for the next frame
                    }
                }
            }
            imageRevealed = true;
        }
    }
    // Warning flashes.
    flash(outOfReveals, timerColorReveals, incrementsReveals, displayRevealsButton, displayRevealsButtonOriginalColor, 3,
          revealsWarning);
    flash(outOfCredits, timerColorCredit, incrementsCredits, displayCreditsButton, displayCreditsButtonOriginalColor, 5,
          creditsWarning);
    // The error sound marks the start of a warning.
    bool error = outOfCredits || outOfReveals;
    if (!prevError && error) playSoundError();
    prevError = error;
}

// ---- HUD and completion -------------------------------------------------------------------------

void Manager::updateCurrentReveals() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    if (auto* t = textOf(displayRevealsText))
        t->text = std::to_string(store->remainingReveals) + " / " + std::to_string(GameGlobalManger::maxReveals);
    // The more-reveals hint can lift the count above maxReveals, so the ratio may pass 1.
    float ratio = static_cast<float>(store->remainingReveals) / static_cast<float>(GameGlobalManger::maxReveals);
    if (auto* bar = imageOf(displayRemainingRevealsFill)) {
        bar->sprite = ratio > 0.4f ? fillGreen : fillOrange;
        bar->fillAmount = ratio;
    }
}

void Manager::updateCurrencyText() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (auto* t = textOf(displayCurrencyText); t && store) t->text = std::to_string(store->currency);
}

// Reads back the number on show, which need not be the store's currency. A missing label, a text
// that does not start with a number and a number too large for int all give 0.
int Manager::getCurrencyText() const {
    auto* t = textOf(displayCurrencyText);
    if (!t) return 0;
    try {
        return std::stoi(t->text);
    } catch (...) {
        return 0;
    }
}

void Manager::updateCategoryText() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    auto* t = textOf(displayCategoryText);
    if (!t || !store) return;
    t->text = LocalizationManager::localized(store->currentCategoryName);
    if (displayCategory) displayCategory->sizeDelta = {t->preferredWidth() + 150.0f, displayCategory->height()};
}

void Manager::updatedisplayLevelText() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (auto* t = textOf(displayLevel); t && store) {
        const PlayMode::Title title = store->mode().title();
        std::string name = LocalizationManager::localized(title.key);
        // A name of more words may break between them, as "Level" and its number do, where one line
        // would be drawn too small to read ("Dagens bilde" in the narrow box).
        if (title.number == 0) std::replace(name.begin(), name.end(), ' ', '\n');
        t->text = name + (title.number != 0 ? "\n" + std::to_string(title.number) : "");
    }
}

void Manager::setSelectedTextColor(Color wantedColor) {
    if (auto* img = imageOf(selectedText)) img->color = wantedColor;
}

void Manager::toggleLevelComplete() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    PlayMode::Screen& screen = store->mode().screen(*this);
    levelCompleteShow = !levelCompleteShow;
    // The tutorial's cards about playing this level (spell the word, out of reveals) are done
    // once it is solved: they do not stay up over the next one.
    if (levelCompleteShow && (store->tutorialGame == 2 || store->tutorialGame == 4))
        incrementTutorial(store->tutorialGame + 1);
    if (levelCompleteShow) screen.openCompletion();
    else screen.closeCompletion();
}

void Manager::openCompletion() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    playSoundLevelComplete();
    updateCurrentBonusProgress(50);
    std::string rewards = langCoins + " +" + std::to_string(store->creditsReward);
    if (store->bonusReward >= 1) rewards += "\n" + langBonus + " +" + std::to_string(store->bonusReward);
    store->mode().recordSolve();
    store->levelsWithoutAds += 1;
    if (ShowAdVideo(store->levelsWithoutAds, GameGlobalManger::levelsBeforeAds)) store->levelsWithoutAds = 0;
    store->Save();
    // A quiet moment: the solve is stored, and the store's log is folded into its database.
    PreferenceStore::current().checkpoint();
    if (auto* t = textOf(rewardsText)) t->text = rewards;
    if (auto* confetti = WindowConfetti ? WindowConfetti->GetComponent<ParticleSystem>() : nullptr) confetti->Play();
    if (auto* vfx = levelCompleteCanvas ? levelCompleteCanvas->GetComponent<VFX_Effects>() : nullptr) {
        vfx->amount = static_cast<float>(store->creditsReward);
        vfx->origin = header;
        vfx->SpawnClickedVFX();
        vfx->FromTo();
    }
    if (levelCompleteCanvas) {
        levelCompleteCanvas->SetActive(true);
        // The panel inside becomes active afresh each time it opens: its entrance plays and it
        // shows the level just solved.
        if (GameObject* panel = levelCompleteCanvas->findChild("LevelCompletePanel")) {
            panel->SetActive(false);
            panel->SetActive(true);
        }
    }
    Canvas::setEnabledOn(levelCompleteCanvas, true);
}

void Manager::closeCompletion() {
    moveOn();
    if (rateUs* r = rateUs::Instance()) r->checkForRateUsDialog();
    if (auto* confetti = WindowConfetti ? WindowConfetti->GetComponent<ParticleSystem>() : nullptr) {
        if (confetti->isPlaying()) {
            confetti->Stop();
            confetti->Clear();
        }
    }
    // Only the canvas goes off: the object stays active, because its reward effect also runs
    // while the panel is closed (a rewarded video watched from the store).
    Canvas::setEnabledOn(levelCompleteCanvas, false);
}

void Manager::increaseLevel() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    if (!store) return;
    store->mode().screen(*this).moveOn();
}

void Manager::moveOn() {
    GameGlobalManger* store = GameGlobalManger::Instance();
    store->DeleteLevel();
    if (DisplaySelectedText* row = gameObject()->engine()->FindObjectOfType<DisplaySelectedText>()) row->ResetDisplayed();
    store->increaseLevel();
    loadLevel();
}

// ---- Scenes and sounds ---------------------------------------------------------------------------

void Manager::LoadScene(const std::string& sceneName) {
    if (Engine* e = gameObject()->engine()) e->loadScene(sceneName);
}

void Manager::play(const AudioClip& clip) {
    // The sounds below all pass through here and share one volume; without an audioSource they are
    // silently dropped.
    if (audioSource) audioSource->PlayOneShot(clip, 0.7f);
}

void Manager::playSoundSelectLetter() { play(soundSelectLetter); }
void Manager::playSoundEraseLetter() { play(soundEraseLetter); }
void Manager::playSoundPop() { play(soundPop); }
void Manager::playSoundError() { play(soundError); }
void Manager::playSoundCoin() { play(soundCoin); }
void Manager::playSoundLevelComplete() { play(soundLevelComplete); }

} // namespace pw
