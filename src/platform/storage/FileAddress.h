// file:// addresses of local files, for opening them with the system's browser.
#pragma once

#include <optional>
#include <string>

namespace pw {

// "file://" + the absolute form of path, with every byte outside letters, digits, "-._~/"
// percent-encoded (spaces, "#", "?", non-ASCII names).
std::string fileAddress(const std::string& path);

// The path a file:// address names ("file:///p", "file://localhost/p", percent-escapes decoded), or
// nothing for any other address.
std::optional<std::string> filePathOfAddress(const std::string& address);

// Whether the text starts with an address scheme ("http:", "file:", ...) rather than being a path.
bool hasAddressScheme(const std::string& text);

} // namespace pw
