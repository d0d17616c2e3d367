// Key events from key names and typed text: the one place that knows the named keys and UTF-8.
#pragma once

#include "platform/input/PointerEventData.h"

#include <string>
#include <vector>

namespace pw {

class KeyNames {
public:
    // Whether the name is one of the named keys ("Backspace", "Return", "Escape", "Space", "Tab",
    // "Left", "Right", "Up", "Down", "Delete").
    static bool isNamedKey(const std::string& name);
    // The event for a named key (with Shift held when written "Shift+Tab"), or for a single typed
    // character given as UTF-8 ("a", "Ø"). False when the text is neither.
    static bool fromName(const std::string& nameOrCharacter, KeyEvent& out);
    // One event per character of UTF-8 text; malformed bytes are skipped.
    static std::vector<KeyEvent> fromText(const std::string& utf8);
    // Decodes UTF-8 into code points; malformed sequences are skipped.
    static std::vector<char32_t> decodeUtf8(const std::string& utf8);
    static std::string encodeUtf8(char32_t codePoint);
};

} // namespace pw
