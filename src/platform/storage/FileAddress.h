// file:// addresses of local files, for opening them with the system's browser.
#pragma once

#include <string>

namespace pw {

// "file://" + the absolute form of path, with every byte outside letters, digits, "-._~/"
// percent-encoded (spaces, "#", "?", non-ASCII names).
std::string fileAddress(const std::string& path);

// Whether the text starts with an address scheme ("http:", "file:", ...) rather than being a path.
bool hasAddressScheme(const std::string& text);

} // namespace pw
