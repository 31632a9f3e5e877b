// Standard input, output and error as the program expects to find them.
#ifndef GRIDLET_STANDARD_STREAMS_H
#define GRIDLET_STANDARD_STREAMS_H

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace gridlet {

// Started with one of descriptors 0, 1 and 2 closed, the program would be handed it for the
// next file it opens, its display connection among them, and would then read its input from or
// write its output and error lines into that file. Each closed one is taken by /dev/null first,
// opened for reading only: reading finds nothing and a write fails, as on the closed stream.
// Must run before anything opens a file.
inline void reopen_closed_standard_streams() {
    for (int fd = STDIN_FILENO; fd <= STDERR_FILENO; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lowest free descriptor is this one, as those below it are open.
        const int opened = open("/dev/null", O_RDONLY);
        if (opened >= 0 && opened != fd) {
            dup2(opened, fd);
            close(opened);
        }
    }
}

} // namespace gridlet

#endif
