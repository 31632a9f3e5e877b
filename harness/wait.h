// Bounded polling. Every wait in the harness goes through here: the deadline only guards against
// a hang and is generous, so that a loaded machine is slow but never fails a test.
#ifndef GRIDLET_HARNESS_WAIT_H
#define GRIDLET_HARNESS_WAIT_H

#include <chrono>
#include <thread>

namespace gridlet::test {

using namespace std::chrono_literals;

// The default bound of every wait.
constexpr std::chrono::milliseconds default_timeout = 20s;

// Calls done() until it returns true or timeout has passed; returns its last result.
template <typename Predicate>
bool poll_until(Predicate done, std::chrono::milliseconds timeout = default_timeout,
                std::chrono::milliseconds interval = 5ms) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        if (done())
            return true;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(interval);
    }
}

} // namespace gridlet::test

#endif
