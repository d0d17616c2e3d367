// One game per data folder: an advisory lock on a file in the folder, held while the program runs
// and dropped by the system when the process ends, however it ends.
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
        Unavailable,  // no lock can be had (the file cannot be created or locked); *why says why
    };

    DataFolderLock() = default;
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock of the folder without waiting. The lock file is created when missing; an
    // existing one is only opened (so a second start changes no byte of the folder), for reading
    // where the folder or the file takes no writes.
    State acquire(const std::string& folder, std::string* why = nullptr);
    // Lets the lock go (also done by the destructor and by the end of the process).
    void release();

private:
    int fd_ = -1;
};

} // namespace pw
