// What a load costs on Mesa against the floor it cannot beat, and the loader's own cost per name.
//
//   BM_gl_load_mesa         gl_load(glfwGetProcAddress) on a real context
//   BM_query_floor_mesa     the same 762 queries through glfwGetProcAddress, in the same order,
//                           plus the GL calls detection needs (version text, count, every name)
//   BM_gl_load_user_trivial gl_load_user with a query that answers at once
//   BM_trivial_queries_alone  that query's 762 answers alone; the difference between the two
//                           is the loader's own work, per name
//
// tools/bench-loader runs them and prints the ratio of the first two. Without a DISPLAY the
// benchmark starts its own virtual X server.

#include <glload/gl_introspect.h>
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

std::unique_ptr<gridlet::test::XServer> server;
GLFWwindow *window = nullptr;

// One hidden window with the default context, made current once for all benchmarks.
bool ensure_context() {
    if (window)
        return true;
    if (!std::getenv("DISPLAY")) {
        server = std::make_unique<gridlet::test::XServer>();
        setenv("DISPLAY", server->display().c_str(), 1);
    }
    if (!glfwInit())
        return false;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    window = glfwCreateWindow(32, 32, "bench", nullptr, nullptr);
    if (window)
        glfwMakeContextCurrent(window);
    return window != nullptr;
}

// The names a full load queries, in its order.
std::vector<const char *> load_order() {
    std::vector<const char *> names = {"glGetString"};
    for (const GlGroup &group : gl_groups)
        for (int i = 0; i < group.size; ++i)
            names.push_back(gl_command_names[group.commands[i]]);
    return names;
}

void BM_gl_load_mesa(benchmark::State &state) {
    if (!ensure_context())
        return state.SkipWithError("no OpenGL context");
    for (auto _ : state)
        benchmark::DoNotOptimize(gl_load(glfwGetProcAddress));
    state.counters["version"] = gl_load(glfwGetProcAddress);
}
BENCHMARK(BM_gl_load_mesa);

void BM_query_floor_mesa(benchmark::State &state) {
    if (!ensure_context())
        return state.SkipWithError("no OpenGL context");
    gl_load(glfwGetProcAddress);
    const std::vector<const char *> names = load_order();
    for (auto _ : state) {
        for (const char *name : names)
            benchmark::DoNotOptimize(glfwGetProcAddress(name));
        benchmark::DoNotOptimize(gl_slot_glGetString(GL_VERSION));
        GLint count = 0;
        gl_slot_glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i)
            benchmark::DoNotOptimize(gl_slot_glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
    }
    state.counters["queries"] = static_cast<double>(names.size());
}
BENCHMARK(BM_query_floor_mesa);

// A context with a version text and a short extension list; every other name gets a token.
const GLubyte *GLLOAD_APIENTRY trivial_get_string(GLenum name) {
    return reinterpret_cast<const GLubyte *>(name == GL_VERSION ? "3.3 Trivial" : "");
}
void GLLOAD_APIENTRY trivial_get_integer_v(GLenum, GLint *data) {
    *data = 3;
}
const GLubyte *GLLOAD_APIENTRY trivial_get_string_i(GLenum, GLuint index) {
    static const char *const names[] = {"GL_ARB_multisample", "GL_ARB_robustness", "GL_KHR_debug"};
    return reinterpret_cast<const GLubyte *>(names[index % 3]);
}

GlProc trivial_query(const char *name, void *) {
    if (name[2] == 'G' && name[5] == 'S' && std::strcmp(name + 6, "tring") == 0)
        return reinterpret_cast<GlProc>(trivial_get_string);
    if (name[2] == 'G' && name[5] == 'S' && std::strcmp(name + 6, "tringi") == 0)
        return reinterpret_cast<GlProc>(trivial_get_string_i);
    if (name[2] == 'G' && name[5] == 'I' && std::strcmp(name + 6, "ntegerv") == 0)
        return reinterpret_cast<GlProc>(trivial_get_integer_v);
    return reinterpret_cast<GlProc>(0x1000);
}

void BM_gl_load_user_trivial(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(gl_load_user(trivial_query, nullptr));
    state.counters["per_name"] = benchmark::Counter(
        762, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_gl_load_user_trivial);

// The same 762 answers of the trivial query alone, through a pointer as the loader calls it,
// so that the difference to the load above is the loader's own work.
void BM_trivial_queries_alone(benchmark::State &state) {
    const std::vector<const char *> names = load_order();
    GlUserProcQuery query = trivial_query;
    benchmark::DoNotOptimize(query);
    for (auto _ : state)
        for (const char *name : names)
            benchmark::DoNotOptimize(query(name, nullptr));
    state.counters["per_name"] = benchmark::Counter(
        762, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_trivial_queries_alone);

} // namespace

BENCHMARK_MAIN();
