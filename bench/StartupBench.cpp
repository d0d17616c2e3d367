// Whole-process start-up: peekword headless up to the first frame with a level on screen, next to
// a bare SDL2 program (bare_sdl) that draws a level's kind of frame fixed in the repository
// (bench/frames/LevelFrame.txt), so that work added to the game's first frame shows in the ratio.
// Beside it, the earlier yardsticks: bare_sdl drawing the frame captured from the game in this run
// (it grows with the game's frame) and the level's picture alone. All binaries sit next to this
// one; the runs alternate and the medians are compared.
#include "GameFrame.h"
#include "Ratio.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
    if (const int captured = pw::bench::captureIfAsked(argc, argv); captured >= 0) return captured;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 21;
    // Frame 1 starts the start scene, which hands over to the game scene; frame 2 shows the level,
    // which the yardstick draws once.
    pw::bench::Yardsticks runs;
    if (!pw::bench::prepareYardsticks("peekword-startupbench", "2", "1", runs)) {
        std::fprintf(stderr, "StartupBench: no level frame to draw\n");
        return 1;
    }
    const auto done = pw::bench::runRounds({runs.game, runs.bareFixed, runs.bare, runs.barePicture}, rounds);
    auto seconds = [&](size_t i, bool cpu) { return pw::bench::medianSeconds(done[i], cpu); };
    std::printf("frame: %zu items, %d rounds\n", runs.frameItems, rounds);
    pw::bench::print("start-up to a level on screen", "peekword", "bare SDL fixed frame",
                     {seconds(0, false), seconds(1, false)});
    pw::bench::print("  in CPU time", "peekword", "bare SDL fixed frame", {seconds(0, true), seconds(1, true)});
    pw::bench::print("  against the captured frame", "peekword", "bare SDL same frame",
                     {seconds(0, false), seconds(2, false)});
    pw::bench::print("  against the level picture", "peekword", "bare SDL level picture",
                     {seconds(0, false), seconds(3, false)});
    const bool ok = pw::bench::allOk(done);
    if (!ok) std::fprintf(stderr, "StartupBench: a run failed\n");
    return ok ? 0 : 1;
}
