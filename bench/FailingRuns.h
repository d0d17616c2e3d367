// A main for Google Benchmark programs that exits non-zero when any benchmark reports an error, so
// that a benchmark that cannot run its work fails the build's tests instead of printing and passing.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

namespace pw::bench {

// The console reporter, counting the runs that ended in SkipWithError.
class FailingRunsReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.error_occurred) {
                ++failed_;
                std::fprintf(stderr, "benchmark %s failed: %s\n", run.benchmark_name().c_str(),
                             run.error_message.c_str());
            }
        ConsoleReporter::ReportRuns(runs);
    }
    int failed() const { return failed_; }

private:
    int failed_ = 0;
};

inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailingRunsReporter reporter;
    const size_t ran = benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (ran == 0) std::fprintf(stderr, "no benchmark matched\n");
    return ran == 0 || reporter.failed() > 0 ? 1 : 0;
}

} // namespace pw::bench

#define PEEKWORD_BENCHMARK_MAIN() \
    int main(int argc, char** argv) { return pw::bench::runBenchmarks(argc, argv); }
