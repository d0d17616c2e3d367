// Building file:// addresses from paths.
#include "platform/storage/FileAddress.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace pw {

std::string fileAddress(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    // If absolute() fails, the path is encoded as given. Normalizing works on the text alone, so
    // "/a/../b" becomes "/b" without looking at symbolic links.
    const std::string text = (ec ? std::filesystem::path(path) : absolute.lexically_normal()).string();
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    // Unsigned, because std::isalnum is undefined for negative values and c >> 4 must stay an
    // index from 0 to 15.
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            // High half first: a space (0x20) becomes "%20".
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

std::optional<std::string> filePathOfAddress(const std::string& address) {
    std::string rest;
    for (const char* prefix : {"file://localhost/", "file:///"}) {
        const std::string p = prefix;
        if (address.size() >= p.size() && std::equal(p.begin(), p.end(), address.begin(),
                                                     [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); })) {
            rest = address.substr(p.size() - 1);  // from the prefix's last "/" on
            break;
        }
    }
    if (rest.empty()) return std::nullopt;
    auto hexValue = [](char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::string path;
    for (size_t i = 0; i < rest.size(); ++i) {
        if (rest[i] == '%' && i + 2 < rest.size() && hexValue(rest[i + 1]) >= 0 && hexValue(rest[i + 2]) >= 0) {
            path += static_cast<char>(hexValue(rest[i + 1]) * 16 + hexValue(rest[i + 2]));
            i += 2;
        } else if (rest[i] == '?' || rest[i] == '#') {
            break;
        } else {
            path += rest[i];
        }
    }
    return path;
}

bool hasAddressScheme(const std::string& text) {
    // scheme = letter *( letter / digit / "+" / "-" / "." ) ":"
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (size_t i = 1; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ':') return i > 1;  // "C:" style one-letter prefixes are not schemes
        // A "/" before any colon ends the scan, so "dir/a:b" counts as a path.
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

} // namespace pw
