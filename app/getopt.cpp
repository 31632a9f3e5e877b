// The option scanner; getopt.h says what it does and why the program has its own.

#include "getopt.h"

#include <cstring>

namespace gridlet {

int optind = 1;
char *optarg = nullptr;
int optopt = 0;
char *optcluster = nullptr;

namespace {

// Where c is declared in optstring (its first occurrence), or null. ':' only ever marks
// arguments, so it is never an option itself: a lookup of ':' is always "not contained",
// even where it would land on a marker. NUL would match the string's terminator.
const char *find_option(const char *optstring, int c) {
    if (c == ':' || c == '\0') {
        return nullptr;
    }
    return std::strchr(optstring, c);
}

} // namespace

int getopt(int argc, char *const argv[], const char *optstring) {
    optarg = nullptr;
    optopt = 0;

    if (optind >= argc || argv[optind] == nullptr || argv[optind][0] != '-' ||
        argv[optind][1] == '\0') {
        optcluster = nullptr;
        return -1;
    }
    char *element = argv[optind];
    if (element[1] == '-' && element[2] == '\0') {
        optind += 1;
        optcluster = nullptr;
        return -1;
    }

    // A cluster used up by the previous call rests on its NUL: start on this element.
    if (optcluster == nullptr || *optcluster == '\0') {
        optcluster = element + 1;
    }
    const int c = static_cast<signed char>(*optcluster);
    optopt = c;

    const char *entry = find_option(optstring, c);
    int result = '?';
    if (entry != nullptr) {
        if (entry[1] == ':') {
            char *rest = optcluster + 1;
            optcluster = nullptr;
            if (*rest != '\0') {
                optarg = rest;
                optind += 1;
                return c;
            }
            if (entry[2] == ':') {
                // An optional argument is only ever taken from the same element.
                optind += 1;
                return c;
            }
            if (optind + 1 < argc) {
                optarg = argv[optind + 1];
                optind += 2;
                return c;
            }
            // Step past argc on purpose: the caller can tell the argument was missing, and
            // any further call stops at once without reading argv.
            optind += 2;
            return optstring[0] == ':' ? ':' : '?';
        }
        result = c;
    }

    // An unknown character does not end its cluster: the next call reads the one after it.
    optcluster += 1;
    if (*optcluster == '\0') {
        optind += 1;
    }
    return result;
}

} // namespace gridlet
