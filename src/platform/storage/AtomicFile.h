// Whole-file reads with a size limit, and crash-safe whole-file writes (temp file, fsync, rename).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pw {

class AtomicFile {
public:
    // Replaces the file at path with bytes so that a crash leaves either the old or the new
    // content: writes a temporary file in the same folder, syncs it, renames it over path and
    // syncs the folder. Returns false with *error set (and no temporary file left) on failure.
    static bool writeAll(const std::string& path, const std::vector<uint8_t>& bytes,
                         std::string* error = nullptr);

    // The crash-safe replace itself, for callers that word their own messages: which step failed
    // (with its errno and the temporary file's name, removed again), or none.
    enum class Step { None, CreateTemporary, Write, Sync, Close, Rename };
    struct Replaced {
        Step failed = Step::None;
        int error = 0;
        std::string temporary;
        // After a replace that succeeded: the errno of a folder sync that failed (0: synced), which
        // weakens only the crash guarantee.
        int folderSyncError = 0;
    };
    static Replaced replace(const std::string& path, const void* data, size_t size);

    // Writes the whole buffer to fd, retrying short writes and interruptions.
    static bool writeFully(int fd, const void* data, size_t size);

    // The name pattern (for mkstemp) of the temporary file that replaces path: path +
    // ".tmp-XXXXXX". Every crash-safe write of the program uses it.
    static std::string temporaryTemplate(const std::string& path);
    // Removes the temporary files that writes killed between creating and renaming them left in
    // folder (not its subfolders); returns how many went. Run at start, before anything writes.
    static int removeStaleTemporaries(const std::string& folder);

    // The whole content of the regular file at path, or nullopt with *error set when it is
    // missing, unreadable, not a regular file or larger than maxBytes.
    static std::optional<std::vector<uint8_t>> readAll(const std::string& path, size_t maxBytes,
                                                       std::string* error = nullptr);
};

} // namespace pw
