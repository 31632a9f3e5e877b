/*
 * Forks a process for each case, sets up a hidden GLFW window there and reads back what its OpenGL
 * context says of itself. The body given to a fork helper runs only in the child, so changes it
 * makes to memory or the environment never reach the parent; results return as an exit status, a
 * signal number or captured text. Within a body, open_context comes before
 * report_of_current_context, which queries whichever context is current on the calling thread.
 */
#include "mesa_child.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <cstdlib>
#include <regex>
#include <sstream>

namespace gridlet::test {

void run_in_child(const std::function<void()> &body) {
    // The fork copies unflushed output too, and the child's own flush would print it a second
    // time.
    fflush(stdout);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        body();
        fflush(stdout);
        // _exit skips the exit handlers and static destructors inherited from the parent; it does
        // not flush stdio either, hence the flush before it.
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status)) << "child ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the child's failures are printed above";
}

GLFWwindow *open_context(const char *title, const std::string &display,
                         const std::vector<std::pair<const char *, const char *>> &environment,
                         const std::vector<std::pair<int, int>> &hints) {
    // The environment must be in place before glfwInit and context creation, where the display and
    // driver settings are read.
    setenv("DISPLAY", display.c_str(), 1);
    for (const auto &[name, value] : environment)
        setenv(name, value, 1);
    glfwSetErrorCallback([](int, const char *text) { ADD_FAILURE() << "GLFW: " << text; });
    if (!glfwInit())
        return nullptr;
    // Window hints follow glfwInit because it resets them to defaults; the caller's come last and
    // so win over this one.
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    for (const auto &[hint, value] : hints)
        glfwWindowHint(hint, value);
    GLFWwindow *window = glfwCreateWindow(32, 32, title, nullptr, nullptr);
    if (window)
        glfwMakeContextCurrent(window);
    return window;
}

std::vector<std::pair<int, int>> es_hints(int major, int minor) {
    return {{GLFW_CLIENT_API, GLFW_OPENGL_ES_API},
            {GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API},
            {GLFW_CONTEXT_VERSION_MAJOR, major},
            {GLFW_CONTEXT_VERSION_MINOR, minor}};
}

std::vector<std::pair<int, int>> core_hints(int major, int minor) {
    return {{GLFW_CONTEXT_VERSION_MAJOR, major},
            {GLFW_CONTEXT_VERSION_MINOR, minor},
            {GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE},
            {GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE}};
}

std::pair<int, std::string> run_to_signal(const std::function<void()> &body) {
    int err[2];
    EXPECT_EQ(pipe(err), 0);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(err[1], STDERR_FILENO);
        close(err[0]);
        body();
        _exit(0);
    }
    // The read loop sees end of file only once every write end is closed, the parent's copy
    // included.
    close(err[1]);
    std::string text;
    char buffer[4096];
    // Drains the pipe before waiting: a child that fills it blocks until someone reads, so waiting
    // first could hang both.
    for (ssize_t n; (n = read(err[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(err[0]);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    return {WIFSIGNALED(status) ? WTERMSIG(status) : 0, text};
}

std::pair<int, int> version_in_text(const char *text) {
    // Anchored at the start, so later numbers such as a driver's version are not taken: "OpenGL ES
    // 3.2 Mesa" gives 3, 2 and "4.6 (Core Profile)" gives 4, 6.
    static const std::regex pattern(R"(^(?:OpenGL ES(?:-CM|-CL)? )?(\d+)\.(\d+))");
    std::cmatch match;
    if (!text || !std::regex_search(text, match, pattern))
        return {0, 0};
    return {std::stoi(match[1]), std::stoi(match[2])};
}

ContextReport report_of_current_context() {
    // The GL entry points this needs, with plain C types: the same ABI in every API.
    using GetString = const unsigned char *(*)(unsigned name);
    using GetStringi = const unsigned char *(*)(unsigned name, unsigned index);
    using GetIntegerv = void (*)(unsigned name, int *data);
    const auto get_string = reinterpret_cast<GetString>(glfwGetProcAddress("glGetString"));
    const auto get_string_i = reinterpret_cast<GetStringi>(glfwGetProcAddress("glGetStringi"));
    const auto get_integer_v = reinterpret_cast<GetIntegerv>(glfwGetProcAddress("glGetIntegerv"));
    const unsigned version = 0x1F02, extensions = 0x1F03, extension_count = 0x821D;

    ContextReport report;
    if (!get_string || !get_integer_v)
        return report;
    const char *text = reinterpret_cast<const char *>(get_string(version));
    report.version_text = text ? text : "";
    std::tie(report.major, report.minor) = version_in_text(text);
    // Core profiles from 3.1 on answer null here, which is why the indexed query is preferred
    // below.
    const char *list = reinterpret_cast<const char *>(get_string(extensions));
    report.has_extension_string = list != nullptr;
    if (report.major >= 3 && get_string_i) {
        // Stays 0, and the loop empty, if the query writes nothing.
        int count = 0;
        get_integer_v(extension_count, &count);
        for (int i = 0; i < count; ++i)
            if (const auto *name = get_string_i(extensions, static_cast<unsigned>(i)))
                report.extensions.insert(reinterpret_cast<const char *>(name));
    } else if (list) {
        std::istringstream words(list);
        for (std::string word; words >> word;)
            report.extensions.insert(word);
    }
    return report;
}

} // namespace gridlet::test
