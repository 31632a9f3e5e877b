// A checked loader (OpenGL 4.6 with three extensions, CHECKED) on Mesa's real
// driver: a call through a null slot ends the program by abort with one line on standard error
// that says why, and a call through a loaded one writes nothing; the slots themselves stay null.

#include <glload/gl.h>
#include "case_name.h"
#include "mesa_child.h"
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace gridlet::test {
namespace {

struct Ending {
    int signal = 0; // the signal that ended the child, or 0
    int status = -1;
    std::string out, err;
};

std::string read_all(int fd) {
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<size_t>(n));
    close(fd);
    return text;
}

// Runs body in a forked child with its standard output and error captured; the child's test
// failures come back on its standard output.
Ending run_to_end(const std::function<void()> &body) {
    int out[2], err[2];
    EXPECT_EQ(pipe(out), 0);
    EXPECT_EQ(pipe(err), 0);
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = fork();
    if (pid == 0) {
        dup2(out[1], STDOUT_FILENO);
        dup2(err[1], STDERR_FILENO);
        close(out[0]);
        close(err[0]);
        body();
        std::fflush(stdout);
        _exit(testing::Test::HasFailure() ? 1 : 0);
    }
    close(out[1]);
    close(err[1]);
    Ending ending;
    ending.out = read_all(out[0]); // small enough for the pipes: no read order deadlocks
    ending.err = read_all(err[0]);
    int status = 0;
    EXPECT_EQ(waitpid(pid, &status, 0), pid);
    if (WIFSIGNALED(status))
        ending.signal = WTERMSIG(status);
    else
        ending.status = WEXITSTATUS(status);
    return ending;
}

const std::vector<std::pair<int, int>> compatibility = {};

// The query gridlet passes, but with no address for glClear.
GlProc without_glClear(const char *name) {
    return std::strcmp(name, "glClear") == 0 ? nullptr : glfwGetProcAddress(name);
}

// Answers some drivers give for a name they lack.
GlProc glClear_answers_1(const char *name) {
    return std::strcmp(name, "glClear") == 0 ? reinterpret_cast<GlProc>(1)
                                             : glfwGetProcAddress(name);
}
GlProc glClear_answers_minus_1(const char *name) {
    return std::strcmp(name, "glClear") == 0 ? reinterpret_cast<GlProc>(-1)
                                             : glfwGetProcAddress(name);
}

// A glGetString whose version text is another than the context's: the one a test sets.
const char *faked_version_text = nullptr;
PFNGLGETSTRINGPROC real_glGetString = nullptr;
const GLubyte *GLLOAD_APIENTRY faked_glGetString(GLenum name) {
    if (name == GL_VERSION)
        return reinterpret_cast<const GLubyte *>(faked_version_text);
    return real_glGetString(name);
}
GlProc with_faked_version_text(const char *name) {
    if (std::strcmp(name, "glGetString") != 0)
        return glfwGetProcAddress(name);
    real_glGetString = reinterpret_cast<PFNGLGETSTRINGPROC>(glfwGetProcAddress(name));
    return reinterpret_cast<GlProc>(faked_glGetString);
}

// A text with a quote, a line end and a terminal escape in it, far longer than the report's.
const std::string hostile_version_text = "4.5 \"x\"\n\x1b[31m" + std::string(100000, 'a');
// The report's line shows its first 200 bytes, those that are not printable ASCII escaped.
const std::string hostile_version_shown =
    "4.5 \\x22x\\x22\\x0a\\x1b[31m" + std::string(187, 'a') + "...";

struct NotLoaded {
    const char *name;
    const std::vector<std::pair<int, int>> *hints; // null: no context, and no load
    GlProcQuery query;
    std::function<void()> call;
    const char *why; // what the line says after "<command> is not loaded: "
    const char *command;
    GlProcQuery earlier = nullptr;      // a load before the one through query, if any
    const char *version_text = nullptr; // the version text query's glGetString gives, if its own
    const char *shown = nullptr;        // how the line shows it, where that differs
};

const std::vector<std::pair<int, int>> es_3_2 = es_hints(3, 2);

const NotLoaded not_loaded[] = {
    {"version_the_context_lacks", &compatibility, glfwGetProcAddress,
     [] { glSpecializeShader(0, "main", 0, nullptr, nullptr); },
     "it comes with OpenGL 4.6 or GL_ARB_gl_spirv (as glSpecializeShaderARB)",
     "glSpecializeShader"},
    {"extension_the_context_lacks", &compatibility, glfwGetProcAddress,
     [] { glGetTextureHandleARB(1); }, "it comes with GL_ARB_bindless_texture",
     "glGetTextureHandleARB"},
    // A desktop selection reads an OpenGL ES 3.2 context as 3.2: the line shows the context.
    {"desktop_command_on_opengl_es", &es_3_2, glfwGetProcAddress,
     [] { glDrawArraysIndirect(GL_TRIANGLES, nullptr); },
     "it comes with OpenGL 4.0 or GL_ARB_draw_indirect", "glDrawArraysIndirect"},
    {"query_without_an_address", &compatibility, without_glClear,
     [] { glClear(GL_COLOR_BUFFER_BIT); }, "gl_load's query gave no address for it", "glClear"},
    {"no_load_at_all", nullptr, nullptr, [] { glClear(GL_COLOR_BUFFER_BIT); },
     "it comes with OpenGL 1.0", "glClear"},
    {"junk_answer_1", &compatibility, glClear_answers_1, [] { glClear(GL_COLOR_BUFFER_BIT); },
     "gl_load's query gave no address for it", "glClear"},
    {"junk_answer_minus_1", &compatibility, glClear_answers_minus_1,
     [] { glClear(GL_COLOR_BUFFER_BIT); }, "gl_load's query gave no address for it", "glClear"},
    // A 4.5 load fills group 4.0's slots; a later load of a 2.1 context leaves them as they were.
    {"slot_left_by_an_earlier_load", &compatibility, with_faked_version_text,
     [] { glDrawArraysIndirect(GL_TRIANGLES, nullptr); },
     "it comes with OpenGL 4.0 or GL_ARB_draw_indirect", "glDrawArraysIndirect", glfwGetProcAddress,
     "2.1 Mesa"},
    {"version_text_escaped_and_cut", &compatibility, with_faked_version_text,
     [] { glSpecializeShader(0, "main", 0, nullptr, nullptr); },
     "it comes with OpenGL 4.6 or GL_ARB_gl_spirv (as glSpecializeShaderARB)", "glSpecializeShader",
     nullptr, hostile_version_text.c_str(), hostile_version_shown.c_str()},
};

void PrintTo(const NotLoaded &c, std::ostream *os) {
    *os << c.name;
}

class CheckedNotLoaded : public testing::TestWithParam<NotLoaded> {};

TEST_P(CheckedNotLoaded, EndsByAbortWithOneLine) {
    const NotLoaded &c = GetParam();
    XServer server;
    const Ending ending = run_to_end([&] {
        std::string context = "gl_load has loaded no context";
        if (c.hints) {
            ASSERT_NE(open_context(c.name, server.display(), {}, *c.hints), nullptr);
            if (c.earlier) {
                ASSERT_NE(gl_load(c.earlier), 0);
            }
            faked_version_text = c.version_text;
            const std::string text = c.shown          ? c.shown
                                     : c.version_text ? c.version_text
                                                      : report_of_current_context().version_text;
            context = "the context is \"" + text + "\"";
            ASSERT_NE(gl_load(c.query), 0);
        }
        // The line the call must write, on standard output for the parent to compare.
        std::printf("glload: %s is not loaded: %s; %s\n", c.command, c.why, context.c_str());
        std::fflush(stdout);
        c.call();
        ADD_FAILURE() << "the call returned";
    });
    EXPECT_EQ(ending.signal, SIGABRT) << "exit status " << ending.status << "\n" << ending.out;
    EXPECT_EQ(ending.err, ending.out);
    EXPECT_EQ(std::count(ending.err.begin(), ending.err.end(), '\n'), 1) << ending.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckedNotLoaded, testing::ValuesIn(not_loaded), case_name);

TEST(Checked, LoadedCommandsRunWithoutALineAndNullSlotsStayNull) {
    XServer server;
    const Ending ending = run_to_end([&] {
        ASSERT_NE(open_context("loaded", server.display(), {}, compatibility), nullptr);
        ASSERT_EQ(gl_load(glfwGetProcAddress), 40005) << report_of_current_context().version_text;
        // Through the checked calls of the usual names.
        expect_clear_reads_back(
            [](float r, float g, float b, float a) { glClearColor(r, g, b, a); },
            [](GLbitfield mask) { glClear(mask); },
            [](GLint x, GLint y, GLsizei w, GLsizei h, GLenum f, GLenum t, void *p) {
                glReadPixels(x, y, w, h, f, t, p);
            });
        // A name alone is its slot: the test of a program that checks before it calls.
        EXPECT_EQ(glSpecializeShader, nullptr);
        EXPECT_EQ(gl_slot_glSpecializeShader, nullptr);
        if (glSpecializeShader)
            glSpecializeShader(0, "main", 0, nullptr, nullptr);
        EXPECT_NE(glDebugMessageInsert, nullptr);
        glDebugMessageInsert(GL_DEBUG_SOURCE_APPLICATION, GL_DEBUG_TYPE_MARKER, 1,
                             GL_DEBUG_SEVERITY_NOTIFICATION, -1, "checked");
        glfwTerminate();
    });
    EXPECT_EQ(ending.signal, 0);
    EXPECT_EQ(ending.status, 0) << ending.out;
    EXPECT_EQ(ending.err, "");
}

} // namespace
} // namespace gridlet::test
