// Maps keys to the same operations the pointer reaches: letter buttons, the answer row, overlays.
#include "play/KeyboardControls.h"

#include "platform/base/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/input/EventSystem.h"
#include "play/DailyPlay.h"
#include "play/DisplaySelectedText.h"
#include "play/FocusNavigator.h"
#include "play/LetterHandler.h"
#include "play/LetterPoolControls.h"
#include "play/Manager.h"

namespace pw {

namespace {
char32_t upper(char32_t c) {
    // Latin letters, Æ Ø Å and the other Latin-1 letters have their capitals 32 below.
    if (c >= U'a' && c <= U'z') return c - 32;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 32;
    return c;
}

// Keys 1 to 4 buy the hints of the store's hints page, in the order of its cards.
void (Manager::*const kHintKeys[])() = {&Manager::CheatRemoveLetter, &Manager::CheatLockLetter,
                                         &Manager::cheatSkipLevel, &Manager::CheatMoreReveals};
bool isEnter(const KeyEvent& key) { return key.key == "Return" || key.key == "Space" || key.key == "KeypadEnter"; }
} // namespace

void KeyboardControls::Start() {
    token_ = EventSystem::of(*gameObject()->engine()).addKeyHandler([this](const KeyEvent& k) { handleKey(k); });
}

void KeyboardControls::OnDestroy() {
    if (token_ && gameObject()->engine()) EventSystem::of(*gameObject()->engine()).removeKeyHandler(token_);
    token_ = 0;
}

bool KeyboardControls::reachable(const GameObject* o) const {
    return o && o->activeInHierarchy() && EventSystem::of(*gameObject()->engine()).isHitTestable(*o);
}

bool KeyboardControls::passLockedSlot(char32_t wanted) {
    DisplaySelectedText* row = DisplaySelectedText::Instance();
    if (!row || row->levelComplete || !reachable(row->gameObject())) return false;
    // A locked slot counts as typed over only while every slot before it holds a letter: a letter
    // taken back before it means the word is typed from there again.
    const int n = row->slotCount();
    std::set<uint64_t> stillPassed;
    int next = -1;  // the slot the typed letter goes to next
    for (int i = 0; i < n; ++i) {
        GameObject* slot = row->letterVisuals[static_cast<size_t>(i)].get();
        const uint64_t id = slot ? slot->instanceId() : 0;
        if (row->slotText(i).empty()) {
            next = i;
            break;
        }
        if (!row->slotLocked(i)) continue;
        if (!passed_.count(id)) {
            next = i;
            break;
        }
        stillPassed.insert(id);
    }
    passed_ = std::move(stillPassed);
    if (next < 0 || !row->slotLocked(next)) return false;
    GameObject* slot = row->letterVisuals[static_cast<size_t>(next)].get();
    if (upper(utf8::decode(row->slotText(next)).front()) == wanted) {
        // The word's letter stands there already: typing passes over it.
        passed_.insert(slot->instanceId());
        return true;
    }
    // Another letter: the player types past the locked ones up to the next empty slot.
    for (int i = next; i < n && !row->slotText(i).empty(); ++i)
        if (GameObject* s = row->letterVisuals[static_cast<size_t>(i)].get(); s && row->slotLocked(i))
            passed_.insert(s->instanceId());
    return false;
}

void KeyboardControls::handleKey(const KeyEvent& key) {
    Manager* manager = Manager::Instance();
    if (!manager || !isActiveAndEnabled()) return;
    // Arrows, Tab, and Enter or Space on a focused control belong to the keyboard focus (which
    // reaches only the controls of the top layer).
    if (auto* focus = GetComponent<FocusNavigator>(); focus && focus->handleKey(key)) return;
    // Every other key acts as a tap on its control would, and only on a control a tap reaches
    // now: nothing under an advert, a dialog, the store or the menu takes a key.
    if (key.key == "Escape") {
        if (manager->storeVisible() && reachable(manager->cheatCanvas)) manager->disableStorePanel();
        else if (manager->menuVisible() && reachable(manager->ContentMenu)) manager->disableMenuPanel();
        return;
    }
    if (manager->storeVisible()) {
        // Over the store, letters do not reach the board; digits buy from the hints page.
        bool hintsPage = manager->ContentHints && manager->ContentHints->activeInHierarchy();
        if (hintsPage && reachable(manager->cheatCanvas) && key.character >= U'1' && key.character <= U'4')
            (manager->*kHintKeys[key.character - U'1'])();
        return;
    }
    // The daily's result panel lies over the board (and over the completion it stands for): Enter
    // and Space press its Continue.
    if (DailyPlay* daily = DailyPlay::Instance(); daily && daily->resultShown()) {
        if (isEnter(key) && reachable(daily->continueButton)) daily->Continue();
        return;
    }
    if (manager->levelCompleteShow) {
        GameObject* next = manager->nextLevelButton ? manager->nextLevelButton->parent() : nullptr;
        if (isEnter(key) && reachable(next)) manager->claimAndMoveOn();
        return;
    }
    if (key.key == "Backspace") {
        if (DisplaySelectedText* row = DisplaySelectedText::Instance(); row && reachable(row->gameObject()))
            row->iAmClicked();
        return;
    }
    // Delete clears the row's loose letters, 0 shuffles the free buttons (no answer has a digit),
    // each only while a tap would reach its button.
    if (key.key == "Delete" || key.character == U'0') {
        const bool clear = key.key == "Delete";
        auto* pool = gameObject()->engine()->FindObjectOfType<LetterPoolControls>();
        if (pool && reachable(GameObject::Find(clear ? "ClearAnswer" : "ShuffleLetters"))) {
            if (clear)
                pool->ClearAnswer();
            else pool->ShuffleLetters();
        }
        return;
    }
    if (key.character == 0 || key.character == U' ') return;
    char32_t wanted = upper(key.character);
    if (passLockedSlot(wanted)) return;
    for (LetterHandler* b : gameObject()->engine()->FindObjectsOfType<LetterHandler>()) {
        if (b->isFree() && upper(b->letter) == wanted) {
            if (reachable(b->gameObject())) b->imAmClicked();
            return;
        }
    }
}

} // namespace pw
