// Opening a path only when it names a regular file, without ever waiting on a FIFO or a device.
#pragma once

#include <string>

namespace pw {

class RegularFile {
public:
    // The *error of a path that is there but is no regular file.
    static constexpr const char* kNotRegular = "not a regular file";

    // Opens path with the open() flags given (O_CLOEXEC is added) and returns the descriptor, in
    // blocking mode, when it is a regular file (a symbolic link to one counts). Anything else is
    // refused without blocking: a FIFO, a socket or a device is closed again (or never opened) and
    // -1 is returned with *error = kNotRegular; a failed open returns -1 with errno
    // kept and *error holding its text. mode is used when flags hold O_CREAT.
    static int open(const std::string& path, int flags, std::string* error = nullptr, unsigned mode = 0644);
};

} // namespace pw
