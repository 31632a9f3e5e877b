// One load of a fresh process's first context, timed: gl_load of the selection the program is
// linked with, or, built with LOAD_WITH_GLEW, glewInit of the system's GLEW, which serves as the
// baseline. tools/bench-loader runs many of each, interleaved, and compares their medians.
//
//   load_once [--experimental]     prints "<nanoseconds> <result>"; needs DISPLAY
//
// --experimental sets glewExperimental first, as users of core contexts do; glload ignores it.

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#ifndef LOAD_WITH_GLEW
#include <glload/gl_loader.h>
#endif

#include <chrono>
#include <cstdio>
#include <cstring>

#ifdef LOAD_WITH_GLEW
// The two names of GLEW's interface a program needs to load with it.
extern "C" unsigned int glewInit(void);
extern "C" unsigned char glewExperimental;
#endif

int main(int argc, char **argv) {
    const bool experimental = argc > 1 && std::strcmp(argv[1], "--experimental") == 0;
    if (!glfwInit())
        return 1;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow *window = glfwCreateWindow(32, 32, "load_once", nullptr, nullptr);
    if (!window)
        return 1;
    glfwMakeContextCurrent(window);

    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
#ifdef LOAD_WITH_GLEW
    glewExperimental = experimental ? 1 : 0;
    const long result = static_cast<long>(glewInit()); // 0 is success
#else
    (void)experimental;
    const long result = gl_load(glfwGetProcAddress);
#endif
    const Clock::time_point end = Clock::now();
    std::printf("%lld %ld\n",
                static_cast<long long>(
                    std::chrono::duration_cast<std::chrono::nanoseconds>(end - start).count()),
                result);
    glfwTerminate();
    return 0;
}
