// Inside the library: where extension detection takes its memory from, malloc and free. It is a
// seam rather than direct calls so that the loader's tests can make chosen allocations fail,
// which the real allocator does not do on demand; nothing else replaces it.
#pragma once

#include <glload/gl_loader.h>

#include <cstddef>

namespace glload {

// malloc's and free's convention, C's, also where the library is compiled with another default.
struct Heap {
    void *(GLLOAD_CALL *allocate)(size_t size);
    void(GLLOAD_CALL *release)(void *pointer);
};

extern Heap heap;

} // namespace glload
