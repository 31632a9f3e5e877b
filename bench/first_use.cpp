// A fresh process's first use of OpenGL through one loader, timed from the moment its context is
// current: the load, the first glClear, then the first calls of many commands. Built once per
// loader (glload's selections, and as baselines GLEW, glbinding and libepoxy, each through its
// own header); tools/bench-peers runs them interleaved and compares their medians.
//
//   first_use [--experimental] [--lazy] [--each]
//       prints "<load> <first glClear> <first 50 calls> <first 300> <all> <commands>": times
//       in nanoseconds, the load and the glClear from the context's first moment, the calls
//       from the first of them; needs DISPLAY. --each
//       also prints each command's name and the time of its call to standard error.
//
// glload and GLEW resolve through glXGetProcAddressARB, the query GLEW itself uses, so that the
// two differ only in what they do around it. --experimental sets glewExperimental; --lazy
// initialises glbinding without resolving its functions. Every other loader ignores both.
//
// The calls are those of first_calls.inc (bench/first_calls.py): commands up to the context's
// version whose parameters are all plain values, each called once with every argument 0, which
// any context answers with at most a GL error. Before they are timed, and after the first
// glClear, each is called once without the loader (first_calls_warm.cpp), so that what they
// time is the loader's first use of a command rather than the driver's.

#if defined(FIRST_USE_GLEW)
#include <GL/glew.h>
#elif defined(FIRST_USE_EPOXY)
#include <epoxy/gl.h>
#elif defined(FIRST_USE_GLBINDING)
#include <glbinding/Binding.h>
#include <glbinding/gl/gl.h>
using namespace gl;
#else
#include <glload/gl.h>
#include <glload/gl_loader.h>
#endif

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include "first_calls.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <iterator>

#if !defined(FIRST_USE_GLEW) && !defined(FIRST_USE_EPOXY) && !defined(FIRST_USE_GLBINDING)
extern "C" GlProc glXGetProcAddressARB(const GLubyte *name);
#endif

namespace {

using first_use::Z;

struct FirstCall {
    const char *name;
    int major;
    int minor;
    void (*call)();
};

#ifdef FIRST_USE_CALLS
#define FIRST_CALL(name, major, minor, args) {#name, major, minor, [] { name args; }},
const FirstCall first_calls[] = {
#include "first_calls.inc"
};
#undef FIRST_CALL
#endif

using Clock = std::chrono::steady_clock;

long long since(Clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - start).count();
}

} // namespace

int main(int argc, char **argv) {
    bool experimental = false;
    bool lazy = false;
    bool each = false;
    for (int i = 1; i < argc; ++i) {
        experimental |= std::strcmp(argv[i], "--experimental") == 0;
        lazy |= std::strcmp(argv[i], "--lazy") == 0;
        each |= std::strcmp(argv[i], "--each") == 0;
    }
    if (!glfwInit())
        return 1;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow *window = glfwCreateWindow(32, 32, "first_use", nullptr, nullptr);
    if (!window)
        return 1;
    glfwMakeContextCurrent(window);
    const int major = glfwGetWindowAttrib(window, GLFW_CONTEXT_VERSION_MAJOR);
    const int minor = glfwGetWindowAttrib(window, GLFW_CONTEXT_VERSION_MINOR);

    const Clock::time_point start = Clock::now();
    bool loaded = true;
#if defined(FIRST_USE_GLEW)
    (void)lazy;
    glewExperimental = experimental ? GL_TRUE : GL_FALSE;
    loaded = glewInit() == GLEW_OK;
#elif defined(FIRST_USE_EPOXY)
    (void)experimental;
    (void)lazy; // resolves each command at its first call, with nothing to initialise
#elif defined(FIRST_USE_GLBINDING)
    (void)experimental;
    glbinding::Binding::initialize(!lazy);
#else
    (void)experimental;
    (void)lazy;
    loaded = gl_load_user(
                 [](const char *name, void *) {
                     return glXGetProcAddressARB(reinterpret_cast<const GLubyte *>(name));
                 },
                 nullptr) != 0;
#endif
    const long long load = since(start);
    if (!loaded) {
        std::fprintf(stderr, "first_use: the load failed\n");
        return 1;
    }

    glClear(GL_COLOR_BUFFER_BIT);
    const long long first_clear = since(start);

    long long after[3] = {0, 0, 0};
    int called = 0;
#ifdef FIRST_USE_CALLS
    first_use::warm_up_driver(major, minor);
    const Clock::time_point calls = Clock::now();
    for (const FirstCall &c : first_calls) {
        if (c.major > major || (c.major == major && c.minor > minor))
            continue;
        const Clock::time_point before = Clock::now();
        c.call();
        if (each)
            std::fprintf(stderr, "%s %lld\n", c.name, since(before));
        ++called;
        if (called == 50)
            after[0] = since(calls);
        if (called == 300)
            after[1] = since(calls);
    }
    after[2] = since(calls);
    if (called < 300) {
        std::fprintf(stderr, "first_use: only %d commands to call\n", called);
        return 1;
    }
#else
    (void)major;
    (void)minor;
    (void)each;
#endif
    std::printf("%lld %lld %lld %lld %lld %d\n", load, first_clear, after[0], after[1], after[2],
                called);
    glfwTerminate();
    return 0;
}
