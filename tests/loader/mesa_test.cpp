// The loader on Mesa's real driver under a virtual X server, one context of each kind, each case
// in a child process of its own (mesa_child.h).

#include <glload/gl_introspect.h>
#include "case_name.h"
#include "mesa_child.h"
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace gridlet::test {
namespace {

// One row of the test table. An exact_version of 0 skips the exact check, and an empty
// version_prefix matches every version text.
struct ContextKind {
    const char *name;
    std::vector<std::pair<const char *, const char *>> environment;
    std::vector<std::pair<int, int>> hints;
    int exact_version;            // the packed version Mesa must report, or 0 for any
    int minimum_version;          // otherwise at least this
    const char *version_prefix;   // the version text must begin with this
    // One digit for each group without a version, in gl_groups order: "100" expects the first of
    // the three flags set and the other two clear.
    const char *exact_extensions; // "ARB_multisample ARB_robustness KHR_debug" flags, or null
};

// GoogleTest finds this through the argument's namespace when it prints a parameter; without it a
// failure would show the struct's raw bytes.
void PrintTo(const ContextKind &kind, std::ostream *out) {
    *out << kind.name;
}

// The order matters to the later tests, which take row 0 (default_compatibility) and row 1
// (core_3_3) by index.
const ContextKind context_kinds[] = {
    {"default_compatibility", {}, {}, 0, 30000, "", nullptr},
    {"core_3_3",
     {},
     {{GLFW_CONTEXT_VERSION_MAJOR, 3},
      {GLFW_CONTEXT_VERSION_MINOR, 3},
      {GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE},
      {GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE}},
     0,
     30003,
     "",
     nullptr},
    {"override_3_1", {{"MESA_GL_VERSION_OVERRIDE", "3.1"}}, {}, 30001, 0, "3.1", nullptr},
    {"override_2_1", {{"MESA_GL_VERSION_OVERRIDE", "2.1"}}, {}, 20001, 0, "2.1", nullptr},
    {"override_1_1", {{"MESA_GL_VERSION_OVERRIDE", "1.1"}}, {}, 10001, 0, "1.1", nullptr},
    {"extensions_cut_to_2005",
     {{"MESA_GL_VERSION_OVERRIDE", "2.1"}, {"MESA_EXTENSION_MAX_YEAR", "2005"}},
     {},
     20001,
     0,
     "2.1",
     "100"},
    {"es_1", {}, es_hints(1), 10001, 0, "OpenGL ES-CM 1.1", nullptr},
    {"es_3", {}, es_hints(3), 0, 30000, "OpenGL ES 3.", nullptr},
};

// The context's current window, hidden, with the kind's hints; fails the case when none is made.
GLFWwindow *open_context(const ContextKind &kind, const std::string &display) {
    return gridlet::test::open_context(kind.name, display, kind.environment, kind.hints);
}

// The context's extensions as it lists them: by index from 3.0 on, else in the one string.
std::set<std::string> reported_extensions(int packed) {
    // Goes through the loaded slots, so gl_load must have run with this context current. The
    // argument is gl_load's result, where 30000 stands for 3.0, the first version that has
    // glGetStringi.
    std::set<std::string> names;
    if (packed >= 30000) {
        GLint count = 0;
        gl_slot_glGetIntegerv(GL_NUM_EXTENSIONS, &count);
        for (GLint i = 0; i < count; ++i)
            names.insert(reinterpret_cast<const char *>(gl_slot_glGetStringi(GL_EXTENSIONS, i)));
    } else {
        // Splitting on whitespace means that a trailing space in the list adds no empty name.
        std::istringstream words(
            reinterpret_cast<const char *>(gl_slot_glGetString(GL_EXTENSIONS)));
        for (std::string word; words >> word;)
            names.insert(word);
    }
    return names;
}

class MesaContext : public testing::TestWithParam<ContextKind> {
  protected:
    // GoogleTest makes a new fixture for each case, so each has a server of its own, started
    // before the fork and alive while the child uses its display.
    XServer server;
};

// Compares three accounts of one context: the loader's return value and flags, the version text,
// and the context's own integer and extension queries. The slots are then compared with the
// addresses GLFW gives, and a few are called.
TEST_P(MesaContext, LoadAgreesWithWhatTheContextReports) {
    const ContextKind &kind = GetParam();
    run_in_child([&] {
        ASSERT_NE(open_context(kind, server.display()), nullptr);
        // Must follow open_context, because glfwGetProcAddress needs a current context, and must
        // precede every use of a slot below.
        const int packed = gl_load(glfwGetProcAddress);

        const char *text = reinterpret_cast<const char *>(gl_slot_glGetString(GL_VERSION));
        ASSERT_NE(text, nullptr);
        // rfind starting at position 0 can match only at the beginning, so this is a test for a
        // prefix.
        EXPECT_EQ(std::string(text).rfind(kind.version_prefix, 0), 0u) << text;
        const auto [major, minor] = version_in_text(text);
        // The packed form is major * 10000 + minor: a text giving 3.1 must load as 30001.
        EXPECT_EQ(packed, major * 10000 + minor) << text;
        if (kind.exact_version) {
            EXPECT_EQ(packed, kind.exact_version) << text;
        }
        EXPECT_GE(packed, kind.minimum_version) << text;
        if (packed >= 30000) {
            // The integer version queries exist from 3.0 on. Starting at -1 makes a query that
            // writes nothing fail the comparison, as -10001 is no packed version.
            GLint numbers[2] = {-1, -1};
            gl_slot_glGetIntegerv(GL_MAJOR_VERSION, &numbers[0]);
            gl_slot_glGetIntegerv(GL_MINOR_VERSION, &numbers[1]);
            EXPECT_EQ(numbers[0] * 10000 + numbers[1], packed);
        }

        const std::set<std::string> extensions = reported_extensions(packed);
        EXPECT_FALSE(extensions.empty());
        std::string found;
        for (const GlGroup &group : gl_groups) {
            // A major of 0 marks an extension group, whose flag follows the extension list; the
            // other groups follow the version.
            if (group.major != 0) {
                // With a 3.1 context, a 2.1 group is reached by its major alone and a 3.1 group by
                // its minor, while a 3.2 group is not reached.
                const bool reached =
                    major > group.major || (major == group.major && minor >= group.minor);
                EXPECT_EQ(*group.flag, reached ? 1 : 0) << "flag of " << group.name;
            } else {
                EXPECT_EQ(*group.flag, extensions.count(group.name) ? 1 : 0) << group.name;
                found += char('0' + *group.flag);
            }
            // A loaded group's slots hold what the query answers; a first load leaves the
            // others null unless a loaded group shares the name.
            for (int i = 0; i < group.size; ++i) {
                const int command = group.commands[i];
                if (*group.flag) {
                    EXPECT_EQ(gl_slot_value(command), glfwGetProcAddress(gl_command_names[command]))
                        << gl_command_names[command];
                }
            }
        }
        if (kind.exact_extensions) {
            EXPECT_EQ(found, kind.exact_extensions);
        }

        // A real call through typed slots: clear to a colour and read a pixel back.
        const auto pixel =
            expect_clear_reads_back(gl_slot_glClearColor, gl_slot_glClear, gl_slot_glReadPixels);
        // Alpha was cleared to 1, and a framebuffer without alpha bits also reads back as 1, so
        // 255 holds for both.
        EXPECT_EQ(pixel[3], 255);
        glfwTerminate();
    });
}

INSTANTIATE_TEST_SUITE_P(Kinds, MesaContext, testing::ValuesIn(context_kinds), case_name);

// A core profile answers glGetString(GL_EXTENSIONS) with null and an error, so a set KHR_debug
// flag here shows that the loader found the name through the indexed list.
TEST(MesaCoreProfile, HasNoExtensionStringYetFindsExtensionsByIndex) {
    XServer server;
    run_in_child([&] {
        ASSERT_NE(open_context(context_kinds[1], server.display()), nullptr);
        ASSERT_GE(gl_load(glfwGetProcAddress), 30003);
        EXPECT_EQ(gl_slot_glGetString(GL_EXTENSIONS), nullptr);
        EXPECT_EQ(gl_has_KHR_debug, 1);
        glfwTerminate();
    });
}

TEST(MesaDebugOutput, CallbackReceivesAnInsertedMessage) {
    XServer server;
    // A copy, so that the hints can be replaced without changing the shared table.
    ContextKind kind = context_kinds[0];
    kind.hints = {{GLFW_OPENGL_DEBUG_CONTEXT, GLFW_TRUE}};
    run_in_child([&] {
        ASSERT_NE(open_context(kind, server.display()), nullptr);
        ASSERT_GT(gl_load(glfwGetProcAddress), 0);
        ASSERT_EQ(gl_has_KHR_debug, 1);

        struct Received {
            GLuint id = 0;
            GLenum type = 0;
            std::string text;
        } received;
        // A lambda converts to a plain function pointer only if it captures nothing, so the
        // results travel through the user pointer instead.
        const GLDEBUGPROC callback = [](GLenum, GLenum type, GLuint id, GLenum, GLsizei length,
                                        const GLchar *message, const void *user) {
            // The API passes the pointer as const void, but the object behind it is the non-const
            // received, so writing through the cast is valid.
            auto *into = static_cast<Received *>(const_cast<void *>(user));
            into->id = id;
            into->type = type;
            // The length excludes the terminator, so it is 11 for "grid marker".
            into->text.assign(message, static_cast<size_t>(length));
        };
        gl_slot_glEnable(GL_DEBUG_OUTPUT);
        // Without synchronous output the driver may call back later or from another thread, and
        // the checks below could read received before it is filled.
        gl_slot_glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
        gl_slot_glDebugMessageCallback(callback, &received);
        // A length of -1 tells GL to measure the null-terminated text itself.
        gl_slot_glDebugMessageInsert(GL_DEBUG_SOURCE_APPLICATION, GL_DEBUG_TYPE_MARKER, 4242,
                                     GL_DEBUG_SEVERITY_NOTIFICATION, -1, "grid marker");
        EXPECT_EQ(received.id, 4242u);
        EXPECT_EQ(received.type, static_cast<GLenum>(GL_DEBUG_TYPE_MARKER));
        EXPECT_EQ(received.text, "grid marker");
        glfwTerminate();
    });
}

} // namespace
} // namespace gridlet::test
