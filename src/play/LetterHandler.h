// A letter button: offers one letter of the pool, sends it to the answer row and gets it back.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace pw {

class Animator;
class DisplaySelectedText;
class Image;
class Text;

class LetterHandler : public ComponentOf<LetterHandler> {
public:
    static constexpr const char* kTypeName = "LetterHandler";

    char32_t letter = U' ';
    bool isUsed = false;
    bool letterIsLocked = false;
    bool prevUsed = false;
    Animator* animationController = nullptr;
    DisplaySelectedText* display = nullptr;
    // Configured on the button: its label and background picture.
    Text* label = nullptr;
    Image* background = nullptr;

    void Awake() override;
    void Start() override;
    void Update() override;

    void setUsedStatus();
    void disableButton();
    void enableButton();
    void imAmClicked();
    void imAmDropped(GameObject* ObjectToAdd);
    void resetButtons(bool newLevel);

    // Whether the player can use the button now (shown, not used, not locked).
    bool isFree() const;

private:
    void setLabel();
    void fire(const std::string& trigger);
};

} // namespace pw
