// The number a picture tile carries in its name between parentheses, and its ring on the board.
#include "state/TileName.h"

#include <cstdlib>

namespace pw {

int TileName::number(const std::string& name) {
    auto open = name.find('(');
    if (open == std::string::npos) return 0;
    auto close = name.find(')', open + 1);
    std::string digits = name.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    if (digits.empty()) return 0;
    char* end = nullptr;
    long v = std::strtol(digits.c_str(), &end, 10);
    if (end == digits.c_str() || *end != '\0' || v < -100000 || v > 100000) return 0;
    return static_cast<int>(v);
}

int TileName::tileOf(const std::string& name, int count) {
    // Only the exact form: the digits alone between "Tile (" and the closing ")" at the end.
    const std::string prefix = "Tile (";
    if (name.size() <= prefix.size() + 1 || name.compare(0, prefix.size(), prefix) != 0 || name.back() != ')') return 0;
    for (size_t i = prefix.size(); i + 1 < name.size(); ++i)
        if (name[i] < '0' || name[i] > '9') return 0;
    const int n = number(name);
    return n >= 1 && n <= count ? n : 0;
}

int TileName::ring(int n) {
    int k = n - 1;
    int c = (k % 5) + 1;  // the remainder keeps the sign of k, as the tile arithmetic expects
    int r = (k / 5) + 1;
    if (c == 1 || c == 5 || (k >= -4 && k <= 4) || r == 5) return 0;
    if (r == 4 || c == 2 || c == 4 || r == 2) return 1;
    return 2;
}

} // namespace pw
