// Runs the built peekword program as a whole process for tests: exit code and combined output.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>
#include <vector>

namespace pw::test {

struct ProgramResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// wrapper: a command put in front of the program (for example "unshare -U"), or empty.
inline ProgramResult runProgram(const std::vector<std::string>& args, const std::string& wrapper = "") {
    auto quote = [](const std::string& s) {
        std::string q = "'";
        for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return q + "'";
    };
    std::string command = (wrapper.empty() ? "" : wrapper + " ") + quote(PEEKWORD_BINARY);
    for (const auto& a : args) command += " " + quote(a);
    command += " 2>&1";
    ProgramResult result;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return result;
    char buffer[4096];
    size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.output.append(buffer, n);
    const int status = pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

} // namespace pw::test
