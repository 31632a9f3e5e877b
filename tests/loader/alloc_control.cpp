/*
 * Installs a malloc/free pair in glload::heap that counts calls and can fail one of them while
 * armed. Disarming leaves the pair in place, where it passes straight through.
 */
#include "alloc_control.h"

#include "gl_heap.h"

#include <cstdlib>

namespace {

bool armed = false;
size_t calls = 0;
size_t fail_at = 0;
gridlet::test::AllocCounts counts;

void *counting_allocate(size_t size) {
    if (!armed)
        return malloc(size);
    ++counts.attempts;
    // calls is incremented before the comparison, so fail_at 1 hits the next call and 0 matches
    // none.
    if (++calls == fail_at) {
        ++counts.failed;
        return nullptr;
    }
    void *pointer = malloc(size);
    if (pointer)
        ++counts.allocations;
    return pointer;
}

void counting_release(void *pointer) {
    if (armed && pointer)
        ++counts.frees;
    free(pointer);
}

} // namespace

namespace gridlet::test {

void arm_alloc_failure(size_t n) {
    counts = AllocCounts{};
    calls = 0;
    fail_at = n;
    armed = true;
    glload::heap = {counting_allocate, counting_release};
}

AllocCounts disarm_alloc_failure() {
    armed = false;
    return counts;
}

} // namespace gridlet::test
