// An answer slot: its tap takes a letter back; it knows its label and background picture.
#pragma once

#include "platform/core/Component.h"

namespace pw {

class Image;
class Text;

class selectedButtonClicked : public ComponentOf<selectedButtonClicked> {
public:
    static constexpr const char* kTypeName = "selectedButtonClicked";

    // Configured on the slot template.
    Text* label = nullptr;
    Image* background = nullptr;

    void iAmClicked();
};

} // namespace pw
