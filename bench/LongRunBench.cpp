// Memory over a long session: the game headless on the offscreen SDL renderer moves through 300
// levels (each shown for a second of frames) and prints the resident set size along the way.
// A session whose memory stays flat shows the same size at level 300 as at level 30.
#include "BenchPaths.h"

#include "platform/DataFiles.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/PreferenceStore.h"
#include "platform/backend/sdl/SdlApp.h"
#include "play/Manager.h"
#include "presentation/GameComponents.h"
#include "state/GameGlobalManger.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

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
    const std::string resources = (pw::bench::sourceDir() / "resources").string();
    std::string pattern = (fs::temp_directory_path() / "peekword-longrun-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const std::string dataDir = pattern;
    pw::Log::setQuiet(true);
    pw::DataFiles::setDirectory(dataDir);
    int result = 0;
    {
        pw::PreferenceStore prefs(dataDir);
        pw::PreferenceStore::setCurrent(&prefs);
        pw::SdlApp app;
        pw::SdlAppConfig config;
        config.resourcesDir = resources;
        config.headless = true;
        std::string error;
        if (!app.init(config, error)) {
            std::fprintf(stderr, "LongRunBench: %s\n", error.c_str());
            return 1;
        }
        pw::registerGameComponents();
        if (!app.engine().loadSceneNow("Loading", &error)) {
            std::fprintf(stderr, "LongRunBench: %s\n", error.c_str());
            return 1;
        }
        for (int i = 0; i < 10; ++i) app.step();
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
            if (level == levels / 10) tenth = rss;
            if (level == 1 || level % (levels / 10 > 0 ? levels / 10 : 1) == 0)
                std::printf("level %3d: RSS %6ld KB\n", level, rss);
        }
        const long last = residentKb();
        std::printf("RSS growth from level %d to %d: %ld KB (%.1f KB per level); from level 1: %ld KB\n", levels / 10,
                    levels, last - tenth, static_cast<double>(last - tenth) / (levels - levels / 10), last - first);
        pw::PreferenceStore::setCurrent(nullptr);
    }
    std::error_code ec;
    fs::remove_all(dataDir, ec);
    return result;
}
