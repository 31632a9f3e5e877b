/* Generated from gl.xml by gen_glload.py --api gl --version 3.3 --profile compatibility --extensions GL_ARB_multisample,GL_ARB_robustness,GL_KHR_debug --add GL_ARB_multisample:glSampleCoverage --add GL_ARB_robustness:glReadnPixels; do not edit. */
/* clang-format off */
/*
 * Selection: OpenGL 3.3 compatibility profile with GL_ARB_multisample, GL_ARB_robustness, GL_KHR_debug,
 *   from templates/gl_introspect.h.in.
 * Registry: gl.xml with SHA-256 8a94d21200a2ebc8aae39db0fd445c8ecfff4a424d8fb8cddf37ce770f81defc.
 * glload is under the zlib licence (LICENSE). Declarations and values derived from gl.xml: Copyright 2013-2020 The Khronos Group Inc. SPDX-License-Identifier: Apache-2.0.
 */
/*
 * glload's command table, for tools and tests: the groups of the selection in load order with
 * their commands, every command's name, and the current value of any slot by the command's
 * index. A program that only loads does not need it, and does not link it.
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
    void (GLLOAD_CALL *load)(GlUserProcQuery query, void *user);
    /* the number of commands, and their indices into gl_command_names in load order */
    int size;
    const uint16_t *commands;
} GlGroup;

#define GLLOAD_GROUP_COUNT 15
#define GLLOAD_COMMAND_COUNT 756

/* Their names in glload 0.1, inside the registry's GL_, kept for code written against it. */
#define GL_LOADER_GROUP_COUNT GLLOAD_GROUP_COUNT
#define GL_LOADER_COMMAND_COUNT GLLOAD_COMMAND_COUNT

/* The groups in the order a load runs them, and every command's name in byte order. */
GLLOAD_API extern const GlGroup gl_groups[GLLOAD_GROUP_COUNT];
GLLOAD_API extern const char *const gl_command_names[GLLOAD_COMMAND_COUNT];

/* The current value of a command's slot; null for an index out of range. */
GLLOAD_API GlProc GLLOAD_CALL gl_slot_value(int command);

/* The same of a table's member, and the flag of a group in a table; null, 0 out of range. */
GLLOAD_API GlProc GLLOAD_CALL gl_context_slot_value(const GlContext *context, int command);
GLLOAD_API int GLLOAD_CALL gl_context_flag(const GlContext *context, int group);

#ifdef __cplusplus
}
#endif

#endif /* GLLOAD_GL_INTROSPECT_H */
