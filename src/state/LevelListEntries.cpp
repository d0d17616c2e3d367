// Reading a level list's JSON array, entry by entry when the whole does not parse: the texts of its
// entries are split apart, minding strings and nesting.
#include "state/LevelListEntries.h"

#include "platform/base/Log.h"

namespace pw {

namespace {
// Reads a level list strictly first and falls back to salvaging it. When the whole text does not
// give an array, split cuts it at its top-level commas and parse tries each piece alone, logging
// and dropping those that fail. The four characters accepted here are JSON's whitespace, allowed
// around the brackets.
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
} // namespace

nlohmann::json LevelListEntries::parse(const std::string& text, const std::string& name) {
    // The false turns exceptions off, so bad text gives a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_array()) return doc;
    // Also reached by valid JSON that is no array, such as an object, which split refuses for lack
    // of a '['.
    const auto pieces = split(text);
    if (!pieces) return nlohmann::json(nlohmann::json::value_t::discarded);
    doc = nlohmann::json::array();
    for (const std::string& piece : *pieces) {
        nlohmann::json entry = nlohmann::json::parse(piece, nullptr, false);
        if (entry.is_discarded()) {
            Log::info("level list " + name + ": skipping entry \"" + piece + "\", not a level number");
            continue;
        }
        doc.push_back(std::move(entry));
    }
    return doc;
}

std::optional<std::vector<std::string>> LevelListEntries::split(const std::string& text) {
    size_t i = 0;
    while (i < text.size() && isSpace(text[i])) ++i;
    if (i == text.size() || text[i] != '[') return std::nullopt;
    ++i;
    std::vector<std::string> entries;
    std::string current;
    int depth = 0;
    bool inString = false;
    bool closed = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            current += c;
            // The character after a backslash is taken along unexamined, so \" does not end the
            // string.
            if (c == '\\' && i + 1 < text.size()) current += text[++i];
            else if (c == '"') inString = false;
            continue;
        }
        // Commas and brackets inside nested values have depth above 0 and fall through:
        // "[[1,2],3]" gives "[1,2]" and "3".
        if (depth == 0 && (c == ',' || c == ']')) {
            // "[]" has no entry; "[1,]" has an empty last one.
            if (c == ',' || !entries.empty() || current.find_first_not_of(" \t\n\r") != std::string::npos)
                entries.push_back(current);
            current.clear();
            if (c == ']') {
                closed = true;
                ++i;
                break;
            }
            continue;
        }
        if (c == '"') inString = true;
        else if (c == '[' || c == '{') ++depth;
        else if ((c == ']' || c == '}') && depth > 0) --depth;
        current += c;
    }
    if (!closed) return std::nullopt;
    for (; i < text.size(); ++i)
        if (!isSpace(text[i])) return std::nullopt;
    return entries;
}

} // namespace pw
