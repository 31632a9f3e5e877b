// The command-line option scanner, getopt's interface.
//
// The program has its own scanner instead of the C library's because the switches must read the
// same on every C library, and the C libraries' scanners differ where it matters here: some
// print a message of their own for a bad switch, some reorder argv to take switches after
// operands, some change their behaviour by environment variables, and they differ in how a
// rescan is started. This one never prints (the caller writes the usage text), never changes
// argv, stops at the first operand, reads nothing but its arguments, and keeps its whole state
// in the four variables below.
//
// The names live in namespace gridlet so that they never meet the C library's getopt and
// its variables, whether or not <unistd.h> is included next to this header.
#ifndef GRIDLET_GETOPT_H
#define GRIDLET_GETOPT_H

namespace gridlet {

// Index in argv of the element to scan next; only ever grows, by 1 or 2 per call.
extern int optind;
// Argument of the option just returned, pointing into the argv strings; null otherwise.
extern char *optarg;
// Option character read by the last call (known or not); 0 when the call read none.
extern int optopt;
// Next unread option character inside argv[optind]; null, or at the element's NUL, when no
// cluster is in progress. Assigning optind does not reset it.
extern char *optcluster;

// Returns the next option character, '?' for an unknown one or a missing argument (':' for a
// missing argument when optstring begins with ':'), or -1 when the options are over.
// Characters are read as signed 8-bit values, so a byte above 0x7F comes back negative.
// Neither argv nor its strings are changed, and nothing is printed.
int getopt(int argc, char *const argv[], const char *optstring);

} // namespace gridlet

#endif
