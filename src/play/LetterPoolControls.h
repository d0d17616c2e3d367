// The letter pool's two helpers: shuffling the free letter buttons and clearing the answer row.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class LetterPoolControls : public ComponentOf<LetterPoolControls> {
public:
    static constexpr const char* kTypeName = "LetterPoolControls";

    // Reorders the letters of the buttons that are free (not in the row, not locked, not removed);
    // the pool keeps the same letters and its new order is saved. Returns whether the order changed.
    bool ShuffleLetters();
    // Sends every letter of the answer row that is not locked back to its button; returns how many.
    int ClearAnswer();

    // The scene's operations (a button's click takes no result).
    void shuffleLettersOp() { ShuffleLetters(); }
    void clearAnswerOp() { ClearAnswer(); }
};

} // namespace pw
