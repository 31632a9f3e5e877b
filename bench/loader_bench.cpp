// What a load costs on Mesa against the floor it cannot beat, and the loader's own cost per name,
// for the selection the program is linked with (gridlet's in loader_bench, the registry's largest
// in loader_bench_everything).
//
//   BM_gl_load_mesa         gl_load(glfwGetProcAddress) on a real context
//   BM_query_floor_mesa     the same queries through glfwGetProcAddress, in the same order (762
//                           for gridlet's selection), plus the GL calls detection needs (version
//                           text, count, every name)
//   BM_distinct_floor_mesa  the same, but each distinct name queried once, where a later group
//                           that shares a name asks for it again (1,847 names for the 2,331
//                           queries of the largest selection): the floor a load that resolved
//                           each name once would have
//   BM_detect_extensions_mesa  gl_detect_extensions alone, after a load
//   BM_detection_floor_mesa the GL calls and copies it cannot do without: the count, every name
//                           and a copy of each, released again
//   BM_gl_load_user_trivial gl_load_user with a query that answers at once
//   BM_trivial_queries_alone  that query's answers alone; the difference between the two is the
//                           loader's own work, per name
//
// tools/bench-loader runs them and prints the ratios. Without a DISPLAY the benchmark starts its
// own virtual X server.

#include <glload/gl_introspect.h>
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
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

// The names the last load queried, in its order: the bootstrap's, then those of every group
// whose flag it left set.
std::vector<const char *> load_order() {
    std::vector<const char *> names = {"glGetString"};
    for (const GlGroup &group : gl_groups)
        for (int i = 0; *group.flag && i < group.size; ++i)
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

// The last load's queries and the GL calls of its detection, made without the loader.
void query_floor(benchmark::State &state, const std::vector<const char *> &names) {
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

void BM_query_floor_mesa(benchmark::State &state) {
    if (!ensure_context())
        return state.SkipWithError("no OpenGL context");
    gl_load(glfwGetProcAddress);
    query_floor(state, load_order());
}
BENCHMARK(BM_query_floor_mesa);

void BM_distinct_floor_mesa(benchmark::State &state) {
    if (!ensure_context())
        return state.SkipWithError("no OpenGL context");
    gl_load(glfwGetProcAddress);
    std::vector<const char *> names;
    std::set<std::string> seen;
    for (const char *name : load_order())
        if (seen.insert(name).second)
            names.push_back(name);
    query_floor(state, names);
}
BENCHMARK(BM_distinct_floor_mesa);

void BM_detect_extensions_mesa(benchmark::State &state) {
    if (!ensure_context())
        return state.SkipWithError("no OpenGL context");
    const int version = gl_load(glfwGetProcAddress);
    for (auto _ : state)
        benchmark::DoNotOptimize(gl_detect_extensions(version));
    int found = 0;
    for (const GlGroup &group : gl_groups)
        found += group.major == 0 && *group.flag;
    state.counters["found"] = found;
}
BENCHMARK(BM_detect_extensions_mesa);

void BM_detection_floor_mesa(benchmark::State &state) {
    if (!ensure_context())
        return state.SkipWithError("no OpenGL context");
    gl_load(glfwGetProcAddress);
    std::vector<char *> copies;
    for (auto _ : state) {
        GLint count = 0;
        gl_slot_glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        copies.assign(static_cast<size_t>(count), nullptr);
        for (GLint i = 0; i < count; ++i) {
            const char *name = reinterpret_cast<const char *>(
                gl_slot_glGetStringi(GL_EXTENSIONS, static_cast<GLuint>(i)));
            const size_t size = std::strlen(name) + 1;
            copies[static_cast<size_t>(i)] = static_cast<char *>(std::malloc(size));
            std::memcpy(copies[static_cast<size_t>(i)], name, size);
        }
        for (char *copy : copies)
            std::free(copy);
        benchmark::DoNotOptimize(copies.data());
    }
    state.counters["names"] = static_cast<double>(copies.size());
}
BENCHMARK(BM_detection_floor_mesa);

// A context of a version beyond every group's that lists every extension of the selection, so
// that a load runs every group; every other name gets a token.
std::vector<const char *> extension_groups() {
    std::vector<const char *> names;
    for (const GlGroup &group : gl_groups)
        if (group.major == 0)
            names.push_back(group.name);
    return names;
}
const std::vector<const char *> trivial_extensions = extension_groups();

const GLubyte *GLLOAD_APIENTRY trivial_get_string(GLenum name) {
    return reinterpret_cast<const GLubyte *>(name == GL_VERSION ? "9.9 Trivial" : "");
}
void GLLOAD_APIENTRY trivial_get_integer_v(GLenum, GLint *data) {
    *data = static_cast<GLint>(trivial_extensions.size());
}
const GLubyte *GLLOAD_APIENTRY trivial_get_string_i(GLenum, GLuint index) {
    return reinterpret_cast<const GLubyte *>(trivial_extensions[index]);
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

// Per name of a full load, the bootstrap's included.
benchmark::Counter per_name() {
    return benchmark::Counter(static_cast<double>(load_order().size()),
                              benchmark::Counter::kIsIterationInvariantRate |
                                  benchmark::Counter::kInvert);
}

void BM_gl_load_user_trivial(benchmark::State &state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(gl_load_user(trivial_query, nullptr));
    state.counters["per_name"] = per_name();
}
BENCHMARK(BM_gl_load_user_trivial);

// The same answers of the trivial query alone, through a pointer as the loader calls it,
// so that the difference to the load above is the loader's own work.
void BM_trivial_queries_alone(benchmark::State &state) {
    gl_load_user(trivial_query, nullptr);
    const std::vector<const char *> names = load_order();
    GlUserProcQuery query = trivial_query;
    benchmark::DoNotOptimize(query);
    for (auto _ : state)
        for (const char *name : names)
            benchmark::DoNotOptimize(query(name, nullptr));
    state.counters["per_name"] = per_name();
}
BENCHMARK(BM_trivial_queries_alone);

} // namespace

BENCHMARK_MAIN();
