// One game per data folder: an advisory lock on a file in the folder and on the folder itself,
// held while the program runs and dropped by the system when the process ends, however it ends.
#pragma once

#include <string>

namespace pw {

class DataFolderLock {
public:
    // The lock file in the data folder; it stays there between runs and holds nothing.
    static constexpr const char* kFileName = "peekword.lock";

    enum class State {
        Held,         // this process holds the lock
        InUse,        // another process holds it; nothing in the folder was changed
        Unavailable,  // no lock can be had (neither the file nor the folder can be locked); *why says why
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of the folder without waiting: both the lock file and the folder itself are
    // locked, so that a game that can lock only one of them (the lock file is a folder, a FIFO or a
    // link, which is never followed) still keeps out, and is kept out by, any other. The lock file
    // is created when missing; an existing one is only opened (so a second start changes no byte of
    // the folder), for reading where the folder or the file takes no writes. Held with only one of
    // the two: *why says which could not be had and why (for the log).
    State acquire(const std::string& folder, std::string* why = nullptr);
    // Lets the lock go (also done by the destructor and by the end of the process).
    void release();

private:
    int fileFd_ = -1;
    int folderFd_ = -1;
};

} // namespace pw
