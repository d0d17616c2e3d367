// Where a benchmark finds its neighbours: the folder of the running executable and the source tree.
#pragma once

#include <filesystem>
#include <system_error>

namespace pw::bench {

// The folder the benchmark executable sits in (the build folder).
inline std::filesystem::path executableDir() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// The source tree the benchmark was built from (the build folder may sit anywhere).
inline std::filesystem::path sourceDir() { return PEEKWORD_SOURCE_DIR; }

} // namespace pw::bench
