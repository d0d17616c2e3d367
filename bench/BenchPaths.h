// Where a benchmark finds its neighbours: the folder of the running executable and the source tree.
#pragma once

#include <filesystem>
#include <system_error>

namespace pw::bench {

// The folder the benchmark executable sits in (a build folder inside the source tree).
inline std::filesystem::path executableDir() {
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path();
}

// The source tree: one folder above the build folder.
inline std::filesystem::path sourceDir() { return executableDir().parent_path(); }

} // namespace pw::bench
