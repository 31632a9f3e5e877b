// Makes chosen malloc calls fail. The loader tests link with -Wl,--wrap=malloc,--wrap=free, so
// every malloc and free the loader's objects make goes through here first.
#pragma once

#include <cstddef>

namespace gridlet::test {

struct AllocCounts {
    size_t attempts = 0;    // mallocs asked for since arm_alloc_failure
    size_t allocations = 0; // successful mallocs since arm_alloc_failure
    size_t frees = 0;       // frees of non-null pointers since arm_alloc_failure
    size_t failed = 0;      // mallocs made to fail
};

// Starts counting; the n-th malloc from now (1 = the next one) returns null. 0 fails none.
void arm_alloc_failure(size_t n);
// Stops counting and failing; returns what was counted.
AllocCounts disarm_alloc_failure();

} // namespace gridlet::test
