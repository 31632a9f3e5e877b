// What every fuzz target shares: a failed check ends the run where a crash report shows it, and
// strings are copied to exactly sized buffers so AddressSanitizer catches reads past their NUL.
#ifndef GRIDLET_TESTS_FUZZ_CHECK_H
#define GRIDLET_TESTS_FUZZ_CHECK_H

#include <cstring>
#include <memory>
#include <string>

inline void check(bool ok) {
    if (!ok)
        __builtin_trap();
}

inline std::unique_ptr<char[]> copy_of(const std::string &text) {
    auto copy = std::make_unique<char[]>(text.size() + 1);
    std::memcpy(copy.get(), text.c_str(), text.size() + 1);
    return copy;
}

#endif
