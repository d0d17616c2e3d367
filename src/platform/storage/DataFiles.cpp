// Files in the application's persistent data directory, on POSIX file calls.
#include "platform/storage/DataFiles.h"

#include "platform/base/Log.h"
#include "platform/base/RegularFile.h"
#include "platform/storage/AtomicFile.h"
#include "platform/storage/DataFolderChanges.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace pw {

namespace fs = std::filesystem;

namespace {

// A static inside a function is built on first use, so the directory can be set or read even while
// other globals are being initialised.
std::string& dataDirectory() {
    static std::string directory;
    return directory;
}

std::string errnoText() { return std::strerror(errno); }

std::string parentOf(const std::string& path) {
    const fs::path parent = fs::path(path).parent_path();
    return parent.empty() ? std::string(".") : parent.string();
}

} // namespace

// Only stores the path: the folder is not created here, and the methods below take their paths as
// given without putting it in front.
void DataFiles::setDirectory(std::string path) { dataDirectory() = std::move(path); }

const std::string& DataFiles::directory() { return dataDirectory(); }

bool DataFiles::exists(const std::string& path) {
    std::error_code ec;
    // symlink_status looks at the link itself, so a link whose target is gone still counts as
    // existing.
    return fs::exists(fs::symlink_status(path, ec));
}

std::optional<std::string> DataFiles::readAll(const std::string& path, std::size_t maxBytes) {
    // A FIFO or a device in a file's place is never waited on.
    std::string why;
    const int fd = RegularFile::open(path, O_RDONLY, &why);
    if (fd < 0) {
        // A missing file is an ordinary answer and gives nullopt without a log line; other
        // failures to open are logged.
        if (errno != ENOENT) Log::info("could not open " + path + ": " + why);
        return std::nullopt;
    }
    // Read in chunks rather than trusting the size the file system reports up front.
    std::string content;
    std::vector<char> chunk(64 * 1024);
    for (;;) {
        const ssize_t got = ::read(fd, chunk.data(), chunk.size());
        if (got < 0) {
            if (errno == EINTR) continue;
            Log::info("could not read " + path + ": " + errnoText());
            ::close(fd);
            return std::nullopt;
        }
        if (got == 0) break;
        // Checked before appending, so content never passes the limit, while a file of exactly
        // maxBytes is accepted. With a limit of 100000, a chunk of 65536 followed by one of 40000
        // would make 105536 and is refused whole.
        if (content.size() + static_cast<std::size_t>(got) > maxBytes) {
            Log::info("not reading " + path + ": larger than " + std::to_string(maxBytes) + " bytes");
            ::close(fd);
            return std::nullopt;
        }
        content.append(chunk.data(), static_cast<std::size_t>(got));
    }
    ::close(fd);
    return content;
}

bool DataFiles::writeAll(const std::string& path, const std::string& data) {
    // A link in the folder is not written through.
    std::string why;
    const int fd = RegularFile::openUnlinked(path, O_WRONLY | O_CREAT | O_TRUNC, &why, 0666);
    if (fd < 0) {
        Log::info("could not create " + path + ": " + why);
        return false;
    }
    DataFolderChanges::note();
    bool ok = AtomicFile::writeFully(fd, data.data(), data.size());
    if (!ok) Log::info("could not write " + path + ": " + errnoText());
    if (::close(fd) != 0 && ok) {
        Log::info("could not write " + path + ": " + errnoText());
        ok = false;
    }
    return ok;
}

bool DataFiles::replaceAtomic(const std::string& path, const std::string& data) {
    const AtomicFile::Replaced r = AtomicFile::replace(path, data.data(), data.size());
    // Uses the errno saved in r, as the cleanup inside replace may have changed the global one
    // since.
    const std::string why = std::strerror(r.error);
    std::string failure;
    switch (r.failed) {
    case AtomicFile::Step::None:
        // The new content is in place; a failed directory sync only weakens the crash guarantee.
        if (r.folderSyncError != 0)
            Log::info("could not sync directory " + parentOf(path) + ": " + std::strerror(r.folderSyncError));
        return true;
    case AtomicFile::Step::CreateTemporary: failure = "cannot create a temporary file: " + why; break;
    case AtomicFile::Step::Write: failure = "write failed: " + why; break;
    case AtomicFile::Step::Sync: failure = "sync failed: " + why; break;
    case AtomicFile::Step::Close: failure = "close failed: " + why; break;
    case AtomicFile::Step::Rename: failure = "rename failed: " + why; break;
    }
    Log::info("could not write " + path + ": " + failure);
    return false;
}

bool DataFiles::remove(const std::string& path) {
    std::error_code ec;
    // Removing a file that is not there returns false with ec clear: no change is noted, yet the
    // method still returns true.
    if (fs::remove(path, ec)) DataFolderChanges::note();
    if (ec) {
        Log::info("could not delete " + path + ": " + ec.message());
        return false;
    }
    return true;
}

bool DataFiles::ensureDirectory(const std::string& path) {
    std::error_code ec;
    fs::create_directories(path, ec);
    std::error_code statusError;
    // The outcome is judged by what is at path now, not by what create_directories reported, so a
    // folder that already existed is a success and a plain file in its place is a failure.
    if (fs::is_directory(path, statusError)) return true;
    Log::info("could not create directory " + path + (ec ? ": " + ec.message() : std::string()));
    return false;
}

} // namespace pw
