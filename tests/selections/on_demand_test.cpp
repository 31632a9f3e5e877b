// An on-demand loader (ON_DEMAND) on Mesa's real driver. A load asks for the version and the
// extensions alone and leaves every slot at its stub; each command is resolved at its first
// call, once, to the query's answer, however many threads make that call at once, in the
// globals and in a table of one's own. Built against an unchecked and a checked such loader
// (CHECKED_LOADER); the checked one reports a command of a group the context lacks, and one
// whose query has no address, at its first call.

#include <glload/gl.h>
#include <glload/gl_introspect.h>
#include "mesa_child.h"
#include "xserver.h"

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <csignal>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>

namespace gridlet::test {
namespace {

static_assert(GLLOAD_ON_DEMAND == 1, "a loader of ON_DEMAND");
static_assert(GLLOAD_CHECKED == CHECKED_LOADER, "the loader the build names");

// The commands whose first calls the cases make: they answer with functions of their own that
// do nothing, so that calling them with any arguments is harmless.
constexpr int stand_in_count = 300;
template <int N>
void GLLOAD_APIENTRY stand_in() {}
template <size_t... N>
std::array<GlProc, sizeof...(N)> stand_ins(std::index_sequence<N...>) {
    return {reinterpret_cast<GlProc>(stand_in<N>)...};
}
const std::array<GlProc, stand_in_count> stand_in_answers =
    stand_ins(std::make_index_sequence<stand_in_count>{});

// Detection's commands and those the cases call for real are the driver's.
const std::set<std::string> real = {
    "glGetString",  "glGetIntegerv", "glGetStringi",         "glClear",
    "glClearColor", "glReadPixels",  "glGetTextureHandleARB"};

std::mutex asked_lock;
std::map<std::string, int> asked; // how often each name was queried
std::map<std::string, GlProc> stand_in_of;

// The command indices of the stand-ins.
std::vector<int> stand_in_commands() {
    std::vector<int> commands;
    for (int i = 0; i < GLLOAD_COMMAND_COUNT && commands.size() < stand_in_count; ++i)
        if (!real.count(gl_command_names[i]))
            commands.push_back(i);
    return commands;
}

GlProc counting_query(const char *name) {
    std::lock_guard<std::mutex> hold(asked_lock);
    ++asked[name];
    const auto found = stand_in_of.find(name);
    return found != stand_in_of.end() ? found->second : glfwGetProcAddress(name);
}

void prepare_stand_ins(const std::vector<int> &commands) {
    for (size_t i = 0; i < commands.size(); ++i)
        stand_in_of[gl_command_names[commands[i]]] = stand_in_answers[i];
}

// Every slot of a load holds its own stub: not null, and not another command's.
template <class Value>
void expect_all_stubs(Value value) {
    std::set<GlProc> seen;
    for (int i = 0; i < GLLOAD_COMMAND_COUNT; ++i) {
        EXPECT_NE(value(i), nullptr) << gl_command_names[i];
        EXPECT_TRUE(seen.insert(value(i)).second) << gl_command_names[i] << " shares its stub";
    }
}

// Two threads each make the first call of every stand-in at once; each must be queried once and
// its slot then hold the query's answer.
template <class Value>
void first_calls_from_two_threads(const std::vector<int> &commands, Value value, GlContext *table) {
    {
        std::lock_guard<std::mutex> hold(asked_lock);
        asked.clear();
    }
    const auto call_all = [&] {
        gl_make_context_current(table);
        for (int command : commands)
            reinterpret_cast<void(GLLOAD_APIENTRY *)(void)>(value(command))();
        gl_make_context_current(nullptr);
    };
    std::thread first(call_all);
    std::thread second(call_all);
    first.join();
    second.join();
    for (size_t i = 0; i < commands.size(); ++i) {
        const char *name = gl_command_names[commands[i]];
        EXPECT_EQ(asked[name], 1) << name;
        EXPECT_EQ(value(commands[i]), stand_in_answers[i]) << name;
    }
    EXPECT_EQ(asked.size(), commands.size()) << "a name beyond the first calls' was queried";
}

TEST(OnDemand, EachCommandResolvesOnceAtItsFirstCall) {
    XServer server;
    run_in_child([&] {
        ASSERT_NE(open_context("on demand", server.display(), {}, {}), nullptr);
        const std::vector<int> commands = stand_in_commands();
        ASSERT_EQ(commands.size(), static_cast<size_t>(stand_in_count));
        prepare_stand_ins(commands);
        const ContextReport report = report_of_current_context();

        // The load asks for detection's commands alone.
        EXPECT_EQ(gl_load(counting_query), report.major * 10000 + report.minor);
        std::set<std::string> queried;
        for (const auto &[name, count] : asked)
            queried.insert(name);
        EXPECT_EQ(queried, (std::set<std::string>{"glGetString", "glGetIntegerv", "glGetStringi"}));
        for (const GlGroup &group : gl_groups) {
            if (group.major == 0) {
                EXPECT_EQ(*group.flag, report.extensions.count(group.name) ? 1 : 0) << group.name;
            }
        }
        expect_all_stubs(gl_slot_value);
        first_calls_from_two_threads(commands, gl_slot_value, nullptr);

        // A real command through its usual name: resolved at its first call, then called.
        expect_clear_reads_back(glClearColor, glClear, glReadPixels);
        EXPECT_EQ(reinterpret_cast<GlProc>(gl_slot_glClear), glfwGetProcAddress("glClear"));

        // The same in a table of one's own, its stubs reached with it current.
        const auto table = std::make_unique<GlContext>();
        EXPECT_EQ(gl_load_context(table.get(), counting_query),
                  report.major * 10000 + report.minor);
        const auto member = [&](int command) {
            return gl_context_slot_value(table.get(), command);
        };
        expect_all_stubs(member);
        first_calls_from_two_threads(commands, member, table.get());
        glfwTerminate();
    });
}

GlProc answers_nothing(const char *name) {
    (void)name;
    return nullptr;
}

// A load that fails leaves no stub to call: as after an eager load that fails, `if (glClear)`
// is false, where a stub would call a query that cannot answer (and end the program).
TEST(OnDemand, AFailedLoadLeavesNoStub) {
    run_in_child([] {
        const auto table = std::make_unique<GlContext>();
        const std::pair<const char *, std::function<int()>> loads[] = {
            {"gl_load, a query that answers nothing", [] { return gl_load(answers_nothing); }},
            {"gl_load, no query", [] { return gl_load(nullptr); }},
            {"gl_load_context, a query that answers nothing",
             [&] { return gl_load_context(table.get(), answers_nothing); }},
            {"gl_load_context_user, no query",
             [&] { return gl_load_context_user(table.get(), nullptr, nullptr); }},
        };
        for (const auto &[name, load] : loads) {
            EXPECT_EQ(load(), 0) << name;
            for (int i = 0; i < GLLOAD_COMMAND_COUNT; ++i) {
                EXPECT_EQ(gl_slot_value(i), nullptr) << name << ": " << gl_command_names[i];
                EXPECT_EQ(gl_context_slot_value(table.get(), i), nullptr)
                    << name << ": " << gl_command_names[i];
            }
        }
    });
}

#if CHECKED_LOADER
GlProc without_glClear(const char *name) {
    return std::strcmp(name, "glClear") == 0 ? nullptr : glfwGetProcAddress(name);
}

struct Unoffered {
    const char *name;
    GlProcQuery query;
    void (*call)();
    const char *why;
};

const Unoffered unoffered[] = {
    {"group_the_context_lacks", glfwGetProcAddress, [] { glGetTextureHandleARB(1); },
     "glGetTextureHandleARB is not loaded: it comes with GL_ARB_bindless_texture"},
    {"query_without_an_address", without_glClear, [] { glClear(GL_COLOR_BUFFER_BIT); },
     "glClear is not loaded: gl_load's query gave no address for it"},
};

class CheckedOnDemand : public testing::TestWithParam<Unoffered> {};

const Unoffered *current_case = nullptr;

TEST_P(CheckedOnDemand, ReportsAtTheFirstCall) {
    XServer server;
    current_case = &GetParam();
    const auto [signal, line] = run_to_signal([&] {
        if (!open_context("checked", server.display(), {}, {}))
            return;
        gl_load(current_case->query);
        std::fprintf(stderr, "%s\n", reinterpret_cast<const char *>(glGetString(GL_VERSION)));
        current_case->call();
    });
    EXPECT_EQ(signal, SIGABRT) << line;
    const std::string version = line.substr(0, line.find('\n'));
    EXPECT_EQ(line.substr(line.find('\n') + 1),
              std::string("glload: ") + GetParam().why + "; the context is \"" + version + "\"\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, CheckedOnDemand, testing::ValuesIn(unoffered),
                         [](const testing::TestParamInfo<Unoffered> &info) {
                             return std::string(info.param.name);
                         });
#endif

} // namespace
} // namespace gridlet::test
