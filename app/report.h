// The program's one form of error line.
#ifndef GRIDLET_REPORT_H
#define GRIDLET_REPORT_H

#include <cstdio>

namespace gridlet {

// Writes "Error: " and the description as one line to standard error.
inline void report_error(const char *description) {
    std::fprintf(stderr, "Error: %s\n", description);
}

} // namespace gridlet

#endif
