// libFuzzer target: the save file reader on arbitrary bytes.
#include "fuzz/FuzzChecks.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = pw::fuzz::checkSaveFile(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "save file check: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
