// Start-up with a large picture folder: peekword headless up to the first level when the current
// category holds 3000 pictures, next to the same start with the category as shipped. Both run on
// resource folders built here: links into resources/, and the category a folder of copies of its
// files (plus, in the large one, small 512 x 512 pictures named like further levels). The runs
// alternate and the medians are compared.
#include "ChildProcess.h"
#include "HeadlessGame.h"
#include "Ratio.h"
#include "state/GameGlobalManger.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A level picture as small as a PNG file gets: 512 x 512 of one colour.
bool writePlainPicture(const fs::path& file) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 512, 512, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    SDL_FillRect(s, nullptr, 0xFF80C040u);
    const bool saved = IMG_SavePNG(s, file.c_str()) == 0;
    SDL_FreeSurface(s);
    return saved;
}

// A resources folder of links to the real one's entries, the category's folder a real folder of
// copies of its files, topped up to pictures pictures with copies of plain named like further
// levels.
bool linkResources(const fs::path& resources, const std::string& category, const fs::path& to, size_t pictures,
                   const fs::path& plain) {
    std::error_code ec;
    fs::create_directories(to / "Levels" / category, ec);
    for (const auto& e : fs::directory_iterator(resources, ec))
        if (e.path().filename() != "Levels") fs::create_directory_symlink(e.path(), to / e.path().filename(), ec);
    for (const auto& e : fs::directory_iterator(resources / "Levels", ec))
        if (e.path().filename() != category) fs::create_directory_symlink(e.path(), to / "Levels" / e.path().filename(), ec);
    std::vector<fs::path> shipped;
    for (const auto& e : fs::directory_iterator(resources / "Levels" / category, ec)) {
        fs::copy_file(e.path(), to / "Levels" / category / e.path().filename(), ec);
        if (e.path().extension() == ".png") shipped.push_back(e.path());
    }
    if (shipped.empty()) return false;
    std::sort(shipped.begin(), shipped.end());
    for (size_t i = shipped.size(); i < pictures; ++i) {
        // "1000_APPLE.png" and on: numbers past the shipped levels, words the game knows.
        const fs::path& like = shipped[i % shipped.size()];
        const std::string stem = like.stem().string();
        const std::string word = stem.substr(stem.find('_') + 1);
        fs::copy_file(plain, to / "Levels" / category / (std::to_string(1000 + i) + "_" + word + ".png"), ec);
    }
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    const size_t pictures = argc > 2 ? static_cast<size_t>(std::atoi(argv[2])) : 3000;
    const fs::path here = pw::bench::executableDir();
    const fs::path resources = pw::bench::HeadlessGame::resources();
    const fs::path work = fs::temp_directory_path() / "peekword-largecategorybench";
    std::error_code ec;
    fs::remove_all(work, ec);
    fs::create_directories(work);
    auto game = [&](const std::string& res, const std::string& data) {
        return std::vector<std::string>{(here / "peekword").string(), "--headless", "--frames", "2",
                                        "--resources", res, "--data-dir", data};
    };
    // The category a returning player starts in.
    const std::string firstData = (work / "data-first").string();
    bool ok = pw::bench::runChild(game(resources.string(), firstData)).ok;
    std::string category;
    {
        std::string error;
        pw::bench::HeadlessGame probe(error, resources.string(), firstData);
        for (int i = 0; probe.started() && i < 2; ++i) probe.app().step();
        if (pw::GameGlobalManger* store = pw::GameGlobalManger::Instance()) category = store->currentCategoryPath;
        if (category.empty()) {
            std::fprintf(stderr, "LargeCategoryBench: no current category: %s\n", error.c_str());
            return 1;
        }
    }
    const fs::path normal = work / "normal", large = work / "large", plain = work / "plain.png";
    if (!writePlainPicture(plain) || !linkResources(resources, category, normal, 0, plain) ||
        !linkResources(resources, category, large, pictures, plain)) {
        std::fprintf(stderr, "LargeCategoryBench: cannot build the resource folders in %s\n", work.c_str());
        return 1;
    }
    const auto normalRun = game(normal.string(), (work / "data-normal").string());
    const auto largeRun = game(large.string(), (work / "data-large").string());
    ok = pw::bench::runChild(normalRun).ok && pw::bench::runChild(largeRun).ok && ok;  // returning players
    const auto done = pw::bench::runRounds({largeRun, normalRun}, rounds);
    ok = ok && pw::bench::allOk(done);
    std::printf("category \"%s\": %zu pictures against those shipped, %d rounds\n", category.c_str(), pictures, rounds);
    pw::bench::print("start-up, large category", "large", "as shipped",
                     {pw::bench::medianSeconds(done[0]), pw::bench::medianSeconds(done[1])});
    pw::bench::print("  in CPU time", "large", "as shipped",
                     {pw::bench::medianSeconds(done[0], true), pw::bench::medianSeconds(done[1], true)});
    if (!ok) std::fprintf(stderr, "LargeCategoryBench: a run failed\n");
    fs::remove_all(work, ec);
    return ok ? 0 : 1;
}
