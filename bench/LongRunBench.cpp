// Memory over a long session: the game headless on the offscreen SDL renderer moves through 300
// levels (each shown for a second of frames) and prints the resident set size along the way.
// A session whose memory stays flat shows the same size at level 300 as at level 30.
#include "HeadlessGame.h"
#include "play/Manager.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Resident set size in kilobytes.
long residentKb() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    statm >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

} // namespace

int main(int argc, char** argv) {
    const int levels = argc > 1 ? std::atoi(argv[1]) : 300;
    const int framesPerLevel = argc > 2 ? std::atoi(argv[2]) : 60;
    std::string error;
    pw::bench::HeadlessGame game(error);
    if (!game.started()) {
        std::fprintf(stderr, "LongRunBench: %s\n", error.c_str());
        return 1;
    }
    pw::SdlApp& app = game.app();
    for (int i = 0; i < 10; ++i) app.step();
    const int step = std::max(1, levels / 10);
    long first = 0, tenth = 0;
    for (int level = 1; level <= levels; ++level) {
        for (int f = 0; f < framesPerLevel; ++f) app.step();
        pw::Manager* manager = pw::Manager::Instance();
        if (!manager) {
            std::fprintf(stderr, "LongRunBench: the game screen is gone\n");
            return 1;
        }
        // On to the next level of the list, as the next-level control does.
        manager->increaseLevel();
        const long rss = residentKb();
        if (level == 1) first = rss;
        if (level == step) tenth = rss;
        if (level == 1 || level % step == 0) std::printf("level %3d: RSS %6ld KB\n", level, rss);
    }
    const long last = residentKb();
    std::printf("RSS growth from level %d to %d: %ld KB (%.1f KB per level); from level 1: %ld KB\n", step, levels,
                last - tenth, static_cast<double>(last - tenth) / std::max(1, levels - step), last - first);
    return 0;
}
