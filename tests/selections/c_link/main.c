/* Loads through a query that has nothing: the loader's code runs, and the link needs all of it. */
#include <glload/gl_loader.h>
#include <glload/gl.h>

#include <stddef.h>

static GlProc no_address(const char *name) {
    (void)name;
    return NULL;
}

int main(void) {
    return gl_load(no_address) == 0 && glClear == NULL ? 0 : 1;
}
