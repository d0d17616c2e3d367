// Reads a remote-configuration answer: a JSON object of keys to numbers.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace pw {

// The keys and values in the answer's order, or nothing (error says why) when the text is not a
// JSON object or one of its values is not a number.
std::optional<std::vector<std::pair<std::string, double>>> parseRemoteConfig(const std::string& text,
                                                                             std::string& error);

} // namespace pw
