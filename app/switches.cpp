/*
 * Turns the command line into a Switches value by calling getopt until it returns -1; the help and
 * unknown-switch branches leave through usage_and_exit and never return to the loop.
 */
#include "switches.h"

#include "getopt.h"
#include "report.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace gridlet {

namespace {

// The usage text is all that -h does: a write that fails must not end in success.
[[noreturn]] void usage_and_exit(int status) {
    print_usage();
    // Buffered text may fail only when flushed, while ferror still remembers a write that failed
    // earlier, so both are checked.
    if (std::fflush(stdout) != 0 || std::ferror(stdout)) {
        char description[256];
        std::snprintf(description, sizeof description, "Cannot write the usage text: %s",
                      std::strerror(errno));
        report_error(description);
        std::exit(EXIT_FAILURE);
    }
    std::exit(status);
}

} // namespace

Switches read_switches(int argc, char **argv) {
    Switches switches;
    for (;;) {
        // No colon in the string, so no switch takes an argument: "-bf" yields 'b', then 'f'.
        const int option = getopt(argc, argv, "bfh");
        // Operands end the scan too: "-b x -f" returns with decorated set and focus_on_show still
        // true.
        if (option == -1)
            return switches;
        if (option == 'b') {
            switches.decorated = true;
        } else if (option == 'f') {
            switches.focus_on_show = false;
        } else if (option == 'h') {
            usage_and_exit(EXIT_SUCCESS);
        } else {
            usage_and_exit(EXIT_FAILURE);
        }
    }
}

void print_usage() {
    std::fputs("Usage: gridlet [-h] [-b] [-f] \n"
               "Options:\n"
               "  -b create decorated windows\n"
               "  -f set focus on show off for all but first window\n"
               "  -h show this help\n",
               stdout);
}

} // namespace gridlet
