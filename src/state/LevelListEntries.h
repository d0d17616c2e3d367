// A level list's text read as a JSON array, one entry at a time where the whole does not parse.
#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace pw {

class LevelListEntries {
public:
    // The list's JSON array. Where the whole text does not parse, its entries are read one by one,
    // so that one entry the reader refuses (a number too large for it, say) costs only itself: each
    // such entry gets a log line naming the list (name) and is left out. Anything that is not one
    // bracketed array gives a discarded value.
    static nlohmann::json parse(const std::string& text, const std::string& name);

    // The text of each entry of a JSON array ("[101, 1e999, 102]" gives "101", " 1e999", " 102"),
    // split at the commas between its entries; nested arrays, objects and strings stay whole.
    // Nothing when the text is not one bracketed array (an object, an unclosed array, text after
    // the closing bracket).
    static std::optional<std::vector<std::string>> split(const std::string& text);
};

} // namespace pw
