// The cost of one Save of the game state (preference keys and the level save file) next to two
// floors: making the same bytes durable in one file (one write, one fsync and one rename), and the
// same durability as Save gives, done plainly: the values appended to a log and synced (as the
// preference store's commit), and the level file written, synced, renamed and its folder synced.
#include "BenchPaths.h"
#include "Ratio.h"
#include "localization/LocalizationManager.h"
#include "platform/backend/null/TestDriver.h"
#include "platform/base/Log.h"
#include "platform/storage/DataFiles.h"
#include "platform/storage/PreferenceStore.h"
#include "state/GameGlobalManger.h"
#include "state/LevelData.h"
#include "state/StateComponents.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The level record and the progress values that one Save makes durable, as one block of bytes.
std::vector<uint8_t> savedBytes(const pw::GameGlobalManger& g) {
    std::vector<uint8_t> bytes = g.levelRecord().toBytes();
    const std::string values = "saveDataVersion=13;EnglishcurrentCategoryIdx=" + std::to_string(g.currentCategoryIdx) +
                               ";EnglishcurrentLevel=" + std::to_string(g.currentLevel) +
                               ";EnglishcurrentLevelIdx=" + std::to_string(g.currentLevelIdx) +
                               ";currency=" + std::to_string(g.currency) + ";bonusCurrency=" +
                               std::to_string(g.bonusCurrency) + ";tutorialGame=0;levelsWithoutAds=0;masterVolume=0.75";
    bytes.insert(bytes.end(), values.begin(), values.end());
    return bytes;
}

// One write + fsync + rename of the bytes.
void durableWrite(const std::string& path, const std::vector<uint8_t>& bytes) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) std::abort();
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) std::abort();
    if (::fsync(fd) != 0) std::abort();
    ::close(fd);
    if (::rename(temp.c_str(), path.c_str()) != 0) std::abort();
}

// The values appended to a log file and synced; the level record written, synced and renamed
// into place, and the folder synced so that the rename is kept.
void sameDurability(int logFd, const std::string& dir, const std::string& path, const std::vector<uint8_t>& values,
                    const std::vector<uint8_t>& record) {
    if (::write(logFd, values.data(), values.size()) != static_cast<ssize_t>(values.size())) std::abort();
    if (::fdatasync(logFd) != 0) std::abort();
    durableWrite(path, record);
    const int folder = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || ::fsync(folder) != 0) std::abort();
    ::close(folder);
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 15;
    const int calls = argc > 2 ? std::atoi(argv[2]) : 20;
    std::string pattern = (fs::temp_directory_path() / "peekword-savebench-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) return 1;
    const std::string dir = pattern;
    pw::Log::setQuiet(true);
    pw::DataFiles::setDirectory(dir);
    int result = 0;
    {
        auto prefs = std::make_unique<pw::PreferenceStore>(dir);
        pw::PreferenceStore::setCurrent(prefs.get());
        pw::registerStateComponents();
        pw::TestDriver driver((pw::bench::sourceDir() / "resources").string());
        driver.engine().createObject("LocalizationManager")->AddComponent<pw::LocalizationManager>();
        pw::GameGlobalManger* g =
            driver.engine().createObject("GameGlobalManger")->AddComponent<pw::GameGlobalManger>();
        // A level in progress: a pool, two opened tiles.
        g->selectableChars = [] { const std::u32string pool = U"APPLEXQRTZMNBK"; return std::vector<char32_t>(pool.begin(), pool.end()); }();
        g->correctChars = {U'A', U'P', U'P', U'L', U'E', 0, 0, 0, 0, 0, 0, 0, 0, 0};
        g->openedButtons[0] = "Tile (7)";
        g->openedButtons[1] = "Tile (3)";
        int flip = 0;
        // Each Save stores a change, as every caller's does.
        auto save = [&] {
            g->remainingReveals = 5 + (flip++ & 1);
            g->currency += 1;
            g->Save();
        };
        const std::string floorPath = dir + "/floor.bin";
        auto floor = [&] {
            g->remainingReveals = 5 + (flip++ & 1);
            durableWrite(floorPath, savedBytes(*g));
        };
        const int logFd = ::open((dir + "/floor.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        if (logFd < 0) return 1;
        auto same = [&] {
            g->remainingReveals = 5 + (flip++ & 1);
            std::vector<uint8_t> values = savedBytes(*g);
            const std::vector<uint8_t> record = g->levelRecord().toBytes();
            values.erase(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(record.size()));
            sameDurability(logFd, dir, dir + "/same.bin", values, record);
        };
        save();
        floor();
        same();
        const pw::bench::Pair p = pw::bench::compare(save, floor, rounds, calls);
        pw::bench::print("Save", "Save", "write+fsync+rename", p);
        const pw::bench::Pair q = pw::bench::compare(save, same, rounds, calls);
        pw::bench::print("Save", "Save", "same durability", q);
        ::close(logFd);
        if (p.project <= 0 || p.floor <= 0 || q.floor <= 0) result = 1;
        pw::PreferenceStore::setCurrent(nullptr);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return result;
}
