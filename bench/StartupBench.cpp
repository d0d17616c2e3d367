// Whole-process start-up: peekword headless up to the first frame with a level on screen, next to
// a bare SDL2 program that decodes one 512 x 512 PNG level picture and draws it. Both binaries sit
// next to this one; the runs alternate and the medians are compared.
#include "BenchPaths.h"
#include "Ratio.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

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

// The first picture of the first category: a 512 x 512 PNG like every level picture.
std::string levelPicture(const fs::path& resources) {
    std::vector<fs::path> pictures;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(resources / "Levels" / "1_Frukt og grønt", ec))
        if (e.path().extension() == ".png") pictures.push_back(e.path());
    std::sort(pictures.begin(), pictures.end());
    return pictures.empty() ? std::string() : pictures.front().string();
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    const fs::path here = pw::bench::executableDir();
    const fs::path resources = pw::bench::sourceDir() / "resources";
    const fs::path data = fs::temp_directory_path() / "peekword-startupbench-data";
    const std::string picture = levelPicture(resources);
    if (picture.empty()) {
        std::fprintf(stderr, "StartupBench: no level picture under %s\n", resources.c_str());
        return 1;
    }
    // Frame 1 starts the start scene, which hands over to the game scene; frame 2 shows the level.
    const std::vector<std::string> game = {(here / "peekword").string(), "--headless", "--frames", "2",
                                           "--resources", resources.string(), "--data-dir", data.string()};
    const std::vector<std::string> bare = {(here / "bare_sdl").string(), picture};
    bool ok = true;
    auto run = [&](const std::vector<std::string>& args) { ok = runProcess(args) && ok; };
    run(game);  // the data folder exists from here on, as for a returning player
    const pw::bench::Pair p = pw::bench::compare([&] { run(game); }, [&] { run(bare); }, rounds, 1);
    pw::bench::print("start-up to a level on screen", "peekword", "bare SDL 512x512 PNG", p);
    if (!ok) std::fprintf(stderr, "StartupBench: a run failed\n");
    std::error_code ec;
    fs::remove_all(data, ec);
    return ok ? 0 : 1;
}
