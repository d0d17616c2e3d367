// Files in the application's persistent data directory: read, write, atomic replace, delete.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace pw {

// Paths are full paths (callers join directory() and a file name). Failures other than a missing
// file are written to the log; nothing throws.
class DataFiles {
public:
    // Largest file readAll reads unless told otherwise; our data files are a few kilobytes.
    static constexpr std::size_t kDefaultMaxRead = 64u * 1024u * 1024u;

    // The persistent data directory (set once at start-up; empty until then).
    static void setDirectory(std::string path);
    static const std::string& directory();

    // Whether anything exists at the path.
    static bool exists(const std::string& path);
    // The whole file, or nullopt when it is missing, unreadable or larger than maxBytes.
    static std::optional<std::string> readAll(const std::string& path,
                                              std::size_t maxBytes = kDefaultMaxRead);
    // Creates or truncates the file and writes data (not crash-safe; see replaceAtomic).
    static bool writeAll(const std::string& path, const std::string& data);
    // Replaces the file so that after a crash it holds either the old or the new content:
    // a temporary file in the same directory is written, synced and renamed over the target,
    // then the directory is synced. On failure the old file is untouched.
    static bool replaceAtomic(const std::string& path, const std::string& data);
    // Deletes the file; true when nothing is left at the path (also when it was already absent).
    static bool remove(const std::string& path);
    // Creates the directory and its parents; true when it exists as a directory afterwards.
    static bool ensureDirectory(const std::string& path);
};

} // namespace pw
