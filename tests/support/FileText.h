// The whole content of a file as text, for tests that check what a file holds (empty when it cannot
// be read).
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace pw::test {

inline std::string readText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

} // namespace pw::test
