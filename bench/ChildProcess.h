// Runs a program as a child process and reports how it went: exit status, wall-clock and CPU
// seconds and its peak resident set size.
#pragma once

#include "Ratio.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <chrono>
#include <string>
#include <vector>

extern char** environ;

namespace pw::bench {

struct ChildRun {
    bool ok = false;       // started and exited with status 0
    double seconds = 0;    // from the spawn to the end of the wait
    double cpuSeconds = 0; // the child's user and system time
    long peakKb = 0;       // the child's peak resident set size
};

// Runs args[0] with the arguments, its output thrown away.
inline ChildRun runChild(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    ChildRun run;
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return run;
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) != pid) return run;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    run.cpuSeconds = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                     static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) * 1e-6;
    run.peakKb = usage.ru_maxrss;
    run.ok = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    return run;
}

// rounds rounds of one run of each program, each round starting one program further on; the
// runs of programs[i] are in result[i].
inline std::vector<std::vector<ChildRun>> runRounds(const std::vector<std::vector<std::string>>& programs,
                                                    int rounds) {
    std::vector<std::vector<ChildRun>> runs(programs.size());
    for (int r = 0; r < rounds; ++r)
        for (size_t k = 0; k < programs.size(); ++k) {
            const size_t i = (k + static_cast<size_t>(r)) % programs.size();
            runs[i].push_back(runChild(programs[i]));
        }
    return runs;
}

// The median wall-clock (or CPU) seconds and the median peak memory of a program's runs.
inline double medianSeconds(const std::vector<ChildRun>& runs, bool cpu = false) {
    std::vector<double> v;
    for (const ChildRun& run : runs) v.push_back(cpu ? run.cpuSeconds : run.seconds);
    return median(v);
}
inline double medianPeakKb(const std::vector<ChildRun>& runs) {
    std::vector<double> v;
    for (const ChildRun& run : runs) v.push_back(static_cast<double>(run.peakKb));
    return median(v);
}

// Whether every run exited with status 0.
inline bool allOk(const std::vector<std::vector<ChildRun>>& runs) {
    for (const auto& program : runs)
        for (const ChildRun& run : program)
            if (!run.ok) return false;
    return true;
}

} // namespace pw::bench
