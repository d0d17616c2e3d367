// Answer row behaviour: building the slots, placing, locking and taking back letters, the win test.
#include "play/DisplaySelectedText.h"

#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/LetterHandler.h"
#include "play/Manager.h"
#include "play/WrongAnswerShake.h"
#include "play/selectedButtonClicked.h"
#include "state/GameGlobalManger.h"

#include <algorithm>

namespace pw {

namespace {
// Runs the answer row: it builds one slot per character of sCorrectText, fills and empties the
// slots, and reports the win. The slot labels hold the letters themselves, and sCurrentText is
// rebuilt from them by checkInsertedLetters after a letter is placed or locked. letterOwnerObject
// remembers, by object name, which button gave a letter, so that RemoveLetter can free that button
// again. CreateLetterBoxes has to run after sCorrectText is set, because slotCount reads that text
// while the handles in letterVisuals belong to the slots built before.
selectedButtonClicked* slotOf(GameObject* o) { return o ? o->GetComponent<selectedButtonClicked>() : nullptr; }

void fireEnter(GameObject* slot) {
    if (auto* a = slot ? slot->GetComponent<Animator>() : nullptr) a->SetTrigger("LetterEnter");
}
} // namespace

// The pointer is cleared only while it still names this row, so a row destroyed late does not wipe
// out one that registered after it.
void DisplaySelectedText::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Safe to repeat: a call made before Start does the work, and the one from Start then returns at
// once.
void DisplaySelectedText::Create() {
    if (created) return;
    created = true;
    instance = this;
}

// Counts code points, not bytes, so an accented letter takes one slot. The cap keeps indices
// inside the two fixed arrays.
int DisplaySelectedText::slotCount() const {
    return std::min(static_cast<int>(utf8::decode(sCorrectText).size()), kCapacity);
}

// An index out of range, a slot not built and a slot without a label all read as empty, which
// isFull takes as not yet filled.
std::string DisplaySelectedText::slotText(int i) const {
    if (i < 0 || i >= kCapacity) return "";
    auto* s = slotOf(letterVisuals[i].get());
    return s && s->label ? s->label->text : "";
}

bool DisplaySelectedText::slotLocked(int i) const {
    if (i < 0 || i >= slotCount() || letterOwnerObject[static_cast<size_t>(i)].empty()) return false;
    const std::string text = slotText(i);
    if (text.empty() || text == " ") return false;
    GameObject* owner = GameObject::Find(letterOwnerObject[static_cast<size_t>(i)]);
    LetterHandler* button = owner ? owner->GetComponent<LetterHandler>() : nullptr;
    return button && button->letterIsLocked;
}

void DisplaySelectedText::setSlotText(int i, const std::string& text) {
    if (auto* s = slotOf(letterVisuals[i].get()); s && s->label) s->label->text = text;
}

void DisplaySelectedText::CreateLetterBoxes() {
    Log::spoiler("CreateLetterBoxes " + sCorrectText);
    ResetDisplayed();
    std::u32string answer = utf8::decode(sCorrectText);
    int n = slotCount();
    const float cell = slotCell();
    auto* grid = GetComponent<GridLayoutGroup>();
    // Only the cell width follows the answer's length; the configured height is kept.
    if (grid) grid->cellSize = {cell, grid->cellSize.y};
    Engine* engine = gameObject()->engine();
    if (!slotTemplate || !engine) {
        Log::info("the answer row has no slot template");
        return;
    }
    for (int i = 0; i < n; ++i) {
        GameObject* slot = engine->Instantiate(*slotTemplate, gameObject());
        slot->setLocalPosition({0, 0, 0});
        slot->setLocalRotation(Quaternion::identity());
        letterVisuals[i] = slot;
        auto* s = slotOf(slot);
        Image* bg = s ? s->background : nullptr;
        sizeSlotBackground(slot, cell);
        // The index stays in range because n is never larger than the decoded answer.
        if (answer[static_cast<size_t>(i)] == U' ') {
            Log::info("space at char " + std::to_string(i));
            if (bg) {
                bg->sprite = nullptr;
                bg->setEnabled(false);
            }
            // The space has to be real text: AddLetter then passes over this slot, isFull counts
            // it as filled, and the joined text can equal an answer such as "NEW YORK".
            setSlotText(i, " ");
        } else {
            fireEnter(slot);
        }
    }
}

// Dividing by one more than the slot count leaves a cell's width spare, and avoids a division by
// zero for an empty answer. A row 300 wide gives 40 for 5 characters (50, capped at 40) and 30 for
// 9.
float DisplaySelectedText::slotCell() const {
    return std::min(slotWidthCap, gameObject()->width() / static_cast<float>(slotCount() + 1));
}

void DisplaySelectedText::sizeSlotBackground(GameObject* slot, float cell) const {
    auto* s = slot ? slotOf(slot) : nullptr;
    Image* bg = s ? s->background : nullptr;
    if (!bg) return;
    // With the cap at 40 the square is 32. A cell of 40 keeps the 32 by 32 square; a cell of 30 is
    // too narrow for it, so the background becomes 28 by 32 and neighbours stay 2 units apart.
    const float square = 0.8f * slotWidthCap;
    bg->gameObject()->sizeDelta = cell < square ? Vector2{cell - 2.0f, square} : Vector2{square, square};
}

void DisplaySelectedText::fitSlots() {
    const float cell = slotCell();
    if (auto* grid = GetComponent<GridLayoutGroup>()) grid->cellSize = {cell, grid->cellSize.y};
    for (int i = 0; i < slotCount(); ++i)
        if (GameObject* slot = letterVisuals[i].get(); slot && !slot->isDestroyed()) sizeSlotBackground(slot, cell);
}

// An empty answer is never full, so it cannot set off the wrong-answer shake.
bool DisplaySelectedText::isFull() const {
    int n = slotCount();
    if (n == 0) return false;
    for (int i = 0; i < n; ++i)
        if (slotText(i).empty()) return false;
    return true;
}

void DisplaySelectedText::ResetDisplayed() {
    Engine* engine = gameObject()->engine();
    for (int i = kCapacity - 1; i >= 0; --i) {
        GameObject* o = letterVisuals[i].get();
        if (!o || o->isDestroyed() || !engine) continue;
        engine->Destroy(o);
        // The object goes at the end of the frame; until then it must not count as a slot.
        o->SetActive(false);
        // Dropping the handle makes slotText read the position as empty at once, instead of
        // returning the old letter for the rest of the frame.
        letterVisuals[i].reset();
    }
}

// The owner is stored before the check, so the row is complete when a win is reported. Callers
// make sure the slot is empty.
void DisplaySelectedText::placeLetter(int i, char32_t a, const std::string& owner) {
    setSlotText(i, utf8::encode(a));
    letterOwnerObject[i] = owner;
    fireEnter(letterVisuals[i].get());
    checkInsertedLetters();
}

// Fills the leftmost empty slot, so a gap left by a removed letter is used before the slots after
// it. Returns false on a full row.
bool DisplaySelectedText::AddLetter(char32_t a, const std::string& owner) {
    sCurrentText = "";
    int n = slotCount();
    for (int i = 0; i < n; ++i) {
        if (slotText(i).empty()) {
            placeLetter(i, a, owner);
            return true;
        }
    }
    return false;
}

bool DisplaySelectedText::InsertLetter(char32_t a, const std::string& owner, GameObject* ObjectToAdd) {
    int n = slotCount();
    // A target that is none of the slots, such as the row itself or null, leaves the index at 0,
    // so the letter goes to the first slot if that is empty.
    int i = 0;
    for (int k = 0; k < n; ++k)
        if (ObjectToAdd && letterVisuals[k] == ObjectToAdd) {
            i = k;
            break;
        }
    if (n == 0 || !slotText(i).empty()) return false;
    placeLetter(i, a, owner);
    return true;
}

// Unlike the other two ways in, this one overwrites a letter already in the slot.
void DisplaySelectedText::LockLetter(char32_t a, int idx, const std::string& owner) {
    if (idx < 0 || idx >= kCapacity || !letterVisuals[idx]) return;
    setSlotText(idx, utf8::encode(a));
    if (auto* s = slotOf(letterVisuals[idx].get()); s && s->background) s->background->color = selectedTextWinColor;
    letterOwnerObject[idx] = owner;
    fireEnter(letterVisuals[idx].get());
    checkInsertedLetters();
}

void DisplaySelectedText::RemoveLetter(uint64_t id) {
    int n = slotCount();
    for (int i = n - 1; i >= 0; --i) {
        std::string text = slotText(i);
        if (text.empty() || text == " ") continue;
        const GameObject* slot = letterVisuals[i].get();
        if (id != 0 && (!slot || slot->instanceId() != id)) continue;
        const std::string& owner = letterOwnerObject[i];
        Log::info(" removing letter at idx " + std::to_string(i) + " value " + text + " owner " + owner);
        if (owner.empty()) {
            setSlotText(i, "");
            return;
        }
        if (slotLocked(i)) continue;  // a locked letter stays
        GameObject* ownerObject = GameObject::Find(owner);
        if (LetterHandler* button = ownerObject ? ownerObject->GetComponent<LetterHandler>() : nullptr)
            button->isUsed = false;
        setSlotText(i, "");
        return;
    }
}

void DisplaySelectedText::checkInsertedLetters() {
    int n = slotCount();
    sCurrentText.clear();
    for (int i = 0; i < n; ++i) sCurrentText += slotText(i);
    if (sCurrentText != sCorrectText) {
        // Every slot filled and still wrong: tell the player, leaving the letters where they are.
        if (isFull())
            if (auto* shake = GetComponent<WrongAnswerShake>()) shake->Play();
        return;
    }
    Log::spoiler("Correct! " + sCurrentText);
    levelComplete = true;
    if (GameGlobalManger* store = GameGlobalManger::Instance()) store->prepareIncreaseLevel();
    if (Manager* m = Manager::Instance()) m->currentLevelComplete = true;
}

void DisplaySelectedText::iAmClicked() {
    Log::info("clicked! ");
    // After the win the letters stay put.
    if (levelComplete) return;
    RemoveLetter(0);
    if (Manager* m = Manager::Instance()) m->playSoundEraseLetter();
}

} // namespace pw
