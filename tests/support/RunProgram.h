// Runs the built peekword program as a whole process for tests: exit code and combined output, or
// in the background.
#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

namespace pw::test {

struct ProgramResult {
    int exitCode = -1;
    std::string output;  // stdout and stderr together
};

// The arguments with the repository's resources folder named, unless they name one: the program
// looks for its resources beside itself and in the working folder, and a build folder may be
// anywhere.
inline std::vector<std::string> withResources(std::vector<std::string> args) {
    for (const auto& a : args)
        if (a == "--resources" || a.rfind("--resources=", 0) == 0) return args;
    // Before the game's own options (one of them may be missing its value on purpose), after a
    // tool command's words.
    const bool tool = !args.empty() && args.front().rfind("-", 0) != 0;
    args.insert(tool ? args.end() : args.begin(), {"--resources", std::string(PEEKWORD_SOURCE_DIR) + "/resources"});
    return args;
}

// wrapper: a command put in front of the program (for example "unshare -U"), or empty.
inline ProgramResult runProgram(const std::vector<std::string>& given, const std::string& wrapper = "") {
    const std::vector<std::string> args = withResources(given);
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

// Starts the program in the background with its output going nowhere; the caller ends it (kill,
// then waitpid). -1 when it cannot be started.
inline pid_t startProgram(const std::vector<std::string>& given) {
    const std::vector<std::string> args = withResources(given);
    const pid_t pid = fork();
    if (pid != 0) return pid;
    const int devNull = ::open("/dev/null", O_WRONLY);
    if (devNull >= 0) {
        dup2(devNull, STDOUT_FILENO);
        dup2(devNull, STDERR_FILENO);
    }
    std::vector<char*> argv;
    std::string binary = PEEKWORD_BINARY;
    argv.push_back(binary.data());
    std::vector<std::string> copies = args;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
}

} // namespace pw::test
