// libFuzzer entry point. Each fuzz target builds it with the check it runs named by
// PEEKWORD_FUZZ_CHECK (one of the functions of FuzzChecks.h).
#include "fuzz/FuzzChecks.h"
#include "platform/base/Log.h"

#include <cstdio>
#include <cstdlib>

#ifndef PEEKWORD_FUZZ_CHECK
#error "PEEKWORD_FUZZ_CHECK names the check of this target"
#endif

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    pw::Log::setQuiet(true);  // the code under test logs every refusal
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = pw::fuzz::PEEKWORD_FUZZ_CHECK(data, size);
    if (!problem.empty()) {
        std::fprintf(stderr, "fuzz check failed: %s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
