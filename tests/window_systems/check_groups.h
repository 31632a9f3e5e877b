// A window-system load checked against what the library reports of itself: a flag for every
// version group the reported version reaches, one for every extension the library lists; every
// slot of a loaded group holds the query's answer, every other slot is null. The selection's
// command table (glx_groups, egl_groups, ...) is handed in, so that one check serves every API.
#pragma once

#include "driver_report.h"

#include <glload/gl_introspect.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace gridlet::test {

struct CommandTable {
    const GlGroup *groups;
    int group_count;
    const char *const *names;
    int command_count;
    GlProc (*slot_value)(int command);
};

// How many of the selection's extensions the load found, and how many it has.
struct Found {
    int extensions = 0;
    int of = 0;
};

// A load that read nothing leaves every flag 0 and no slot filled; so does a first load whose
// every flag is 0.
inline Found expect_load_agrees(const CommandTable &table, const DriverReport &report,
                                AnyProc (*query)(const char *name)) {
    Found found;
    std::set<std::string> loaded;
    for (int g = 0; g < table.group_count; ++g) {
        const GlGroup &group = table.groups[g];
        bool expected = false;
        if (group.major != 0) {
            expected = report.major > group.major ||
                       (report.major == group.major && report.minor >= group.minor);
        } else {
            expected = report.ok && report.extensions.count(group.name) > 0;
            found.extensions += *group.flag;
            ++found.of;
        }
        EXPECT_EQ(*group.flag, expected ? 1 : 0) << "flag of " << group.name;
        if (*group.flag)
            for (int i = 0; i < group.size; ++i)
                loaded.insert(table.names[group.commands[i]]);
    }
    int filled = 0;
    for (int i = 0; i < table.command_count; ++i) {
        const char *name = table.names[i];
        const GlProc slot = table.slot_value(i);
        if (loaded.count(name)) {
            EXPECT_EQ(reinterpret_cast<AnyProc>(slot), query(name)) << name;
            filled += slot != nullptr;
        } else {
            EXPECT_EQ(slot, nullptr) << name << " belongs to no loaded group";
        }
    }
    EXPECT_EQ(filled > 0, !loaded.empty()) << "no slot of a loaded group is filled";
    return found;
}

} // namespace gridlet::test
