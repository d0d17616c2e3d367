// Letter button behaviour: tap, drop, the return step, and the states set by the level setup.
#include "play/LetterHandler.h"

#include "platform/anim/Animator.h"
#include "platform/base/Utf8.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "play/DisplaySelectedText.h"
#include "play/Manager.h"

namespace pw {

// Runs a letter button's cycle between the pool and the answer row. A tap or a drop offers the
// letter to the row, and only when the row takes it does setUsedStatus mark the button used.
// Clearing isUsed gives the letter back, which Update notices by comparing it with prevUsed, a
// copy one frame behind.
void LetterHandler::Awake() { animationController = GetComponent<Animator>(); }

void LetterHandler::Start() {
    fire("LetterEnter");
    setLabel();
    if (Engine* e = gameObject()->engine()) display = e->FindObjectOfType<DisplaySelectedText>();
}

void LetterHandler::setLabel() {
    if (label) label->text = utf8::encode(letter);
}

void LetterHandler::fire(const std::string& trigger) {
    if (animationController) animationController->SetTrigger(trigger);
}

void LetterHandler::setUsedStatus() {
    fire("LetterLeave");
    isUsed = true;
    if (Manager* m = Manager::Instance()) m->playSoundSelectLetter();
}

void LetterHandler::disableButton() {
    if (label) label->setEnabled(false);
    if (background) background->setEnabled(false);
}

void LetterHandler::enableButton() {
    if (label) label->setEnabled(true);
    if (background) background->setEnabled(true);
}

void LetterHandler::imAmClicked() {
    if (letterIsLocked) return;
    if (prevUsed) {
        // The letter has just been taken back and the frame step has not shown it yet.
        if (!isUsed) setLabel();
        return;
    }
    if (display && display->AddLetter(letter, gameObject()->name())) setUsedStatus();
}

void LetterHandler::imAmDropped(GameObject* ObjectToAdd) {
    if (letterIsLocked || isUsed) return;
    if (display && display->InsertLetter(letter, gameObject()->name(), ObjectToAdd)) setUsedStatus();
}

void LetterHandler::Update() {
    if (!isUsed && prevUsed) {
        setLabel();
        fire("LetterEnter");
    }
    // Has to come last, because the comparison above needs the value of the frame before.
    prevUsed = isUsed;
}

void LetterHandler::resetButtons(bool newLevel) {
    enableButton();
    setLabel();
    fire("LetterEnter");
    isUsed = false;
    // Locks survive a reset within the same level; the Manager sets them just before it refills
    // the buttons of a saved level.
    if (newLevel) letterIsLocked = false;
}

bool LetterHandler::isFree() const {
    // prevUsed keeps a letter just taken back from counting as free until Update has shown it
    // again; a hidden label marks a removed letter.
    return !isUsed && !prevUsed && !letterIsLocked && (!label || label->enabled());
}

} // namespace pw
