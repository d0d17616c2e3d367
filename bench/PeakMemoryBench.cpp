// Peak resident memory of a whole process after 600 frames: peekword headless from its start
// through the first level (entrance animations and all), next to a bare SDL2 program (bare_sdl)
// drawing that level's frame 600 times, and bare_sdl drawing the level's picture alone. The runs
// alternate; the medians are compared.
#include "GameFrame.h"
#include "Ratio.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (const int captured = pw::bench::captureIfAsked(argc, argv); captured >= 0) return captured;
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5;
    const std::string frames = argc > 2 ? argv[2] : "600";
    pw::bench::Yardsticks runs;
    if (!pw::bench::prepareYardsticks("peekword-peakmemorybench", frames, frames, runs)) {
        std::fprintf(stderr, "PeakMemoryBench: no level frame to draw\n");
        return 1;
    }
    const auto done = pw::bench::runRounds({runs.game, runs.bare, runs.barePicture}, rounds);
    auto peak = [&](size_t i) { return pw::bench::medianPeakKb(done[i]); };
    std::printf("frames: %s, frame: %zu items, %d rounds\n", frames.c_str(), runs.frameItems, rounds);
    pw::bench::print("peak RSS", "peekword", "bare SDL same frame", {peak(0), peak(1)}, 1.0 / 1024.0, "MB");
    pw::bench::print("  against the old yardstick", "peekword", "bare SDL level picture", {peak(0), peak(2)},
                     1.0 / 1024.0, "MB");
    const bool ok = pw::bench::allOk(done);
    if (!ok) std::fprintf(stderr, "PeakMemoryBench: a run failed\n");
    return ok ? 0 : 1;
}
