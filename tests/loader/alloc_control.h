// Makes chosen allocations of the loader fail: while armed, the heap that extension detection
// takes its memory from counts every allocation and release, and fails the chosen one.
#pragma once

#include <cstddef>

namespace gridlet::test {

struct AllocCounts {
    size_t attempts = 0;    // allocations asked for since arm_alloc_failure
    size_t allocations = 0; // successful allocations since arm_alloc_failure
    size_t frees = 0;       // releases of non-null pointers since arm_alloc_failure
    size_t failed = 0;      // allocations made to fail
};

// Starts counting; the n-th allocation from now (1 = the next one) returns null. 0 fails none.
void arm_alloc_failure(size_t n);
// Stops counting and failing; returns what was counted.
AllocCounts disarm_alloc_failure();

} // namespace gridlet::test
