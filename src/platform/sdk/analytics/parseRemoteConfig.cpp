// The remote-configuration answer's parser.
#include "platform/sdk/analytics/parseRemoteConfig.h"

#include <nlohmann/json.hpp>

namespace pw {

// Turns configuration text into key and number pairs, all or nothing. The checks run from the
// outside in: no NUL byte, valid JSON, an object at the top, a number for each key; the first that
// fails fills error and ends the call.
std::optional<std::vector<std::pair<std::string, double>>> parseRemoteConfig(const std::string& text,
                                                                             std::string& error) {
    // The JSON reader ends its input at a NUL byte: whatever follows one would be taken unread.
    if (const size_t nul = text.find('\0'); nul != std::string::npos) {
        error = "a NUL byte at offset " + std::to_string(nul);
        return std::nullopt;
    }
    // The last argument turns exceptions off, so malformed text yields a discarded value.
    nlohmann::ordered_json json = nlohmann::ordered_json::parse(text, nullptr, false);
    if (json.is_discarded()) {
        error = "not JSON";
        return std::nullopt;
    }
    if (!json.is_object()) {
        error = std::string("a JSON ") + json.type_name() + ", not an object";
        return std::nullopt;
    }
    std::vector<std::pair<std::string, double>> values;
    for (auto it = json.begin(); it != json.end(); ++it) {
        // Booleans and numeric strings are refused too: {"a": 1, "b": true} yields nothing, not
        // even a.
        if (!it.value().is_number()) {
            error = "the value of \"" + it.key() + "\" is a " + it.value().type_name() + ", not a number";
            return std::nullopt;
        }
        values.emplace_back(it.key(), it.value().get<double>());
    }
    return values;
}

} // namespace pw
