// Whole-process start-up: peekword headless up to its first frame, next to a bare SDL2 program
// that opens an offscreen renderer and draws one picture. Both binaries sit next to this one.
#include "BenchPaths.h"

#include <benchmark/benchmark.h>

#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

fs::path here() { return pw::bench::executableDir(); }

// The game's resources when they hold the start-up scene, else the test scene.
std::string resources() {
    const fs::path source = pw::bench::sourceDir();
    std::error_code ec;
    if (fs::is_regular_file(source / "resources/scenes/Loading.json", ec)) return (source / "resources").string();
    return (source / "tests/data/script_resources").string();
}

bool runProcess(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", 0, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", 0, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return false;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void runBenchmark(benchmark::State& state, const std::vector<std::string>& args) {
    for (auto _ : state) {
        if (!runProcess(args)) {
            state.SkipWithError(("could not run " + args[0]).c_str());
            break;
        }
    }
}

void BM_BareSdlProcess(benchmark::State& state) { runBenchmark(state, {(here() / "bare_sdl").string()}); }

void BM_PeekwordFirstFrame(benchmark::State& state) {
    const fs::path data = fs::temp_directory_path() / "peekword-bench-data";
    runBenchmark(state, {(here() / "peekword").string(), "--headless", "--frames", "1", "--resources", resources(),
                         "--data-dir", data.string()});
}

} // namespace

BENCHMARK(BM_BareSdlProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(BM_PeekwordFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
BENCHMARK_MAIN();
