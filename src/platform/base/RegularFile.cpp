// Opening a path only when it names a regular file: non-blocking open, a type check, then back to
// blocking reads and writes; for the game's own files, no link followed or written through.
#include "platform/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

// A system without the flag gets the check after the open only.
#ifndef O_NOFOLLOW
#define O_NOFOLLOW 0
#endif

namespace pw {

int RegularFile::open(const std::string& path, int flags, std::string* error, unsigned mode) {
    // O_NONBLOCK keeps the open of a FIFO without a partner (or of some devices) from waiting.
    // O_NOCTTY: a terminal device never becomes the program's controlling terminal.
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        const int saved = errno;
        // A FIFO opened for writing without a reader says ENXIO.
        if (error) *error = saved == ENXIO ? std::string(kNotRegular) : std::strerror(saved);
        errno = saved;
        return -1;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        if (error) *error = kNotRegular;
        errno = EINVAL;
        return -1;
    }
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0) ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    return fd;
}

int RegularFile::openUnlinked(const std::string& path, int flags, std::string* error, unsigned mode) {
    auto refuse = [&](int fd) {
        if (fd >= 0) ::close(fd);
        if (error) *error = kLink;
        errno = ELOOP;
        return -1;
    };
    // The truncation waits for the checks: a hard link's file would be emptied by the open itself.
    const int fd = open(path, (flags & ~O_TRUNC) | O_NOFOLLOW, error, mode);
    if (fd < 0) {
        const int saved = errno;
        // O_NOFOLLOW fails with ELOOP (EMLINK on some systems) at a symbolic link.
        struct stat entry {};
        if ((saved == ELOOP || saved == EMLINK) && ::lstat(path.c_str(), &entry) == 0 && S_ISLNK(entry.st_mode))
            return refuse(-1);
        errno = saved;
        return -1;
    }
    // Checked again after the open, for systems whose O_NOFOLLOW is no flag: the name must still be
    // the file that was opened, and that file must have no other name.
    struct stat opened {}, entry {};
    if (::fstat(fd, &opened) != 0 || ::lstat(path.c_str(), &entry) != 0 || S_ISLNK(entry.st_mode) ||
        entry.st_dev != opened.st_dev || entry.st_ino != opened.st_ino || opened.st_nlink > 1)
        return refuse(fd);
    if ((flags & O_TRUNC) && ::ftruncate(fd, 0) != 0) {
        const int saved = errno;
        ::close(fd);
        if (error) *error = std::strerror(saved);
        errno = saved;
        return -1;
    }
    return fd;
}

} // namespace pw
