// Markup stripping for the rich-text label: tags between angle brackets are removed.
#include "platform/ui/RichTextLabel.h"

namespace pw {

std::string RichTextLabel::displayText() const { return stripMarkup(text); }

std::string RichTextLabel::stripMarkup(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '<') {
            size_t close = text.find('>', i);
            // Only well-formed short tags are markup; a lone '<' is shown as it is.
            if (close != std::string::npos && close - i <= 32 && close > i + 1) {
                i = close;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

} // namespace pw
