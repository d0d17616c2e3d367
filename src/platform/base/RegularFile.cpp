// Opening a path only when it names a regular file: non-blocking open, a type check, then back to
// blocking reads and writes.
#include "platform/base/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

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

} // namespace pw
