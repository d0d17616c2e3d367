// A localized label: sets the text of its object's label from a localization key when it starts.
#pragma once

#include "platform/core/Component.h"

#include <string>

namespace pw {

class LocalizedText : public ComponentOf<LocalizedText> {
public:
    static constexpr const char* kTypeName = "LocalizedText";

    std::string key;

    // The rich-text label's text when the object has one, otherwise the plain text's.
    void Start() override;

};

} // namespace pw
