// Inside the library: where extension detection takes its memory from, malloc and free. It is a
// seam rather than direct calls so that the loader's tests can make chosen allocations fail,
// which the real allocator does not do on demand; nothing else replaces it.
#pragma once

#include <cstddef>

namespace glload {

struct Heap {
    void *(*allocate)(size_t size);
    void (*release)(void *pointer);
};

extern Heap heap;

} // namespace glload
