// The answer row: one slot per answer character; takes letters, gives them back, tests the win.
#pragma once

#include "platform/base/Color.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

#include <array>
#include <cstdint>
#include <string>

namespace pw {

class DisplaySelectedText : public ComponentOf<DisplaySelectedText> {
public:
    static constexpr const char* kTypeName = "DisplaySelectedText";
    static constexpr int kCapacity = 20;

    std::string sCorrectText = "AAAAA";
    std::string sCurrentText;
    GameObject* slotTemplate = nullptr;  // configured
    bool levelComplete = false;
    bool created = false;
    std::array<ObjectHandle, kCapacity> letterVisuals{};  // the slots of the current answer
    std::array<std::string, kCapacity> letterOwnerObject{};
    Color selectedTextWinColor{0.49803922f, 0.972549f, 0.22745098f, 1.0f};
    // The widest a slot gets (layout units); the layout raises it where 40 units are narrower than
    // a finger. The slot's white square is 0.8 of it.
    float slotWidthCap = 40.0f;

    static DisplaySelectedText* Instance() { return instance; }

    void Start() override { Create(); }
    void OnDestroy() override;

    void Create();
    void CreateLetterBoxes();
    // Sizes the slots to the row's width as it is now (after the layout changed): the same cells a
    // fresh CreateLetterBoxes would make, keeping the letters in them.
    void fitSlots();
    void ResetDisplayed();
    bool AddLetter(char32_t a, const std::string& owner);
    bool InsertLetter(char32_t a, const std::string& owner, GameObject* ObjectToAdd);
    void LockLetter(char32_t a, int idx, const std::string& owner);
    // id: a slot's instance identifier, or 0 for the rightmost letter that may be taken back.
    void RemoveLetter(uint64_t id);
    void checkInsertedLetters();
    void iAmClicked();

    // Number of slots of the current answer (characters of sCorrectText).
    int slotCount() const;
    // The label text of slot i ("" empty, " " a space position, or one letter).
    std::string slotText(int i) const;
    // Whether slot i holds a letter locked by the hint (it stays when letters are taken back).
    bool slotLocked(int i) const;
    // Whether every slot of the answer holds a letter (or is a space position).
    bool isFull() const;

private:
    float slotCell() const;
    void sizeSlotBackground(GameObject* slot, float cell) const;
    void placeLetter(int i, char32_t a, const std::string& owner);
    void setSlotText(int i, const std::string& text);
    static inline DisplaySelectedText* instance = nullptr;
};

} // namespace pw
