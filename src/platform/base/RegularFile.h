// Opening a path only when it names a regular file, without ever waiting on a FIFO or a device, and
// for writing without following a link.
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

    // The *error of a path that is a link where the game writes.
    static constexpr const char* kLink = "a link (the game writes only files of its own there)";

    // Like open(), for a file the game writes in its own folder: a symbolic link at the path is
    // never followed (a dangling one is not created through), and a regular file with more than one
    // name (a hard link, perhaps to a file elsewhere) is not written either; both return -1 with
    // *error = kLink and leave the file the link names as it was. O_TRUNC truncates only a file
    // that passed these checks.
    static int openUnlinked(const std::string& path, int flags, std::string* error = nullptr, unsigned mode = 0644);
};

} // namespace pw
