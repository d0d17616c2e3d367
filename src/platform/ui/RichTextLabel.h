// A text label that accepts simple markup (<b>, <color=...>, <size=...>); the markup is not shown.
#pragma once

#include "platform/ui/Text.h"

namespace pw {

class RichTextLabel : public ComponentOf<RichTextLabel, Text> {
public:
    static constexpr const char* kTypeName = "RichTextLabel";

    std::string displayText() const override;
    static std::string stripMarkup(const std::string& text);
};

} // namespace pw
