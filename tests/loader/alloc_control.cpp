#include "alloc_control.h"

extern "C" {
void *__real_malloc(size_t size);
void __real_free(void *pointer);
void *__wrap_malloc(size_t size);
void __wrap_free(void *pointer);
}

namespace {
bool armed = false;
size_t calls = 0;
size_t fail_at = 0;
gridlet::test::AllocCounts counts;
} // namespace

void *__wrap_malloc(size_t size) {
    if (!armed)
        return __real_malloc(size);
    ++counts.attempts;
    if (++calls == fail_at) {
        ++counts.failed;
        return nullptr;
    }
    void *pointer = __real_malloc(size);
    if (pointer)
        ++counts.allocations;
    return pointer;
}

void __wrap_free(void *pointer) {
    if (armed && pointer)
        ++counts.frees;
    __real_free(pointer);
}

namespace gridlet::test {

void arm_alloc_failure(size_t n) {
    counts = AllocCounts{};
    calls = 0;
    fail_at = n;
    armed = true;
}

AllocCounts disarm_alloc_failure() {
    armed = false;
    return counts;
}

} // namespace gridlet::test
