// The data folder's lock: flock() on the lock file and on the folder, which the system drops with
// the last descriptor, so a killed game never leaves a lock behind.
#include "platform/storage/DataFolderLock.h"

#include "platform/base/RegularFile.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace pw {

namespace {

enum class Outcome { Locked, InUse, Failed };

// Locks the descriptor without waiting; a failure other than "in use" goes to *why.
Outcome lockWithoutWaiting(int fd, const std::string& what, std::string& why) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        if (errno == EWOULDBLOCK) return Outcome::InUse;
        why = "cannot lock " + what + ": " + std::strerror(errno);
        return Outcome::Failed;
    }
    return Outcome::Locked;
}

void closeIfOpen(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

} // namespace

DataFolderLock::~DataFolderLock() { release(); }

void DataFolderLock::release() {
    closeIfOpen(fileFd_);
    closeIfOpen(folderFd_);
}

DataFolderLock::State DataFolderLock::acquire(const std::string& folder, std::string* why) {
    release();
    const std::string path = folder + "/" + kFileName;
    std::string fileProblem, folderProblem;
    // The descriptors are closed on exec, so that a program the game starts (the system's opener of
    // an address) does not keep the folder locked after the game has ended. A link at the lock
    // file's place is not followed: its target (perhaps outside the folder) is neither created nor
    // locked.
    std::string error;
    int file = RegularFile::openUnlinked(path, O_RDWR | O_CREAT, &error);
    if (file < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
        file = RegularFile::openUnlinked(path, O_RDONLY, &error);
    if (file < 0) fileProblem = "cannot open " + path + ": " + error;
    int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0) folderProblem = "cannot open the folder " + folder + ": " + std::strerror(errno);

    bool inUse = false;
    bool locked = false;
    auto take = [&](int& fd, const std::string& what, std::string& problem) {
        if (fd < 0) return;
        switch (lockWithoutWaiting(fd, what, problem)) {
        case Outcome::Locked: locked = true; break;
        case Outcome::InUse: inUse = true; break;
        case Outcome::Failed: closeIfOpen(fd); break;
        }
    };
    take(file, path, fileProblem);
    take(dir, "the folder " + folder, folderProblem);
    if (inUse || !locked) {
        closeIfOpen(file);
        closeIfOpen(dir);
        if (inUse) return State::InUse;
        if (why) *why = fileProblem + "; " + folderProblem;
        return State::Unavailable;
    }
    fileFd_ = file;
    folderFd_ = dir;
    if (why) *why = !fileProblem.empty() ? fileProblem + "; the folder itself is locked instead" : folderProblem;
    return State::Held;
}

} // namespace pw
