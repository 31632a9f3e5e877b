/*
 * Answers name queries on behalf of a scripted context and records each name beside its answer. A
 * query makes its context current; the GL functions handed out take no context argument, so they
 * read whichever context was queried last, and that context must still exist when they run. The
 * helpers below work on the loader's global tables: they clear flags and slots between tests and
 * derive the expected name sequences from gl_groups.
 */
#include "fake_context.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace gridlet::test {
namespace {

// The context whose query ran last; its GL functions answer for it.
FakeContext *current = nullptr;

const GLubyte *as_gl_text(const std::optional<std::string> &text) {
    return text ? reinterpret_cast<const GLubyte *>(text->c_str()) : nullptr;
}

const GLubyte *GLLOAD_APIENTRY get_string(GLenum name) {
    switch (name) {
    case GL_VERSION:
        return as_gl_text(current->version);
    case GL_EXTENSIONS:
        return as_gl_text(current->extension_string);
    default:
        return nullptr;
    }
}

// A second glGetString with the same behaviour, so the slot shows which answer it holds.
const GLubyte *GLLOAD_APIENTRY get_string_again(GLenum name) {
    return get_string(name);
}

const GLubyte *GLLOAD_APIENTRY get_string_i(GLenum name, GLuint index) {
    // A reported_count above the list's size makes the loader ask for indexes past the end; those
    // answer null, like a nullopt entry.
    if (name != GL_EXTENSIONS || index >= current->extension_list.size())
        return nullptr;
    return as_gl_text(current->extension_list[index]);
}

void GLLOAD_APIENTRY get_integer_v(GLenum name, GLint *data) {
    if (name != GL_NUM_EXTENSIONS || current->count_unwritten)
        return;
    *data = current->reported_count.value_or(static_cast<GLint>(current->extension_list.size()));
}

} // namespace

GlProc FakeContext::query(const char *name, void *user) {
    auto *self = static_cast<FakeContext *>(user);
    current = self;
    const std::string wanted = name;
    // Rejects an unknown name before anything is recorded, so queried and answers keep the same
    // length and matching indexes.
    if (command_index(wanted) < 0)
        throw std::logic_error("asked for a name that is no command: " + wanted);
    // Must be worked out before the push_back below, or no request would count as the first one.
    const bool first =
        std::find(self->queried.begin(), self->queried.end(), wanted) == self->queried.end();
    GlProc answer = nullptr;
    if (std::find(self->unresolved.begin(), self->unresolved.end(), wanted) !=
        self->unresolved.end()) {
        answer = nullptr;
    } else if (wanted == "glGetString") {
        if (first || !self->get_string_once)
            answer = first ? fake_get_string_first() : fake_get_string_again();
    } else if (wanted == "glGetStringi") {
        answer = reinterpret_cast<GlProc>(get_string_i);
    } else if (wanted == "glGetIntegerv") {
        answer = reinterpret_cast<GlProc>(get_integer_v);
    } else {
        // Never called: a value unique to this context and this call.
        const uintptr_t call = self->queried.size() + 1;
        // The third query of a context with generation 7 gets 7 << 20 | 3 << 4 = 0x700030. Call
        // numbers start at 1, so a token is not null, and they stay clear of the generation bits
        // up to call 65535.
        answer = reinterpret_cast<GlProc>(self->generation << 20 | call << 4);
    }
    self->queried.push_back(wanted);
    self->answers.push_back(answer);
    return answer;
}

GlProc FakeContext::last_answer(const std::string &name) const {
    // The test reads i before decrementing it, so the body sees size - 1 down to 0 and an empty
    // record skips the loop.
    for (size_t i = queried.size(); i-- > 0;)
        if (queried[i] == name)
            return answers[i];
    return nullptr;
}

std::vector<GlProc> FakeContext::answers_for(const std::string &name) const {
    std::vector<GlProc> found;
    for (size_t i = 0; i < queried.size(); ++i)
        if (queried[i] == name)
            found.push_back(answers[i]);
    return found;
}

GlProc fake_get_string_first() {
    return reinterpret_cast<GlProc>(get_string);
}
GlProc fake_get_string_again() {
    return reinterpret_cast<GlProc>(get_string_again);
}

void reset_loader_state() {
    for (const GlGroup &group : gl_groups)
        *group.flag = 0;
    // Each group loader stores whatever the query answers, so a null query clears its slots.
    const GlUserProcQuery nothing = [](const char *, void *) -> GlProc { return nullptr; };
    for (const GlGroup &group : gl_groups) {
        *group.flag = 1;
        group.load(nothing, nullptr);
        *group.flag = 0;
    }
    gl_slot_glGetString = nullptr;
}

int command_index(const std::string &name) {
    const auto *begin = gl_command_names;
    const auto *end = gl_command_names + GLLOAD_COMMAND_COUNT;
    // The binary search needs gl_command_names sorted in strcmp order. It stops at the first entry
    // not below name, which for an unknown name is its successor or the end, hence the equality
    // check afterwards.
    const auto *at =
        std::lower_bound(begin, end, name, [](const char *entry, const std::string &n) {
            return std::strcmp(entry, n.c_str()) < 0;
        });
    return at != end && name == *at ? static_cast<int>(at - begin) : -1;
}

std::vector<std::string> names_of_groups(const std::vector<const GlGroup *> &groups) {
    // A command that belongs to two of the groups appears twice, just as a load asks for it once
    // per group.
    std::vector<std::string> names;
    for (const GlGroup *group : groups)
        for (int i = 0; i < group->size; ++i)
            names.emplace_back(gl_command_names[group->commands[i]]);
    return names;
}

const GlGroup &group_named(const std::string &name) {
    for (const GlGroup &group : gl_groups)
        if (name == group.name)
            return group;
    throw std::logic_error("no group " + name);
}

} // namespace gridlet::test
