// Building file:// addresses from paths.
#include "platform/storage/FileAddress.h"

#include <cctype>
#include <filesystem>

namespace pw {

std::string fileAddress(const std::string& path) {
    std::error_code ec;
    std::filesystem::path absolute = std::filesystem::absolute(path, ec);
    const std::string text = (ec ? std::filesystem::path(path) : absolute.lexically_normal()).string();
    static const char* hex = "0123456789ABCDEF";
    std::string out = "file://";
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 15];
        }
    }
    return out;
}

bool hasAddressScheme(const std::string& text) {
    // scheme = letter *( letter / digit / "+" / "-" / "." ) ":"
    if (text.empty() || !std::isalpha(static_cast<unsigned char>(text[0]))) return false;
    for (size_t i = 1; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == ':') return i > 1;  // "C:" style one-letter prefixes are not schemes
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

} // namespace pw
