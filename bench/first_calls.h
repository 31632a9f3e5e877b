// The commands of the first-call benchmark (first_calls.inc) as first_use.cpp and
// first_calls_warm.cpp share them.
#pragma once

namespace first_use {

// Any argument's type, as 0: the same call compiles against every loader's declarations.
struct Zero {
    template <typename T>
    operator T() const {
        return T{};
    }
};
constexpr Zero Z;

// Calls every command of the table up to major.minor once, through the address the driver's
// own query gives, so that whatever the driver does on a command's first use is done before a
// loader's first calls are timed. Returns how many it called.
int warm_up_driver(int major, int minor);

} // namespace first_use
