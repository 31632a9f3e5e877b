// What a reload leaves behind in the process-wide slots: a load for a compatibility context,
// then one for a core context, and the slots the second did not rewrite because their groups'
// flags are now 0. `if (glFoo)` on such a slot answers for the first context.
//
//   stale_slots      prints one line of counts for the selection it is linked with; needs
//                    DISPLAY (tools/bench-peers runs it)

#include <glload/gl_introspect.h>

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <cstdio>
#include <set>

namespace {

// The commands of every group the last load ran.
std::set<int> written_by_last_load() {
    std::set<int> written;
    for (const GlGroup &group : gl_groups)
        for (int i = 0; *group.flag && i < group.size; ++i)
            written.insert(group.commands[i]);
    return written;
}

GLFWwindow *context(bool core) {
    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    if (core) {
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 2);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    }
    GLFWwindow *window = glfwCreateWindow(32, 32, "stale_slots", nullptr, nullptr);
    if (window)
        glfwMakeContextCurrent(window);
    return window;
}

} // namespace

int main() {
    if (!glfwInit() || !context(false))
        return 1;
    const int compatibility = gl_load(glfwGetProcAddress);
    const std::set<int> first = written_by_last_load();
    if (!context(true))
        return 1;
    const int core = gl_load(glfwGetProcAddress);
    const std::set<int> second = written_by_last_load();

    int stale = 0;
    int non_null = 0;
    int differing = 0;
    for (int command : first) {
        if (second.count(command))
            continue;
        ++stale;
        const GlProc kept = gl_slot_value(command);
        non_null += kept != nullptr;
        differing += kept != glfwGetProcAddress(gl_command_names[command]);
    }
    std::printf("compatibility load %d: %zu slots; core load %d: %zu slots; %d slots kept from the "
                "first (%d non-null, %d unlike the core context's own answer)\n",
                compatibility, first.size(), core, second.size(), stale, non_null, differing);
    glfwTerminate();
    return 0;
}
