// POSIX implementation of the crash-safe file writes and bounded reads.
#include "platform/storage/AtomicFile.h"

#include "platform/base/RegularFile.h"
#include "platform/storage/DataFolderChanges.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace pw {

namespace {
// What mkstemp replaces: the last kRandomLength characters.
constexpr const char* kTemporarySuffix = ".tmp-XXXXXX";
// Must equal the number of X's ending kTemporarySuffix: removeStaleTemporaries cuts this many
// characters off to find the fixed part.
constexpr size_t kRandomLength = 6;

// The default error is errno at the moment of the call, so call it before anything else can change
// errno, or pass a saved value as writeAll does.
std::string describe(const std::string& what, const std::string& path, int error = errno) {
    return what + " '" + path + "': " + std::strerror(error);
}

// "/data/a.json" gives "/data" and "a.json" gives "."; "/a.json" needs its own case, because
// cutting at slash 0 would leave an empty name that cannot be opened.
std::string folderOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}
} // namespace

bool AtomicFile::writeFully(int fd, const void* data, size_t size) {
    const auto* cursor = static_cast<const uint8_t*>(data);
    // With size 0 the loop never runs, so data may be null, as it can be for an empty vector.
    while (size > 0) {
        const ssize_t n = ::write(fd, cursor, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        // A short write moves on by what was taken: if 4 of 10 bytes go out, the next call offers
        // the remaining 6.
        cursor += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

AtomicFile::Replaced AtomicFile::replace(const std::string& path, const void* data, size_t size) {
    Replaced r;
    r.temporary = temporaryTemplate(path);
    // mkstemp overwrites the X's inside r.temporary, so from here on it holds the real name that
    // the rename, the unlink and the caller's message use.
    const int fd = ::mkstemp(r.temporary.data());
    if (fd < 0) {
        r.failed = Step::CreateTemporary;
        r.error = errno;
        return r;
    }
    // Keeps the first failure only and saves errno at once, since the close and unlink that follow
    // a failed write may overwrite it.
    auto failAt = [&r](Step step) {
        if (r.failed == Step::None) {
            r.failed = step;
            r.error = errno;
        }
    };
    // mkstemp creates the file readable by its owner only; save files are ordinary files.
    ::fchmod(fd, 0644);
    // The data must reach the disk before the rename; otherwise a crash could leave path naming a
    // file whose content was never stored.
    if (!writeFully(fd, data, size)) failAt(Step::Write);
    else if (::fsync(fd) != 0) failAt(Step::Sync);
    // Runs after a failed write or sync too, so fd is released on each path; a close error by
    // itself also prevents the rename.
    if (::close(fd) != 0) failAt(Step::Close);
    if (r.failed == Step::None && ::rename(r.temporary.c_str(), path.c_str()) != 0) failAt(Step::Rename);
    if (r.failed != Step::None) {
        ::unlink(r.temporary.c_str());
        return r;
    }
    DataFolderChanges::note();
    // The rename itself is durable only once the folder entry is on disk.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0 || ::fsync(dir) != 0) r.folderSyncError = errno;
    if (dir >= 0) ::close(dir);
    return r;
}

bool AtomicFile::writeAll(const std::string& path, const std::vector<uint8_t>& bytes,
                          std::string* error) {
    const Replaced r = replace(path, bytes.data(), bytes.size());
    std::string why;
    switch (r.failed) {
    case Step::None: return true;
    case Step::CreateTemporary: why = describe("cannot create a temporary file for", path, r.error); break;
    case Step::Write:
    case Step::Sync: why = describe("cannot write", r.temporary, r.error); break;
    case Step::Close: why = describe("cannot close", r.temporary, r.error); break;
    case Step::Rename: why = describe("cannot rename the temporary file onto", path, r.error); break;
    }
    if (error) *error = why;
    return false;
}

std::string AtomicFile::temporaryTemplate(const std::string& path) { return path + kTemporarySuffix; }

int AtomicFile::removeStaleTemporaries(const std::string& folder) {
    namespace fs = std::filesystem;
    // The suffix has 11 characters; without the 6 random ones this leaves ".tmp-".
    const std::string infix(kTemporarySuffix, std::strlen(kTemporarySuffix) - kRandomLength);
    int removed = 0;
    std::error_code ec;
    // The error_code forms do not throw: a folder that cannot be opened ends the loop at once and
    // gives 0.
    for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        // Also keeps the subtraction below from wrapping, and requires at least one character
        // before the infix, as a temporary name starts with its target's name.
        if (name.size() <= infix.size() + kRandomLength) continue;
        // For "save.json.tmp-a1B2c3", 20 characters long, at is 20 - 6 - 5 = 9, where ".tmp-"
        // begins.
        const size_t at = name.size() - kRandomLength - infix.size();
        if (name.compare(at, infix.size(), infix) != 0) continue;
        // mkstemp fills the X's with letters and digits.
        if (!std::all_of(name.end() - kRandomLength, name.end(),
                         [](unsigned char c) { return std::isalnum(c) != 0; }))
            continue;
        // Kept apart from ec, so trouble with one entry skips that entry instead of ending the
        // scan.
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        if (fs::remove(it->path(), typeError)) ++removed;
    }
    return removed;
}

std::optional<std::vector<uint8_t>> AtomicFile::readAll(const std::string& path, size_t maxBytes,
                                                        std::string* error) {
    auto fail = [error](const std::string& why) -> std::optional<std::vector<uint8_t>> {
        if (error) *error = why;
        return std::nullopt;
    };
    // A FIFO or a device in the file's place is refused without waiting for a writer.
    std::string why;
    const int fd = RegularFile::open(path, O_RDONLY, &why);
    if (fd < 0) return fail(why == RegularFile::kNotRegular ? "not a regular file: '" + path + "'" : describe("cannot open", path));
    // Read at most maxBytes + 1 whatever the size says, so a growing file cannot exceed the limit.
    std::vector<uint8_t> bytes;
    uint8_t buffer[65536];
    for (;;) {
        // Cannot wrap: bytes never holds more than maxBytes here, because the check at the end of
        // the loop returns first.
        const size_t room = maxBytes - bytes.size();
        // The extra byte tells a full file from one that is too large. With maxBytes 100 and 100
        // bytes read, room is 0 and one more byte is asked for: end of file accepts the content, a
        // byte refuses it.
        const size_t want = room >= sizeof buffer ? sizeof buffer : room + 1;
        const ssize_t n = ::read(fd, buffer, want);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Worded before the close, which may change errno.
            const std::string readError = describe("cannot read", path);
            ::close(fd);
            return fail(readError);
        }
        // An empty file ends here on the first read and gives an empty vector, not nullopt.
        if (n == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + n);
        if (bytes.size() > maxBytes) {
            ::close(fd);
            return fail("'" + path + "' is larger than " + std::to_string(maxBytes) + " bytes");
        }
    }
    ::close(fd);
    return bytes;
}

} // namespace pw
