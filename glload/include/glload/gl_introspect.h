/*
 * glload's command table, for tools and tests: the groups of the selection in load order with
 * their commands, every command's name, and the current value of any slot by the command's
 * index. A program that only loads does not need it, and does not link it.
 *
 * The count block is written by generator/gen_glload.py with the rest of the selection.
 */
#ifndef GLLOAD_GL_INTROSPECT_H
#define GLLOAD_GL_INTROSPECT_H

#include <glload/gl_loader.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef struct GlGroup {
    /* "1.0" ... "4.6", or the extension's name "GL_..." */
    const char *name;
    /* the version of a version group; 0, 0 for an extension */
    int major, minor;
    /* the flag that gates the group, and its loader */
    int *flag;
    void (*load)(GlUserProcQuery query, void *user);
    /* the number of commands, and their indices into gl_command_names in load order */
    int size;
    const uint16_t *commands;
} GlGroup;

/* clang-format off */
/* BEGIN GENERATED counts */
#define GL_LOADER_GROUP_COUNT 15
#define GL_LOADER_COMMAND_COUNT 756
/* END GENERATED counts */
/* clang-format on */

/* The groups in the order a load runs them, and every command's name in byte order. */
GLLOAD_API extern const GlGroup gl_groups[GL_LOADER_GROUP_COUNT];
GLLOAD_API extern const char *const gl_command_names[GL_LOADER_COMMAND_COUNT];

/* The current value of a command's slot; null for an index out of range. */
GLLOAD_API GlProc gl_slot_value(int command);

#ifdef __cplusplus
}
#endif

#endif /* GLLOAD_GL_INTROSPECT_H */
