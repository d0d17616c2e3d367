// Timing two pieces of work against each other in one run: rounds interleave the two, and the
// medians of the rounds give the figures and their ratio.
#pragma once

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace pw::bench {

struct Pair {
    double project = 0;  // median seconds per call of the project's work
    double floor = 0;    // median seconds per call of the yardstick
    double ratio() const { return floor > 0 ? project / floor : 0; }
};

inline double median(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Wall-clock time, or the CPU time of the calling thread (not disturbed by other programs).
enum class Clock { Wall, ThreadCpu };

inline double now(Clock clock) {
    if (clock == Clock::ThreadCpu) {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Seconds per call of work, over calls calls.
inline double timeCalls(const std::function<void()>& work, int calls, Clock clock = Clock::Wall) {
    const double start = now(clock);
    for (int i = 0; i < calls; ++i) work();
    return (now(clock) - start) / calls;
}

// rounds rounds of calls calls each, alternating which of the two goes first.
inline Pair compare(const std::function<void()>& project, const std::function<void()>& floor, int rounds,
                    int calls, Clock clock = Clock::Wall) {
    std::vector<double> a, b;
    for (int r = 0; r < rounds; ++r) {
        if (r % 2 == 0) {
            a.push_back(timeCalls(project, calls, clock));
            b.push_back(timeCalls(floor, calls, clock));
        } else {
            b.push_back(timeCalls(floor, calls, clock));
            a.push_back(timeCalls(project, calls, clock));
        }
    }
    return {median(a), median(b)};
}

inline void print(const char* what, const char* projectName, const char* floorName, const Pair& p,
                  double unit = 1e3, const char* unitName = "ms") {
    std::printf("%-28s %s %.3f %s, %s %.3f %s, ratio %.2fx\n", what, projectName, p.project * unit, unitName,
                floorName, p.floor * unit, unitName, p.ratio());
}

} // namespace pw::bench
