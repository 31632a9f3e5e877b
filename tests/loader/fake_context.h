// A scripted OpenGL context for driving the loader through gl_load_user: it answers the three
// queries the loader itself makes, hands out a distinct token for every other name, and records
// every name it was asked for.
#pragma once

#include <glload/gl_introspect.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace gridlet::test {

struct FakeContext {
    // What glGetString(GL_VERSION) answers; nullopt answers null.
    std::optional<std::string> version = "3.3 Fake";
    // What glGetString(GL_EXTENSIONS) answers; nullopt answers null.
    std::optional<std::string> extension_string = "";
    // The names glGetStringi answers by index; nullopt entries answer null.
    std::vector<std::optional<std::string>> extension_list;
    // Overrides the count glGetIntegerv(GL_NUM_EXTENSIONS) reports (default: the list's size).
    std::optional<GLint> reported_count;
    // Leaves the count unwritten, as a context that does not know the query would.
    bool count_unwritten = false;
    // Names the query answers null for.
    std::vector<std::string> unresolved;
    // Answers null when "glGetString" is asked for again after the bootstrap.
    bool get_string_once = false;
    // Tokens differ between contexts and between calls, so a test can tell whose answer, and
    // which of several answers for one name, a slot holds.
    uintptr_t generation = 1;

    // Every name asked for, in order, and what was answered.
    std::vector<std::string> queried;
    std::vector<GlProc> answers;

    // The query to hand to gl_load_user, with this context as the user pointer.
    static GlProc query(const char *name, void *user);
    // The last answer given for name, or null when it was never asked for.
    GlProc last_answer(const std::string &name) const;
    // Every answer given for name, in order.
    std::vector<GlProc> answers_for(const std::string &name) const;
};

// Resets every flag and slot to the state at program start.
void reset_loader_state();

// The two glGetString functions the fake hands out: first to the bootstrap, then to group 1.0.
GlProc fake_get_string_first();
GlProc fake_get_string_again();

// The index of a command in gl_command_names, or -1.
int command_index(const std::string &name);

// The names a load queries for the given groups, in load order, after the bootstrap's one.
std::vector<std::string> names_of_groups(const std::vector<const GlGroup *> &groups);

// The group named "1.0", "GL_KHR_debug", ...
const GlGroup &group_named(const std::string &name);

} // namespace gridlet::test
