/*
 * Loads scripted contexts through the embedder library and glload, with no GL driver: a query
 * that answers null gives a failed load, and a 2.1 context offering GL_KHR_debug sets the
 * feature flags up to 2.1 and that one extension flag, with its answers in the slots. Exits 0
 * when everything came out so; each fault is one line on standard error.
 */
#include <embedder.h>

#include <stdio.h>
#include <string.h>

static int faults = 0;

static void expect(int ok, const char *what) {
    if (!ok) {
        fprintf(stderr, "embedder_check: %s\n", what);
        ++faults;
    }
}

static GlProc answer_nothing(const char *name) {
    (void)name;
    return NULL;
}

static const GLubyte *GLLOAD_APIENTRY scripted_get_string(GLenum name) {
    if (name == GL_VERSION)
        return (const GLubyte *)"2.1 scripted";
    if (name == GL_EXTENSIONS)
        return (const GLubyte *)"GL_ARB_framebuffer_object GL_KHR_debug";
    return NULL;
}

static void GLLOAD_APIENTRY scripted_clear(GLbitfield mask) {
    (void)mask;
}

static GlProc scripted_query(const char *name, void *user) {
    ++*(int *)user;
    if (strcmp(name, "glGetString") == 0)
        return (GlProc)scripted_get_string;
    if (strcmp(name, "glClear") == 0)
        return (GlProc)scripted_clear;
    return NULL;
}

int main(void) {
#ifdef NDEBUG
    /* The build type is the consumer's; an empty one leaves assertions on. */
    expect(0, "NDEBUG is defined, though no build type asks for it");
#endif
    expect(gl_load(answer_nothing) == 0, "a query that answers null did not give 0");
    expect(!gl_has_1_0, "gl_has_1_0 is set after a failed load");

    int queries = 0;
    expect(embedder_load(scripted_query, &queries) == 20001, "the 2.1 context did not give 20001");
    expect(queries > 1, "the loader did not query through the embedder library");
    expect(gl_has_1_0 && gl_has_2_1 && !gl_has_3_0, "the feature flags do not stop at 2.1");
    expect(gl_has_KHR_debug && !gl_has_ARB_robustness && !gl_has_ARB_multisample,
           "the extension flags are not KHR_debug alone");
    expect(gl_slot_glClear == scripted_clear, "gl_slot_glClear does not hold the query's answer");
    expect(gl_slot_glClearColor == NULL, "gl_slot_glClearColor is not null");
    if (faults)
        return 1;
    puts("embedded glload: loads through the embedder library");
    return 0;
}
