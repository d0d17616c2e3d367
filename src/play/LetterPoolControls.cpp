// Shuffle and clear for the letter pool: a new order for the free buttons, the row emptied of loose letters.
#include "play/LetterPoolControls.h"

#include "platform/core/Engine.h"
#include "play/DisplaySelectedText.h"
#include "play/LetterHandler.h"
#include "play/Manager.h"
#include "state/GameGlobalManger.h"

#include <algorithm>

namespace pw {

bool LetterPoolControls::ShuffleLetters() {
    Manager* manager = Manager::Instance();
    Engine* engine = gameObject()->engine();
    if (!manager || !engine || manager->currentLevelComplete) return false;
    // The buttons in their fixed order: button i shows entry i of the saved pool.
    std::vector<LetterHandler*> buttons = engine->FindObjectsOfType<LetterHandler>();
    std::vector<size_t> free;
    std::vector<char32_t> letters;
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]->isFree()) continue;
        free.push_back(i);
        letters.push_back(buttons[i]->letter);
    }
    const std::vector<char32_t> before = letters;
    manager->Shuffle(letters);
    // A shuffle that happens to give the same order again turns one step further, so that a press
    // always shows a change where the letters allow one.
    if (letters == before) std::rotate(letters.begin(), letters.begin() + (letters.empty() ? 0 : 1), letters.end());
    if (letters == before) return false;
    GameGlobalManger* store = GameGlobalManger::Instance();
    for (size_t k = 0; k < free.size(); ++k) {
        LetterHandler* b = buttons[free[k]];
        b->letter = letters[k];
        b->resetButtons(false);
        if (store && free[k] < store->selectableChars.size()) store->selectableChars[free[k]] = letters[k];
    }
    manager->playSoundSelectLetter();
    if (store) store->Save();
    return true;
}

int LetterPoolControls::ClearAnswer() {
    DisplaySelectedText* row = DisplaySelectedText::Instance();
    if (!row || row->levelComplete) return 0;
    int cleared = 0;
    for (int i = row->slotCount() - 1; i >= 0; --i) {
        const std::string text = row->slotText(i);
        GameObject* slot = row->letterVisuals[static_cast<size_t>(i)].get();
        if (text.empty() || text == " " || !slot) continue;
        row->RemoveLetter(slot->instanceId());
        if (row->slotText(i) != text) ++cleared;
    }
    if (cleared > 0)
        if (Manager* m = Manager::Instance()) m->playSoundEraseLetter();
    return cleared;
}

} // namespace pw
