// Inside the library: where extension detection takes its memory from. It is malloc and free;
// the loader's tests put functions of their own here to make chosen allocations fail.
#pragma once

#include <cstddef>

namespace glload {

struct Heap {
    void *(*allocate)(size_t size);
    void (*release)(void *pointer);
};

extern Heap heap;

} // namespace glload
