// The data folder's lock: flock() on the lock file, which the system drops with the last
// descriptor, so a killed game never leaves a lock behind.
#include "platform/storage/DataFolderLock.h"

#include "platform/base/RegularFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pw {

DataFolderLock::~DataFolderLock() { release(); }

void DataFolderLock::release() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

DataFolderLock::State DataFolderLock::acquire(const std::string& folder, std::string* why) {
    release();
    const std::string path = folder + "/" + kFileName;
    std::string error;
    // The descriptor is closed on exec, so that a program the game starts (the system's opener of
    // an address) does not keep the folder locked after the game has ended.
    int fd = RegularFile::open(path, O_RDWR | O_CREAT, &error);
    if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) fd = RegularFile::open(path, O_RDONLY, &error);
    if (fd < 0) {
        if (why) *why = "cannot open " + path + ": " + error;
        return State::Unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        const int failure = errno;
        ::close(fd);
        if (failure == EWOULDBLOCK) return State::InUse;
        if (why) *why = "cannot lock " + path + ": " + std::strerror(failure);
        return State::Unavailable;
    }
    fd_ = fd;
    return State::Held;
}

} // namespace pw
