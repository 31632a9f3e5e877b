/* Generated from gl.xml by gen_glload.py --api gl --version 3.3 --profile compatibility --extensions GL_ARB_multisample,GL_ARB_robustness,GL_KHR_debug --add GL_ARB_multisample:glSampleCoverage --add GL_ARB_robustness:glReadnPixels; do not edit. */
/* clang-format off */
/*
 * Selection: OpenGL 3.3 compatibility profile with GL_ARB_multisample, GL_ARB_robustness, GL_KHR_debug,
 *   from templates/gl_loader.h.in.
 * Registry: gl.xml with SHA-256 8a94d21200a2ebc8aae39db0fd445c8ecfff4a424d8fb8cddf37ce770f81defc.
 * glload is under the zlib licence (LICENSE). Declarations and values derived from gl.xml: Copyright 2013-2020 The Khronos Group Inc. SPDX-License-Identifier: Apache-2.0.
 */
/*
 * glload: the OpenGL entry points of the current context, in typed slots.
 *
 *     glfwMakeContextCurrent(window);
 *     int version = gl_load(glfwGetProcAddress);     major * 10000 + minor, 0 on failure
 *     if (gl_has_3_0)
 *         gl_slot_glGenVertexArrays(1, &vao);        each slot has its command's own type
 *
 * gl_load(query) reads the context's version, sets the feature flag gl_has_M_m of every version
 * of this header's selection that the context reaches, detects the selection's extensions
 * (gl_has_ plus the name without GL_) and fills the slots gl_slot_glX of every command group the
 * context offers, through the procedure-address query it is given (glfwGetProcAddress,
 * eglGetProcAddress, ...). For OpenGL ES, gl_has_3_2 means ES 3.2. <glload/gl.h> adds the usual
 * names (glClear for gl_slot_glClear); <glload/gl_introspect.h> lists the groups and commands.
 *
 * Names: glload's macros begin with GLLOAD_, its functions and variables with gl_, its types
 * with Gl (GLLOAD_API, gl_load, gl_slot_glClear, GlProcQuery). GL_, GL and gl followed by a
 * capital stay the registry's (GL_COLOR_BUFFER_BIT, GLenum, glClear).
 *
 * The header is self-contained and usable from C99 and C++: below the interface it defines the
 * GL types and enum values of its selection, in place of the system GL headers.
 */
#ifndef GLLOAD_GL_LOADER_H
#define GLLOAD_GL_LOADER_H

#include <stddef.h>
#include <stdint.h>

/*
 * The library's interface: exported from a shared build, where everything else stays hidden. A
 * static build is hidden throughout, so that its code reaches the slots directly rather than
 * through the global offset table; the symbols still link as usual.
 */
#ifndef GLLOAD_API
#if defined(_WIN32) && defined(GLLOAD_SHARED) && defined(GLLOAD_BUILDING)
#define GLLOAD_API __declspec(dllexport)
#elif defined(_WIN32) && defined(GLLOAD_SHARED)
#define GLLOAD_API __declspec(dllimport)
#elif defined(__GNUC__) && defined(GLLOAD_SHARED)
#define GLLOAD_API __attribute__((visibility("default")))
#else
#define GLLOAD_API
#endif
#endif

/*
 * The calling convention of glload's functions and of the queries they call: C's, spelled out on
 * Windows, so that a program compiled with another default (cl /Gz, gcc -mrtd) calls them as the
 * library was built. A query of one's own is defined with it: GlProc GLLOAD_CALL query(...).
 * The OpenGL entry points in the slots have theirs, GLLOAD_APIENTRY.
 */
#ifdef _WIN32
#define GLLOAD_CALL __cdecl
#else
#define GLLOAD_CALL
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Loading ------------------------------------------------------------------------------- */

/* The query types, which <glload/vk_loader.h> defines alike: either may come first. */
#ifndef GLLOAD_QUERY_TYPES
#define GLLOAD_QUERY_TYPES 1
/* Any entry point, as a query returns it; cast to the command's own type before calling. */
typedef void (GLLOAD_CALL *GlProc)(void);

/* Returns the address of the named command in the current context, or null. */
typedef GlProc (GLLOAD_CALL *GlProcQuery)(const char *name);

/* The same with an opaque pointer handed through from gl_load_user. */
typedef GlProc (GLLOAD_CALL *GlUserProcQuery)(const char *name, void *user);
#endif

/*
 * Loads the current context through query. Returns the packed version, major * 10000 + minor,
 * or 0 when no version could be read or extension detection failed (the version groups are
 * loaded in the second case all the same). A version text that reads as 0.0 also gives 0.
 */
GLLOAD_API int GLLOAD_CALL gl_load(GlProcQuery query);
GLLOAD_API int GLLOAD_CALL gl_load_user(GlUserProcQuery query, void *user);

/*
 * A table of one context's own: its flags and entry points, as gl_load sets the globals, defined
 * below. gl_load_context clears the table, then loads the current context into it as gl_load
 * loads the globals, and returns what gl_load would; the globals stay as they were. Loads into
 * different tables may run on different threads at once, each with its own context current.
 */
typedef struct GlContext GlContext;
GLLOAD_API int GLLOAD_CALL gl_load_context(GlContext *context, GlProcQuery query);
GLLOAD_API int GLLOAD_CALL gl_load_context_user(GlContext *context, GlUserProcQuery query,
                                                void *user);

/*
 * The table current on the calling thread, null until that thread makes one current: each
 * thread has its own. A loader generated with --current-context (glload_add_loader's
 * CURRENT_CONTEXT) has GLLOAD_CURRENT_CONTEXT 1: its <glload/gl.h> makes the usual names, the
 * commands' and the flags' (glClear, gl_has_3_3), stand for the current table's members.
 */
GLLOAD_API void GLLOAD_CALL gl_make_context_current(GlContext *context);
GLLOAD_API GlContext *GLLOAD_CALL gl_current_context(void);
#define GLLOAD_CURRENT_CONTEXT 0

/*
 * 1 for a loader generated with --on-demand (ON_DEMAND): a load reads the version and the
 * extensions, sets the flags and keeps the query, and resolves no other command. Every slot of
 * the globals or of the table loaded then holds a stub of its command's own: its first call
 * resolves the command through the kept query, stores the answer where the call went (the table
 * current on the calling thread, or the globals where none is) and calls it. if (glFoo) is then
 * true for every command after a load, offered or not: the flags say what the context offers. A
 * stub whose query has no address calls what it got, null, as a call through a null slot does;
 * a checked loader reports it instead, and reports a command of a group the context lacks before
 * its stub runs. A loader with the kept query keeps it until the next load.
 */
#define GLLOAD_ON_DEMAND 0

/*
 * The steps of a load, for callers that drive them themselves. gl_detect_version() reads
 * GL_VERSION through gl_slot_glGetString, sets the feature flags and returns the packed version
 * (0, flags untouched, when the text is null). gl_detect_extensions() returns 1 after writing
 * every extension flag, 0 without writing any; it uses only what a load has already resolved.
 */
GLLOAD_API int GLLOAD_CALL gl_detect_version(void);
GLLOAD_API int GLLOAD_CALL gl_detect_extensions(int packed_version);

#ifdef _WIN32
/*
 * The query for WGL contexts: gl_load(gl_wgl_get_proc_address) with the context current.
 * It asks wglGetProcAddress, which knows only what lies beyond OpenGL 1.1 and which some drivers
 * answer with 1, 2, 3 or -1 for a name they lack; where it gives no address, it takes what
 * opengl32.dll exports (the OpenGL 1.1 entry points), or null. opengl32.dll is loaded on the
 * first call and stays loaded.
 * WGL addresses belong to the context's driver and pixel format, and the slots are
 * process-wide: load again after making current a context of another kind.
 */
GLLOAD_API GlProc GLLOAD_CALL gl_wgl_get_proc_address(const char *name);
#endif

/* ---- Flags --------------------------------------------------------------------------------- */

/*
 * Feature flags, then extension flags: each is 0 or 1, 0 until a load sets it, and gates one
 * command group. A group loader does nothing while its flag is 0; otherwise it queries each of
 * its names in order and stores every answer, null included. A slot is null until a load stores
 * into it and is never cleared by the loader.
 */
GLLOAD_API extern int gl_has_1_0;
GLLOAD_API extern int gl_has_1_1;
GLLOAD_API extern int gl_has_1_2;
GLLOAD_API extern int gl_has_1_3;
GLLOAD_API extern int gl_has_1_4;
GLLOAD_API extern int gl_has_1_5;
GLLOAD_API extern int gl_has_2_0;
GLLOAD_API extern int gl_has_2_1;
GLLOAD_API extern int gl_has_3_0;
GLLOAD_API extern int gl_has_3_1;
GLLOAD_API extern int gl_has_3_2;
GLLOAD_API extern int gl_has_3_3;
GLLOAD_API extern int gl_has_ARB_multisample;
GLLOAD_API extern int gl_has_ARB_robustness;
GLLOAD_API extern int gl_has_KHR_debug;

/* ---- Checked loaders ------------------------------------------------------------------------ */

/*
 * 1 for a loader generated with --checked (glload_add_loader's CHECKED), else 0. In a checked
 * loader, a call through a command's name where <glload/gl.h> is included checks the slot, and
 * one through a null slot ends in gl_not_loaded(): it writes one line on standard error, saying
 * what the command comes with and what the current context's version text is, and aborts.
 */
#define GLLOAD_CHECKED 0

#if GLLOAD_CHECKED
#if defined(__GNUC__)
#define GLLOAD_NORETURN __attribute__((noreturn))
#elif defined(_MSC_VER)
#define GLLOAD_NORETURN __declspec(noreturn)
#else
#define GLLOAD_NORETURN
#endif
/* command: the command's index in the table of <glload/gl_introspect.h>. */
GLLOAD_API GLLOAD_NORETURN void GLLOAD_CALL gl_not_loaded(int command);
#endif

#ifdef __cplusplus
}
#endif

/*
 * A system GL header declares the same names differently; one message says which it was. One
 * included after this header adds nothing, and GLFW's header then includes none.
 */
#if defined(__gl_h_)
#error "glload/gl_loader.h must come before GL/gl.h or replace it (GLFW: define GLFW_INCLUDE_NONE)"
#elif defined(__gl_glcorearb_h_)
#error "glload/gl_loader.h must come before GL/glcorearb.h or replace it (GLFW: define GLFW_INCLUDE_NONE)"
#elif defined(__gl_glext_h_)
#error "glload/gl_loader.h must come before GL/glext.h or replace it"
#elif defined(__gles2_gl32_h_)
#error "glload/gl_loader.h must come before GLES3/gl32.h or replace it"
#elif defined(__gles2_gl31_h_)
#error "glload/gl_loader.h must come before GLES3/gl31.h or replace it"
#elif defined(__gles2_gl3_h_)
#error "glload/gl_loader.h must come before GLES3/gl3.h or replace it"
#elif defined(__gles2_gl2_h_)
#error "glload/gl_loader.h must come before GLES2/gl2.h or replace it"
#elif defined(__gles2_gl2ext_h_)
#error "glload/gl_loader.h must come before GLES2/gl2ext.h or replace it"
#elif defined(__gles1_gl_h_)
#error "glload/gl_loader.h must come before GLES/gl.h or replace it"
#elif defined(__gles1_glext_h_)
#error "glload/gl_loader.h must come before GLES/glext.h or replace it"
#else

/* The system GL headers' include guards: one included later adds nothing that could conflict. */
#define __gl_h_
#define __gl_glext_h_ 1
#define __gl_glcorearb_h_ 1
#define __gles1_gl_h_ 1
#define __gles1_glext_h_ 1
#define __gles2_gl2_h_ 1
#define __gles2_gl2ext_h_ 1
#define __gles2_gl3_h_ 1
#define __gles2_gl31_h_ 1
#define __gles2_gl32_h_ 1

/* The calling convention of OpenGL entry points: the slots' and GL's own callbacks'. */
#if defined(_WIN32) && !defined(_WIN64)
#define GLLOAD_APIENTRY __stdcall
#else
#define GLLOAD_APIENTRY
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* ---- GL types ------------------------------------------------------------------------------ */

typedef unsigned int GLenum;
typedef unsigned char GLboolean;
typedef unsigned int GLbitfield;
typedef void GLvoid;
typedef int8_t GLbyte;
typedef uint8_t GLubyte;
typedef int16_t GLshort;
typedef uint16_t GLushort;
typedef int GLint;
typedef unsigned int GLuint;
typedef int GLsizei;
typedef float GLfloat;
typedef float GLclampf;
typedef double GLdouble;
typedef double GLclampd;
typedef char GLchar;
typedef uint16_t GLhalf;
typedef intptr_t GLintptr;
typedef ptrdiff_t GLsizeiptr;
typedef int64_t GLint64;
typedef uint64_t GLuint64;
typedef struct __GLsync *GLsync;
typedef void (GLLOAD_APIENTRY *GLDEBUGPROC)(GLenum source,GLenum type,GLuint id,GLenum severity,GLsizei length,const GLchar *message,const void *userParam);

/* ---- The selection's versions and extensions, each defined as 1 as the system headers do ---- */

#define GL_VERSION_1_0 1
#define GL_VERSION_1_1 1
#define GL_VERSION_1_2 1
#define GL_VERSION_1_3 1
#define GL_VERSION_1_4 1
#define GL_VERSION_1_5 1
#define GL_VERSION_2_0 1
#define GL_VERSION_2_1 1
#define GL_VERSION_3_0 1
#define GL_VERSION_3_1 1
#define GL_VERSION_3_2 1
#define GL_VERSION_3_3 1
#define GL_ARB_multisample 1
#define GL_ARB_robustness 1
#define GL_KHR_debug 1

/* ---- GL enum values of the selection's versions and extensions ------------------------------ */

#define GL_DEPTH_BUFFER_BIT 0x00000100
#define GL_STENCIL_BUFFER_BIT 0x00000400
#define GL_COLOR_BUFFER_BIT 0x00004000
#define GL_FALSE 0
#define GL_TRUE 1
#define GL_POINTS 0x0000
#define GL_LINES 0x0001
#define GL_LINE_LOOP 0x0002
#define GL_LINE_STRIP 0x0003
#define GL_TRIANGLES 0x0004
#define GL_TRIANGLE_STRIP 0x0005
#define GL_TRIANGLE_FAN 0x0006
#define GL_QUADS 0x0007
#define GL_NEVER 0x0200
#define GL_LESS 0x0201
#define GL_EQUAL 0x0202
#define GL_LEQUAL 0x0203
#define GL_GREATER 0x0204
#define GL_NOTEQUAL 0x0205
#define GL_GEQUAL 0x0206
#define GL_ALWAYS 0x0207
#define GL_ZERO 0
#define GL_ONE 1
#define GL_SRC_COLOR 0x0300
#define GL_ONE_MINUS_SRC_COLOR 0x0301
#define GL_SRC_ALPHA 0x0302
#define GL_ONE_MINUS_SRC_ALPHA 0x0303
#define GL_DST_ALPHA 0x0304
#define GL_ONE_MINUS_DST_ALPHA 0x0305
#define GL_DST_COLOR 0x0306
#define GL_ONE_MINUS_DST_COLOR 0x0307
#define GL_SRC_ALPHA_SATURATE 0x0308
#define GL_NONE 0
#define GL_FRONT_LEFT 0x0400
#define GL_FRONT_RIGHT 0x0401
#define GL_BACK_LEFT 0x0402
#define GL_BACK_RIGHT 0x0403
#define GL_FRONT 0x0404
#define GL_BACK 0x0405
#define GL_LEFT 0x0406
#define GL_RIGHT 0x0407
#define GL_FRONT_AND_BACK 0x0408
#define GL_NO_ERROR 0
#define GL_INVALID_ENUM 0x0500
#define GL_INVALID_VALUE 0x0501
#define GL_INVALID_OPERATION 0x0502
#define GL_OUT_OF_MEMORY 0x0505
#define GL_CW 0x0900
#define GL_CCW 0x0901
#define GL_POINT_SIZE 0x0B11
#define GL_POINT_SIZE_RANGE 0x0B12
#define GL_POINT_SIZE_GRANULARITY 0x0B13
#define GL_LINE_SMOOTH 0x0B20
#define GL_LINE_WIDTH 0x0B21
#define GL_LINE_WIDTH_RANGE 0x0B22
#define GL_LINE_WIDTH_GRANULARITY 0x0B23
#define GL_POLYGON_MODE 0x0B40
#define GL_POLYGON_SMOOTH 0x0B41
#define GL_CULL_FACE 0x0B44
#define GL_CULL_FACE_MODE 0x0B45
#define GL_FRONT_FACE 0x0B46
#define GL_DEPTH_RANGE 0x0B70
#define GL_DEPTH_TEST 0x0B71
#define GL_DEPTH_WRITEMASK 0x0B72
#define GL_DEPTH_CLEAR_VALUE 0x0B73
#define GL_DEPTH_FUNC 0x0B74
#define GL_STENCIL_TEST 0x0B90
#define GL_STENCIL_CLEAR_VALUE 0x0B91
#define GL_STENCIL_FUNC 0x0B92
#define GL_STENCIL_VALUE_MASK 0x0B93
#define GL_STENCIL_FAIL 0x0B94
#define GL_STENCIL_PASS_DEPTH_FAIL 0x0B95
#define GL_STENCIL_PASS_DEPTH_PASS 0x0B96
#define GL_STENCIL_REF 0x0B97
#define GL_STENCIL_WRITEMASK 0x0B98
#define GL_VIEWPORT 0x0BA2
#define GL_DITHER 0x0BD0
#define GL_BLEND_DST 0x0BE0
#define GL_BLEND_SRC 0x0BE1
#define GL_BLEND 0x0BE2
#define GL_LOGIC_OP_MODE 0x0BF0
#define GL_DRAW_BUFFER 0x0C01
#define GL_READ_BUFFER 0x0C02
#define GL_SCISSOR_BOX 0x0C10
#define GL_SCISSOR_TEST 0x0C11
#define GL_COLOR_CLEAR_VALUE 0x0C22
#define GL_COLOR_WRITEMASK 0x0C23
#define GL_DOUBLEBUFFER 0x0C32
#define GL_STEREO 0x0C33
#define GL_LINE_SMOOTH_HINT 0x0C52
#define GL_POLYGON_SMOOTH_HINT 0x0C53
#define GL_UNPACK_SWAP_BYTES 0x0CF0
#define GL_UNPACK_LSB_FIRST 0x0CF1
#define GL_UNPACK_ROW_LENGTH 0x0CF2
#define GL_UNPACK_SKIP_ROWS 0x0CF3
#define GL_UNPACK_SKIP_PIXELS 0x0CF4
#define GL_UNPACK_ALIGNMENT 0x0CF5
#define GL_PACK_SWAP_BYTES 0x0D00
#define GL_PACK_LSB_FIRST 0x0D01
#define GL_PACK_ROW_LENGTH 0x0D02
#define GL_PACK_SKIP_ROWS 0x0D03
#define GL_PACK_SKIP_PIXELS 0x0D04
#define GL_PACK_ALIGNMENT 0x0D05
#define GL_MAX_TEXTURE_SIZE 0x0D33
#define GL_MAX_VIEWPORT_DIMS 0x0D3A
#define GL_SUBPIXEL_BITS 0x0D50
#define GL_TEXTURE_1D 0x0DE0
#define GL_TEXTURE_2D 0x0DE1
#define GL_TEXTURE_WIDTH 0x1000
#define GL_TEXTURE_HEIGHT 0x1001
#define GL_TEXTURE_BORDER_COLOR 0x1004
#define GL_DONT_CARE 0x1100
#define GL_FASTEST 0x1101
#define GL_NICEST 0x1102
#define GL_BYTE 0x1400
#define GL_UNSIGNED_BYTE 0x1401
#define GL_SHORT 0x1402
#define GL_UNSIGNED_SHORT 0x1403
#define GL_INT 0x1404
#define GL_UNSIGNED_INT 0x1405
#define GL_FLOAT 0x1406
#define GL_STACK_OVERFLOW 0x0503
#define GL_STACK_UNDERFLOW 0x0504
#define GL_CLEAR 0x1500
#define GL_AND 0x1501
#define GL_AND_REVERSE 0x1502
#define GL_COPY 0x1503
#define GL_AND_INVERTED 0x1504
#define GL_NOOP 0x1505
#define GL_XOR 0x1506
#define GL_OR 0x1507
#define GL_NOR 0x1508
#define GL_EQUIV 0x1509
#define GL_INVERT 0x150A
#define GL_OR_REVERSE 0x150B
#define GL_COPY_INVERTED 0x150C
#define GL_OR_INVERTED 0x150D
#define GL_NAND 0x150E
#define GL_SET 0x150F
#define GL_TEXTURE 0x1702
#define GL_COLOR 0x1800
#define GL_DEPTH 0x1801
#define GL_STENCIL 0x1802
#define GL_STENCIL_INDEX 0x1901
#define GL_DEPTH_COMPONENT 0x1902
#define GL_RED 0x1903
#define GL_GREEN 0x1904
#define GL_BLUE 0x1905
#define GL_ALPHA 0x1906
#define GL_RGB 0x1907
#define GL_RGBA 0x1908
#define GL_POINT 0x1B00
#define GL_LINE 0x1B01
#define GL_FILL 0x1B02
#define GL_KEEP 0x1E00
#define GL_REPLACE 0x1E01
#define GL_INCR 0x1E02
#define GL_DECR 0x1E03
#define GL_VENDOR 0x1F00
#define GL_RENDERER 0x1F01
#define GL_VERSION 0x1F02
#define GL_EXTENSIONS 0x1F03
#define GL_NEAREST 0x2600
#define GL_LINEAR 0x2601
#define GL_NEAREST_MIPMAP_NEAREST 0x2700
#define GL_LINEAR_MIPMAP_NEAREST 0x2701
#define GL_NEAREST_MIPMAP_LINEAR 0x2702
#define GL_LINEAR_MIPMAP_LINEAR 0x2703
#define GL_TEXTURE_MAG_FILTER 0x2800
#define GL_TEXTURE_MIN_FILTER 0x2801
#define GL_TEXTURE_WRAP_S 0x2802
#define GL_TEXTURE_WRAP_T 0x2803
#define GL_REPEAT 0x2901
#define GL_CURRENT_BIT 0x00000001
#define GL_POINT_BIT 0x00000002
#define GL_LINE_BIT 0x00000004
#define GL_POLYGON_BIT 0x00000008
#define GL_POLYGON_STIPPLE_BIT 0x00000010
#define GL_PIXEL_MODE_BIT 0x00000020
#define GL_LIGHTING_BIT 0x00000040
#define GL_FOG_BIT 0x00000080
#define GL_ACCUM_BUFFER_BIT 0x00000200
#define GL_VIEWPORT_BIT 0x00000800
#define GL_TRANSFORM_BIT 0x00001000
#define GL_ENABLE_BIT 0x00002000
#define GL_HINT_BIT 0x00008000
#define GL_EVAL_BIT 0x00010000
#define GL_LIST_BIT 0x00020000
#define GL_TEXTURE_BIT 0x00040000
#define GL_SCISSOR_BIT 0x00080000
#define GL_ALL_ATTRIB_BITS 0xFFFFFFFF
#define GL_QUAD_STRIP 0x0008
#define GL_POLYGON 0x0009
#define GL_ACCUM 0x0100
#define GL_LOAD 0x0101
#define GL_RETURN 0x0102
#define GL_MULT 0x0103
#define GL_ADD 0x0104
#define GL_AUX0 0x0409
#define GL_AUX1 0x040A
#define GL_AUX2 0x040B
#define GL_AUX3 0x040C
#define GL_2D 0x0600
#define GL_3D 0x0601
#define GL_3D_COLOR 0x0602
#define GL_3D_COLOR_TEXTURE 0x0603
#define GL_4D_COLOR_TEXTURE 0x0604
#define GL_PASS_THROUGH_TOKEN 0x0700
#define GL_POINT_TOKEN 0x0701
#define GL_LINE_TOKEN 0x0702
#define GL_POLYGON_TOKEN 0x0703
#define GL_BITMAP_TOKEN 0x0704
#define GL_DRAW_PIXEL_TOKEN 0x0705
#define GL_COPY_PIXEL_TOKEN 0x0706
#define GL_LINE_RESET_TOKEN 0x0707
#define GL_EXP 0x0800
#define GL_EXP2 0x0801
#define GL_COEFF 0x0A00
#define GL_ORDER 0x0A01
#define GL_DOMAIN 0x0A02
#define GL_PIXEL_MAP_I_TO_I 0x0C70
#define GL_PIXEL_MAP_S_TO_S 0x0C71
#define GL_PIXEL_MAP_I_TO_R 0x0C72
#define GL_PIXEL_MAP_I_TO_G 0x0C73
#define GL_PIXEL_MAP_I_TO_B 0x0C74
#define GL_PIXEL_MAP_I_TO_A 0x0C75
#define GL_PIXEL_MAP_R_TO_R 0x0C76
#define GL_PIXEL_MAP_G_TO_G 0x0C77
#define GL_PIXEL_MAP_B_TO_B 0x0C78
#define GL_PIXEL_MAP_A_TO_A 0x0C79
#define GL_CURRENT_COLOR 0x0B00
#define GL_CURRENT_INDEX 0x0B01
#define GL_CURRENT_NORMAL 0x0B02
#define GL_CURRENT_TEXTURE_COORDS 0x0B03
#define GL_CURRENT_RASTER_COLOR 0x0B04
#define GL_CURRENT_RASTER_INDEX 0x0B05
#define GL_CURRENT_RASTER_TEXTURE_COORDS 0x0B06
#define GL_CURRENT_RASTER_POSITION 0x0B07
#define GL_CURRENT_RASTER_POSITION_VALID 0x0B08
#define GL_CURRENT_RASTER_DISTANCE 0x0B09
#define GL_POINT_SMOOTH 0x0B10
#define GL_LINE_STIPPLE 0x0B24
#define GL_LINE_STIPPLE_PATTERN 0x0B25
#define GL_LINE_STIPPLE_REPEAT 0x0B26
#define GL_LIST_MODE 0x0B30
#define GL_MAX_LIST_NESTING 0x0B31
#define GL_LIST_BASE 0x0B32
#define GL_LIST_INDEX 0x0B33
#define GL_POLYGON_STIPPLE 0x0B42
#define GL_EDGE_FLAG 0x0B43
#define GL_LIGHTING 0x0B50
#define GL_LIGHT_MODEL_LOCAL_VIEWER 0x0B51
#define GL_LIGHT_MODEL_TWO_SIDE 0x0B52
#define GL_LIGHT_MODEL_AMBIENT 0x0B53
#define GL_SHADE_MODEL 0x0B54
#define GL_COLOR_MATERIAL_FACE 0x0B55
#define GL_COLOR_MATERIAL_PARAMETER 0x0B56
#define GL_COLOR_MATERIAL 0x0B57
#define GL_FOG 0x0B60
#define GL_FOG_INDEX 0x0B61
#define GL_FOG_DENSITY 0x0B62
#define GL_FOG_START 0x0B63
#define GL_FOG_END 0x0B64
#define GL_FOG_MODE 0x0B65
#define GL_FOG_COLOR 0x0B66
#define GL_ACCUM_CLEAR_VALUE 0x0B80
#define GL_MATRIX_MODE 0x0BA0
#define GL_NORMALIZE 0x0BA1
#define GL_MODELVIEW_STACK_DEPTH 0x0BA3
#define GL_PROJECTION_STACK_DEPTH 0x0BA4
#define GL_TEXTURE_STACK_DEPTH 0x0BA5
#define GL_MODELVIEW_MATRIX 0x0BA6
#define GL_PROJECTION_MATRIX 0x0BA7
#define GL_TEXTURE_MATRIX 0x0BA8
#define GL_ATTRIB_STACK_DEPTH 0x0BB0
#define GL_ALPHA_TEST 0x0BC0
#define GL_ALPHA_TEST_FUNC 0x0BC1
#define GL_ALPHA_TEST_REF 0x0BC2
#define GL_LOGIC_OP 0x0BF1
#define GL_AUX_BUFFERS 0x0C00
#define GL_INDEX_CLEAR_VALUE 0x0C20
#define GL_INDEX_WRITEMASK 0x0C21
#define GL_INDEX_MODE 0x0C30
#define GL_RGBA_MODE 0x0C31
#define GL_RENDER_MODE 0x0C40
#define GL_PERSPECTIVE_CORRECTION_HINT 0x0C50
#define GL_POINT_SMOOTH_HINT 0x0C51
#define GL_FOG_HINT 0x0C54
#define GL_TEXTURE_GEN_S 0x0C60
#define GL_TEXTURE_GEN_T 0x0C61
#define GL_TEXTURE_GEN_R 0x0C62
#define GL_TEXTURE_GEN_Q 0x0C63
#define GL_PIXEL_MAP_I_TO_I_SIZE 0x0CB0
#define GL_PIXEL_MAP_S_TO_S_SIZE 0x0CB1
#define GL_PIXEL_MAP_I_TO_R_SIZE 0x0CB2
#define GL_PIXEL_MAP_I_TO_G_SIZE 0x0CB3
#define GL_PIXEL_MAP_I_TO_B_SIZE 0x0CB4
#define GL_PIXEL_MAP_I_TO_A_SIZE 0x0CB5
#define GL_PIXEL_MAP_R_TO_R_SIZE 0x0CB6
#define GL_PIXEL_MAP_G_TO_G_SIZE 0x0CB7
#define GL_PIXEL_MAP_B_TO_B_SIZE 0x0CB8
#define GL_PIXEL_MAP_A_TO_A_SIZE 0x0CB9
#define GL_MAP_COLOR 0x0D10
#define GL_MAP_STENCIL 0x0D11
#define GL_INDEX_SHIFT 0x0D12
#define GL_INDEX_OFFSET 0x0D13
#define GL_RED_SCALE 0x0D14
#define GL_RED_BIAS 0x0D15
#define GL_ZOOM_X 0x0D16
#define GL_ZOOM_Y 0x0D17
#define GL_GREEN_SCALE 0x0D18
#define GL_GREEN_BIAS 0x0D19
#define GL_BLUE_SCALE 0x0D1A
#define GL_BLUE_BIAS 0x0D1B
#define GL_ALPHA_SCALE 0x0D1C
#define GL_ALPHA_BIAS 0x0D1D
#define GL_DEPTH_SCALE 0x0D1E
#define GL_DEPTH_BIAS 0x0D1F
#define GL_MAX_EVAL_ORDER 0x0D30
#define GL_MAX_LIGHTS 0x0D31
#define GL_MAX_CLIP_PLANES 0x0D32
#define GL_MAX_PIXEL_MAP_TABLE 0x0D34
#define GL_MAX_ATTRIB_STACK_DEPTH 0x0D35
#define GL_MAX_MODELVIEW_STACK_DEPTH 0x0D36
#define GL_MAX_NAME_STACK_DEPTH 0x0D37
#define GL_MAX_PROJECTION_STACK_DEPTH 0x0D38
#define GL_MAX_TEXTURE_STACK_DEPTH 0x0D39
#define GL_INDEX_BITS 0x0D51
#define GL_RED_BITS 0x0D52
#define GL_GREEN_BITS 0x0D53
#define GL_BLUE_BITS 0x0D54
#define GL_ALPHA_BITS 0x0D55
#define GL_DEPTH_BITS 0x0D56
#define GL_STENCIL_BITS 0x0D57
#define GL_ACCUM_RED_BITS 0x0D58
#define GL_ACCUM_GREEN_BITS 0x0D59
#define GL_ACCUM_BLUE_BITS 0x0D5A
#define GL_ACCUM_ALPHA_BITS 0x0D5B
#define GL_NAME_STACK_DEPTH 0x0D70
#define GL_AUTO_NORMAL 0x0D80
#define GL_MAP1_COLOR_4 0x0D90
#define GL_MAP1_INDEX 0x0D91
#define GL_MAP1_NORMAL 0x0D92
#define GL_MAP1_TEXTURE_COORD_1 0x0D93
#define GL_MAP1_TEXTURE_COORD_2 0x0D94
#define GL_MAP1_TEXTURE_COORD_3 0x0D95
#define GL_MAP1_TEXTURE_COORD_4 0x0D96
#define GL_MAP1_VERTEX_3 0x0D97
#define GL_MAP1_VERTEX_4 0x0D98
#define GL_MAP2_COLOR_4 0x0DB0
#define GL_MAP2_INDEX 0x0DB1
#define GL_MAP2_NORMAL 0x0DB2
#define GL_MAP2_TEXTURE_COORD_1 0x0DB3
#define GL_MAP2_TEXTURE_COORD_2 0x0DB4
#define GL_MAP2_TEXTURE_COORD_3 0x0DB5
#define GL_MAP2_TEXTURE_COORD_4 0x0DB6
#define GL_MAP2_VERTEX_3 0x0DB7
#define GL_MAP2_VERTEX_4 0x0DB8
#define GL_MAP1_GRID_DOMAIN 0x0DD0
#define GL_MAP1_GRID_SEGMENTS 0x0DD1
#define GL_MAP2_GRID_DOMAIN 0x0DD2
#define GL_MAP2_GRID_SEGMENTS 0x0DD3
#define GL_TEXTURE_COMPONENTS 0x1003
#define GL_TEXTURE_BORDER 0x1005
#define GL_AMBIENT 0x1200
#define GL_DIFFUSE 0x1201
#define GL_SPECULAR 0x1202
#define GL_POSITION 0x1203
#define GL_SPOT_DIRECTION 0x1204
#define GL_SPOT_EXPONENT 0x1205
#define GL_SPOT_CUTOFF 0x1206
#define GL_CONSTANT_ATTENUATION 0x1207
#define GL_LINEAR_ATTENUATION 0x1208
#define GL_QUADRATIC_ATTENUATION 0x1209
#define GL_COMPILE 0x1300
#define GL_COMPILE_AND_EXECUTE 0x1301
#define GL_2_BYTES 0x1407
#define GL_3_BYTES 0x1408
#define GL_4_BYTES 0x1409
#define GL_EMISSION 0x1600
#define GL_SHININESS 0x1601
#define GL_AMBIENT_AND_DIFFUSE 0x1602
#define GL_COLOR_INDEXES 0x1603
#define GL_MODELVIEW 0x1700
#define GL_PROJECTION 0x1701
#define GL_COLOR_INDEX 0x1900
#define GL_LUMINANCE 0x1909
#define GL_LUMINANCE_ALPHA 0x190A
#define GL_BITMAP 0x1A00
#define GL_RENDER 0x1C00
#define GL_FEEDBACK 0x1C01
#define GL_SELECT 0x1C02
#define GL_FLAT 0x1D00
#define GL_SMOOTH 0x1D01
#define GL_S 0x2000
#define GL_T 0x2001
#define GL_R 0x2002
#define GL_Q 0x2003
#define GL_MODULATE 0x2100
#define GL_DECAL 0x2101
#define GL_TEXTURE_ENV_MODE 0x2200
#define GL_TEXTURE_ENV_COLOR 0x2201
#define GL_TEXTURE_ENV 0x2300
#define GL_EYE_LINEAR 0x2400
#define GL_OBJECT_LINEAR 0x2401
#define GL_SPHERE_MAP 0x2402
#define GL_TEXTURE_GEN_MODE 0x2500
#define GL_OBJECT_PLANE 0x2501
#define GL_EYE_PLANE 0x2502
#define GL_CLAMP 0x2900
#define GL_CLIP_PLANE0 0x3000
#define GL_CLIP_PLANE1 0x3001
#define GL_CLIP_PLANE2 0x3002
#define GL_CLIP_PLANE3 0x3003
#define GL_CLIP_PLANE4 0x3004
#define GL_CLIP_PLANE5 0x3005
#define GL_LIGHT0 0x4000
#define GL_LIGHT1 0x4001
#define GL_LIGHT2 0x4002
#define GL_LIGHT3 0x4003
#define GL_LIGHT4 0x4004
#define GL_LIGHT5 0x4005
#define GL_LIGHT6 0x4006
#define GL_LIGHT7 0x4007
#define GL_COLOR_LOGIC_OP 0x0BF2
#define GL_POLYGON_OFFSET_UNITS 0x2A00
#define GL_POLYGON_OFFSET_POINT 0x2A01
#define GL_POLYGON_OFFSET_LINE 0x2A02
#define GL_POLYGON_OFFSET_FILL 0x8037
#define GL_POLYGON_OFFSET_FACTOR 0x8038
#define GL_TEXTURE_BINDING_1D 0x8068
#define GL_TEXTURE_BINDING_2D 0x8069
#define GL_TEXTURE_INTERNAL_FORMAT 0x1003
#define GL_TEXTURE_RED_SIZE 0x805C
#define GL_TEXTURE_GREEN_SIZE 0x805D
#define GL_TEXTURE_BLUE_SIZE 0x805E
#define GL_TEXTURE_ALPHA_SIZE 0x805F
#define GL_DOUBLE 0x140A
#define GL_PROXY_TEXTURE_1D 0x8063
#define GL_PROXY_TEXTURE_2D 0x8064
#define GL_R3_G3_B2 0x2A10
#define GL_RGB4 0x804F
#define GL_RGB5 0x8050
#define GL_RGB8 0x8051
#define GL_RGB10 0x8052
#define GL_RGB12 0x8053
#define GL_RGB16 0x8054
#define GL_RGBA2 0x8055
#define GL_RGBA4 0x8056
#define GL_RGB5_A1 0x8057
#define GL_RGBA8 0x8058
#define GL_RGB10_A2 0x8059
#define GL_RGBA12 0x805A
#define GL_RGBA16 0x805B
#define GL_CLIENT_PIXEL_STORE_BIT 0x00000001
#define GL_CLIENT_VERTEX_ARRAY_BIT 0x00000002
#define GL_CLIENT_ALL_ATTRIB_BITS 0xFFFFFFFF
#define GL_VERTEX_ARRAY_POINTER 0x808E
#define GL_NORMAL_ARRAY_POINTER 0x808F
#define GL_COLOR_ARRAY_POINTER 0x8090
#define GL_INDEX_ARRAY_POINTER 0x8091
#define GL_TEXTURE_COORD_ARRAY_POINTER 0x8092
#define GL_EDGE_FLAG_ARRAY_POINTER 0x8093
#define GL_FEEDBACK_BUFFER_POINTER 0x0DF0
#define GL_SELECTION_BUFFER_POINTER 0x0DF3
#define GL_CLIENT_ATTRIB_STACK_DEPTH 0x0BB1
#define GL_INDEX_LOGIC_OP 0x0BF1
#define GL_MAX_CLIENT_ATTRIB_STACK_DEPTH 0x0D3B
#define GL_FEEDBACK_BUFFER_SIZE 0x0DF1
#define GL_FEEDBACK_BUFFER_TYPE 0x0DF2
#define GL_SELECTION_BUFFER_SIZE 0x0DF4
#define GL_VERTEX_ARRAY 0x8074
#define GL_NORMAL_ARRAY 0x8075
#define GL_COLOR_ARRAY 0x8076
#define GL_INDEX_ARRAY 0x8077
#define GL_TEXTURE_COORD_ARRAY 0x8078
#define GL_EDGE_FLAG_ARRAY 0x8079
#define GL_VERTEX_ARRAY_SIZE 0x807A
#define GL_VERTEX_ARRAY_TYPE 0x807B
#define GL_VERTEX_ARRAY_STRIDE 0x807C
#define GL_NORMAL_ARRAY_TYPE 0x807E
#define GL_NORMAL_ARRAY_STRIDE 0x807F
#define GL_COLOR_ARRAY_SIZE 0x8081
#define GL_COLOR_ARRAY_TYPE 0x8082
#define GL_COLOR_ARRAY_STRIDE 0x8083
#define GL_INDEX_ARRAY_TYPE 0x8085
#define GL_INDEX_ARRAY_STRIDE 0x8086
#define GL_TEXTURE_COORD_ARRAY_SIZE 0x8088
#define GL_TEXTURE_COORD_ARRAY_TYPE 0x8089
#define GL_TEXTURE_COORD_ARRAY_STRIDE 0x808A
#define GL_EDGE_FLAG_ARRAY_STRIDE 0x808C
#define GL_TEXTURE_LUMINANCE_SIZE 0x8060
#define GL_TEXTURE_INTENSITY_SIZE 0x8061
#define GL_TEXTURE_PRIORITY 0x8066
#define GL_TEXTURE_RESIDENT 0x8067
#define GL_ALPHA4 0x803B
#define GL_ALPHA8 0x803C
#define GL_ALPHA12 0x803D
#define GL_ALPHA16 0x803E
#define GL_LUMINANCE4 0x803F
#define GL_LUMINANCE8 0x8040
#define GL_LUMINANCE12 0x8041
#define GL_LUMINANCE16 0x8042
#define GL_LUMINANCE4_ALPHA4 0x8043
#define GL_LUMINANCE6_ALPHA2 0x8044
#define GL_LUMINANCE8_ALPHA8 0x8045
#define GL_LUMINANCE12_ALPHA4 0x8046
#define GL_LUMINANCE12_ALPHA12 0x8047
#define GL_LUMINANCE16_ALPHA16 0x8048
#define GL_INTENSITY 0x8049
#define GL_INTENSITY4 0x804A
#define GL_INTENSITY8 0x804B
#define GL_INTENSITY12 0x804C
#define GL_INTENSITY16 0x804D
#define GL_V2F 0x2A20
#define GL_V3F 0x2A21
#define GL_C4UB_V2F 0x2A22
#define GL_C4UB_V3F 0x2A23
#define GL_C3F_V3F 0x2A24
#define GL_N3F_V3F 0x2A25
#define GL_C4F_N3F_V3F 0x2A26
#define GL_T2F_V3F 0x2A27
#define GL_T4F_V4F 0x2A28
#define GL_T2F_C4UB_V3F 0x2A29
#define GL_T2F_C3F_V3F 0x2A2A
#define GL_T2F_N3F_V3F 0x2A2B
#define GL_T2F_C4F_N3F_V3F 0x2A2C
#define GL_T4F_C4F_N3F_V4F 0x2A2D
#define GL_UNSIGNED_BYTE_3_3_2 0x8032
#define GL_UNSIGNED_SHORT_4_4_4_4 0x8033
#define GL_UNSIGNED_SHORT_5_5_5_1 0x8034
#define GL_UNSIGNED_INT_8_8_8_8 0x8035
#define GL_UNSIGNED_INT_10_10_10_2 0x8036
#define GL_TEXTURE_BINDING_3D 0x806A
#define GL_PACK_SKIP_IMAGES 0x806B
#define GL_PACK_IMAGE_HEIGHT 0x806C
#define GL_UNPACK_SKIP_IMAGES 0x806D
#define GL_UNPACK_IMAGE_HEIGHT 0x806E
#define GL_TEXTURE_3D 0x806F
#define GL_PROXY_TEXTURE_3D 0x8070
#define GL_TEXTURE_DEPTH 0x8071
#define GL_TEXTURE_WRAP_R 0x8072
#define GL_MAX_3D_TEXTURE_SIZE 0x8073
#define GL_UNSIGNED_BYTE_2_3_3_REV 0x8362
#define GL_UNSIGNED_SHORT_5_6_5 0x8363
#define GL_UNSIGNED_SHORT_5_6_5_REV 0x8364
#define GL_UNSIGNED_SHORT_4_4_4_4_REV 0x8365
#define GL_UNSIGNED_SHORT_1_5_5_5_REV 0x8366
#define GL_UNSIGNED_INT_8_8_8_8_REV 0x8367
#define GL_UNSIGNED_INT_2_10_10_10_REV 0x8368
#define GL_BGR 0x80E0
#define GL_BGRA 0x80E1
#define GL_MAX_ELEMENTS_VERTICES 0x80E8
#define GL_MAX_ELEMENTS_INDICES 0x80E9
#define GL_CLAMP_TO_EDGE 0x812F
#define GL_TEXTURE_MIN_LOD 0x813A
#define GL_TEXTURE_MAX_LOD 0x813B
#define GL_TEXTURE_BASE_LEVEL 0x813C
#define GL_TEXTURE_MAX_LEVEL 0x813D
#define GL_SMOOTH_POINT_SIZE_RANGE 0x0B12
#define GL_SMOOTH_POINT_SIZE_GRANULARITY 0x0B13
#define GL_SMOOTH_LINE_WIDTH_RANGE 0x0B22
#define GL_SMOOTH_LINE_WIDTH_GRANULARITY 0x0B23
#define GL_ALIASED_LINE_WIDTH_RANGE 0x846E
#define GL_RESCALE_NORMAL 0x803A
#define GL_LIGHT_MODEL_COLOR_CONTROL 0x81F8
#define GL_SINGLE_COLOR 0x81F9
#define GL_SEPARATE_SPECULAR_COLOR 0x81FA
#define GL_ALIASED_POINT_SIZE_RANGE 0x846D
#define GL_TEXTURE0 0x84C0
#define GL_TEXTURE1 0x84C1
#define GL_TEXTURE2 0x84C2
#define GL_TEXTURE3 0x84C3
#define GL_TEXTURE4 0x84C4
#define GL_TEXTURE5 0x84C5
#define GL_TEXTURE6 0x84C6
#define GL_TEXTURE7 0x84C7
#define GL_TEXTURE8 0x84C8
#define GL_TEXTURE9 0x84C9
#define GL_TEXTURE10 0x84CA
#define GL_TEXTURE11 0x84CB
#define GL_TEXTURE12 0x84CC
#define GL_TEXTURE13 0x84CD
#define GL_TEXTURE14 0x84CE
#define GL_TEXTURE15 0x84CF
#define GL_TEXTURE16 0x84D0
#define GL_TEXTURE17 0x84D1
#define GL_TEXTURE18 0x84D2
#define GL_TEXTURE19 0x84D3
#define GL_TEXTURE20 0x84D4
#define GL_TEXTURE21 0x84D5
#define GL_TEXTURE22 0x84D6
#define GL_TEXTURE23 0x84D7
#define GL_TEXTURE24 0x84D8
#define GL_TEXTURE25 0x84D9
#define GL_TEXTURE26 0x84DA
#define GL_TEXTURE27 0x84DB
#define GL_TEXTURE28 0x84DC
#define GL_TEXTURE29 0x84DD
#define GL_TEXTURE30 0x84DE
#define GL_TEXTURE31 0x84DF
#define GL_ACTIVE_TEXTURE 0x84E0
#define GL_MULTISAMPLE 0x809D
#define GL_SAMPLE_ALPHA_TO_COVERAGE 0x809E
#define GL_SAMPLE_ALPHA_TO_ONE 0x809F
#define GL_SAMPLE_COVERAGE 0x80A0
#define GL_SAMPLE_BUFFERS 0x80A8
#define GL_SAMPLES 0x80A9
#define GL_SAMPLE_COVERAGE_VALUE 0x80AA
#define GL_SAMPLE_COVERAGE_INVERT 0x80AB
#define GL_TEXTURE_CUBE_MAP 0x8513
#define GL_TEXTURE_BINDING_CUBE_MAP 0x8514
#define GL_TEXTURE_CUBE_MAP_POSITIVE_X 0x8515
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_X 0x8516
#define GL_TEXTURE_CUBE_MAP_POSITIVE_Y 0x8517
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_Y 0x8518
#define GL_TEXTURE_CUBE_MAP_POSITIVE_Z 0x8519
#define GL_TEXTURE_CUBE_MAP_NEGATIVE_Z 0x851A
#define GL_PROXY_TEXTURE_CUBE_MAP 0x851B
#define GL_MAX_CUBE_MAP_TEXTURE_SIZE 0x851C
#define GL_COMPRESSED_RGB 0x84ED
#define GL_COMPRESSED_RGBA 0x84EE
#define GL_TEXTURE_COMPRESSION_HINT 0x84EF
#define GL_TEXTURE_COMPRESSED_IMAGE_SIZE 0x86A0
#define GL_TEXTURE_COMPRESSED 0x86A1
#define GL_NUM_COMPRESSED_TEXTURE_FORMATS 0x86A2
#define GL_COMPRESSED_TEXTURE_FORMATS 0x86A3
#define GL_CLAMP_TO_BORDER 0x812D
#define GL_CLIENT_ACTIVE_TEXTURE 0x84E1
#define GL_MAX_TEXTURE_UNITS 0x84E2
#define GL_TRANSPOSE_MODELVIEW_MATRIX 0x84E3
#define GL_TRANSPOSE_PROJECTION_MATRIX 0x84E4
#define GL_TRANSPOSE_TEXTURE_MATRIX 0x84E5
#define GL_TRANSPOSE_COLOR_MATRIX 0x84E6
#define GL_MULTISAMPLE_BIT 0x20000000
#define GL_NORMAL_MAP 0x8511
#define GL_REFLECTION_MAP 0x8512
#define GL_COMPRESSED_ALPHA 0x84E9
#define GL_COMPRESSED_LUMINANCE 0x84EA
#define GL_COMPRESSED_LUMINANCE_ALPHA 0x84EB
#define GL_COMPRESSED_INTENSITY 0x84EC
#define GL_COMBINE 0x8570
#define GL_COMBINE_RGB 0x8571
#define GL_COMBINE_ALPHA 0x8572
#define GL_SOURCE0_RGB 0x8580
#define GL_SOURCE1_RGB 0x8581
#define GL_SOURCE2_RGB 0x8582
#define GL_SOURCE0_ALPHA 0x8588
#define GL_SOURCE1_ALPHA 0x8589
#define GL_SOURCE2_ALPHA 0x858A
#define GL_OPERAND0_RGB 0x8590
#define GL_OPERAND1_RGB 0x8591
#define GL_OPERAND2_RGB 0x8592
#define GL_OPERAND0_ALPHA 0x8598
#define GL_OPERAND1_ALPHA 0x8599
#define GL_OPERAND2_ALPHA 0x859A
#define GL_RGB_SCALE 0x8573
#define GL_ADD_SIGNED 0x8574
#define GL_INTERPOLATE 0x8575
#define GL_SUBTRACT 0x84E7
#define GL_CONSTANT 0x8576
#define GL_PRIMARY_COLOR 0x8577
#define GL_PREVIOUS 0x8578
#define GL_DOT3_RGB 0x86AE
#define GL_DOT3_RGBA 0x86AF
#define GL_BLEND_DST_RGB 0x80C8
#define GL_BLEND_SRC_RGB 0x80C9
#define GL_BLEND_DST_ALPHA 0x80CA
#define GL_BLEND_SRC_ALPHA 0x80CB
#define GL_POINT_FADE_THRESHOLD_SIZE 0x8128
#define GL_DEPTH_COMPONENT16 0x81A5
#define GL_DEPTH_COMPONENT24 0x81A6
#define GL_DEPTH_COMPONENT32 0x81A7
#define GL_MIRRORED_REPEAT 0x8370
#define GL_MAX_TEXTURE_LOD_BIAS 0x84FD
#define GL_TEXTURE_LOD_BIAS 0x8501
#define GL_INCR_WRAP 0x8507
#define GL_DECR_WRAP 0x8508
#define GL_TEXTURE_DEPTH_SIZE 0x884A
#define GL_TEXTURE_COMPARE_MODE 0x884C
#define GL_TEXTURE_COMPARE_FUNC 0x884D
#define GL_POINT_SIZE_MIN 0x8126
#define GL_POINT_SIZE_MAX 0x8127
#define GL_POINT_DISTANCE_ATTENUATION 0x8129
#define GL_GENERATE_MIPMAP 0x8191
#define GL_GENERATE_MIPMAP_HINT 0x8192
#define GL_FOG_COORDINATE_SOURCE 0x8450
#define GL_FOG_COORDINATE 0x8451
#define GL_FRAGMENT_DEPTH 0x8452
#define GL_CURRENT_FOG_COORDINATE 0x8453
#define GL_FOG_COORDINATE_ARRAY_TYPE 0x8454
#define GL_FOG_COORDINATE_ARRAY_STRIDE 0x8455
#define GL_FOG_COORDINATE_ARRAY_POINTER 0x8456
#define GL_FOG_COORDINATE_ARRAY 0x8457
#define GL_COLOR_SUM 0x8458
#define GL_CURRENT_SECONDARY_COLOR 0x8459
#define GL_SECONDARY_COLOR_ARRAY_SIZE 0x845A
#define GL_SECONDARY_COLOR_ARRAY_TYPE 0x845B
#define GL_SECONDARY_COLOR_ARRAY_STRIDE 0x845C
#define GL_SECONDARY_COLOR_ARRAY_POINTER 0x845D
#define GL_SECONDARY_COLOR_ARRAY 0x845E
#define GL_TEXTURE_FILTER_CONTROL 0x8500
#define GL_DEPTH_TEXTURE_MODE 0x884B
#define GL_COMPARE_R_TO_TEXTURE 0x884E
#define GL_BLEND_COLOR 0x8005
#define GL_BLEND_EQUATION 0x8009
#define GL_CONSTANT_COLOR 0x8001
#define GL_ONE_MINUS_CONSTANT_COLOR 0x8002
#define GL_CONSTANT_ALPHA 0x8003
#define GL_ONE_MINUS_CONSTANT_ALPHA 0x8004
#define GL_FUNC_ADD 0x8006
#define GL_FUNC_REVERSE_SUBTRACT 0x800B
#define GL_FUNC_SUBTRACT 0x800A
#define GL_MIN 0x8007
#define GL_MAX 0x8008
#define GL_BUFFER_SIZE 0x8764
#define GL_BUFFER_USAGE 0x8765
#define GL_QUERY_COUNTER_BITS 0x8864
#define GL_CURRENT_QUERY 0x8865
#define GL_QUERY_RESULT 0x8866
#define GL_QUERY_RESULT_AVAILABLE 0x8867
#define GL_ARRAY_BUFFER 0x8892
#define GL_ELEMENT_ARRAY_BUFFER 0x8893
#define GL_ARRAY_BUFFER_BINDING 0x8894
#define GL_ELEMENT_ARRAY_BUFFER_BINDING 0x8895
#define GL_VERTEX_ATTRIB_ARRAY_BUFFER_BINDING 0x889F
#define GL_READ_ONLY 0x88B8
#define GL_WRITE_ONLY 0x88B9
#define GL_READ_WRITE 0x88BA
#define GL_BUFFER_ACCESS 0x88BB
#define GL_BUFFER_MAPPED 0x88BC
#define GL_BUFFER_MAP_POINTER 0x88BD
#define GL_STREAM_DRAW 0x88E0
#define GL_STREAM_READ 0x88E1
#define GL_STREAM_COPY 0x88E2
#define GL_STATIC_DRAW 0x88E4
#define GL_STATIC_READ 0x88E5
#define GL_STATIC_COPY 0x88E6
#define GL_DYNAMIC_DRAW 0x88E8
#define GL_DYNAMIC_READ 0x88E9
#define GL_DYNAMIC_COPY 0x88EA
#define GL_SAMPLES_PASSED 0x8914
#define GL_SRC1_ALPHA 0x8589
#define GL_VERTEX_ARRAY_BUFFER_BINDING 0x8896
#define GL_NORMAL_ARRAY_BUFFER_BINDING 0x8897
#define GL_COLOR_ARRAY_BUFFER_BINDING 0x8898
#define GL_INDEX_ARRAY_BUFFER_BINDING 0x8899
#define GL_TEXTURE_COORD_ARRAY_BUFFER_BINDING 0x889A
#define GL_EDGE_FLAG_ARRAY_BUFFER_BINDING 0x889B
#define GL_SECONDARY_COLOR_ARRAY_BUFFER_BINDING 0x889C
#define GL_FOG_COORDINATE_ARRAY_BUFFER_BINDING 0x889D
#define GL_WEIGHT_ARRAY_BUFFER_BINDING 0x889E
#define GL_FOG_COORD_SRC 0x8450
#define GL_FOG_COORD 0x8451
#define GL_CURRENT_FOG_COORD 0x8453
#define GL_FOG_COORD_ARRAY_TYPE 0x8454
#define GL_FOG_COORD_ARRAY_STRIDE 0x8455
#define GL_FOG_COORD_ARRAY_POINTER 0x8456
#define GL_FOG_COORD_ARRAY 0x8457
#define GL_FOG_COORD_ARRAY_BUFFER_BINDING 0x889D
#define GL_SRC0_RGB 0x8580
#define GL_SRC1_RGB 0x8581
#define GL_SRC2_RGB 0x8582
#define GL_SRC0_ALPHA 0x8588
#define GL_SRC2_ALPHA 0x858A
#define GL_BLEND_EQUATION_RGB 0x8009
#define GL_VERTEX_ATTRIB_ARRAY_ENABLED 0x8622
#define GL_VERTEX_ATTRIB_ARRAY_SIZE 0x8623
#define GL_VERTEX_ATTRIB_ARRAY_STRIDE 0x8624
#define GL_VERTEX_ATTRIB_ARRAY_TYPE 0x8625
#define GL_CURRENT_VERTEX_ATTRIB 0x8626
#define GL_VERTEX_PROGRAM_POINT_SIZE 0x8642
#define GL_VERTEX_ATTRIB_ARRAY_POINTER 0x8645
#define GL_STENCIL_BACK_FUNC 0x8800
#define GL_STENCIL_BACK_FAIL 0x8801
#define GL_STENCIL_BACK_PASS_DEPTH_FAIL 0x8802
#define GL_STENCIL_BACK_PASS_DEPTH_PASS 0x8803
#define GL_MAX_DRAW_BUFFERS 0x8824
#define GL_DRAW_BUFFER0 0x8825
#define GL_DRAW_BUFFER1 0x8826
#define GL_DRAW_BUFFER2 0x8827
#define GL_DRAW_BUFFER3 0x8828
#define GL_DRAW_BUFFER4 0x8829
#define GL_DRAW_BUFFER5 0x882A
#define GL_DRAW_BUFFER6 0x882B
#define GL_DRAW_BUFFER7 0x882C
#define GL_DRAW_BUFFER8 0x882D
#define GL_DRAW_BUFFER9 0x882E
#define GL_DRAW_BUFFER10 0x882F
#define GL_DRAW_BUFFER11 0x8830
#define GL_DRAW_BUFFER12 0x8831
#define GL_DRAW_BUFFER13 0x8832
#define GL_DRAW_BUFFER14 0x8833
#define GL_DRAW_BUFFER15 0x8834
#define GL_BLEND_EQUATION_ALPHA 0x883D
#define GL_MAX_VERTEX_ATTRIBS 0x8869
#define GL_VERTEX_ATTRIB_ARRAY_NORMALIZED 0x886A
#define GL_MAX_TEXTURE_IMAGE_UNITS 0x8872
#define GL_FRAGMENT_SHADER 0x8B30
#define GL_VERTEX_SHADER 0x8B31
#define GL_MAX_FRAGMENT_UNIFORM_COMPONENTS 0x8B49
#define GL_MAX_VERTEX_UNIFORM_COMPONENTS 0x8B4A
#define GL_MAX_VARYING_FLOATS 0x8B4B
#define GL_MAX_VERTEX_TEXTURE_IMAGE_UNITS 0x8B4C
#define GL_MAX_COMBINED_TEXTURE_IMAGE_UNITS 0x8B4D
#define GL_SHADER_TYPE 0x8B4F
#define GL_FLOAT_VEC2 0x8B50
#define GL_FLOAT_VEC3 0x8B51
#define GL_FLOAT_VEC4 0x8B52
#define GL_INT_VEC2 0x8B53
#define GL_INT_VEC3 0x8B54
#define GL_INT_VEC4 0x8B55
#define GL_BOOL 0x8B56
#define GL_BOOL_VEC2 0x8B57
#define GL_BOOL_VEC3 0x8B58
#define GL_BOOL_VEC4 0x8B59
#define GL_FLOAT_MAT2 0x8B5A
#define GL_FLOAT_MAT3 0x8B5B
#define GL_FLOAT_MAT4 0x8B5C
#define GL_SAMPLER_1D 0x8B5D
#define GL_SAMPLER_2D 0x8B5E
#define GL_SAMPLER_3D 0x8B5F
#define GL_SAMPLER_CUBE 0x8B60
#define GL_SAMPLER_1D_SHADOW 0x8B61
#define GL_SAMPLER_2D_SHADOW 0x8B62
#define GL_DELETE_STATUS 0x8B80
#define GL_COMPILE_STATUS 0x8B81
#define GL_LINK_STATUS 0x8B82
#define GL_VALIDATE_STATUS 0x8B83
#define GL_INFO_LOG_LENGTH 0x8B84
#define GL_ATTACHED_SHADERS 0x8B85
#define GL_ACTIVE_UNIFORMS 0x8B86
#define GL_ACTIVE_UNIFORM_MAX_LENGTH 0x8B87
#define GL_SHADER_SOURCE_LENGTH 0x8B88
#define GL_ACTIVE_ATTRIBUTES 0x8B89
#define GL_ACTIVE_ATTRIBUTE_MAX_LENGTH 0x8B8A
#define GL_FRAGMENT_SHADER_DERIVATIVE_HINT 0x8B8B
#define GL_SHADING_LANGUAGE_VERSION 0x8B8C
#define GL_CURRENT_PROGRAM 0x8B8D
#define GL_POINT_SPRITE_COORD_ORIGIN 0x8CA0
#define GL_LOWER_LEFT 0x8CA1
#define GL_UPPER_LEFT 0x8CA2
#define GL_STENCIL_BACK_REF 0x8CA3
#define GL_STENCIL_BACK_VALUE_MASK 0x8CA4
#define GL_STENCIL_BACK_WRITEMASK 0x8CA5
#define GL_VERTEX_PROGRAM_TWO_SIDE 0x8643
#define GL_POINT_SPRITE 0x8861
#define GL_COORD_REPLACE 0x8862
#define GL_MAX_TEXTURE_COORDS 0x8871
#define GL_PIXEL_PACK_BUFFER 0x88EB
#define GL_PIXEL_UNPACK_BUFFER 0x88EC
#define GL_PIXEL_PACK_BUFFER_BINDING 0x88ED
#define GL_PIXEL_UNPACK_BUFFER_BINDING 0x88EF
#define GL_FLOAT_MAT2x3 0x8B65
#define GL_FLOAT_MAT2x4 0x8B66
#define GL_FLOAT_MAT3x2 0x8B67
#define GL_FLOAT_MAT3x4 0x8B68
#define GL_FLOAT_MAT4x2 0x8B69
#define GL_FLOAT_MAT4x3 0x8B6A
#define GL_SRGB 0x8C40
#define GL_SRGB8 0x8C41
#define GL_SRGB_ALPHA 0x8C42
#define GL_SRGB8_ALPHA8 0x8C43
#define GL_COMPRESSED_SRGB 0x8C48
#define GL_COMPRESSED_SRGB_ALPHA 0x8C49
#define GL_CURRENT_RASTER_SECONDARY_COLOR 0x845F
#define GL_SLUMINANCE_ALPHA 0x8C44
#define GL_SLUMINANCE8_ALPHA8 0x8C45
#define GL_SLUMINANCE 0x8C46
#define GL_SLUMINANCE8 0x8C47
#define GL_COMPRESSED_SLUMINANCE 0x8C4A
#define GL_COMPRESSED_SLUMINANCE_ALPHA 0x8C4B
#define GL_COMPARE_REF_TO_TEXTURE 0x884E
#define GL_CLIP_DISTANCE0 0x3000
#define GL_CLIP_DISTANCE1 0x3001
#define GL_CLIP_DISTANCE2 0x3002
#define GL_CLIP_DISTANCE3 0x3003
#define GL_CLIP_DISTANCE4 0x3004
#define GL_CLIP_DISTANCE5 0x3005
#define GL_CLIP_DISTANCE6 0x3006
#define GL_CLIP_DISTANCE7 0x3007
#define GL_MAX_CLIP_DISTANCES 0x0D32
#define GL_MAJOR_VERSION 0x821B
#define GL_MINOR_VERSION 0x821C
#define GL_NUM_EXTENSIONS 0x821D
#define GL_CONTEXT_FLAGS 0x821E
#define GL_COMPRESSED_RED 0x8225
#define GL_COMPRESSED_RG 0x8226
#define GL_CONTEXT_FLAG_FORWARD_COMPATIBLE_BIT 0x00000001
#define GL_RGBA32F 0x8814
#define GL_RGB32F 0x8815
#define GL_RGBA16F 0x881A
#define GL_RGB16F 0x881B
#define GL_VERTEX_ATTRIB_ARRAY_INTEGER 0x88FD
#define GL_MAX_ARRAY_TEXTURE_LAYERS 0x88FF
#define GL_MIN_PROGRAM_TEXEL_OFFSET 0x8904
#define GL_MAX_PROGRAM_TEXEL_OFFSET 0x8905
#define GL_CLAMP_READ_COLOR 0x891C
#define GL_FIXED_ONLY 0x891D
#define GL_MAX_VARYING_COMPONENTS 0x8B4B
#define GL_TEXTURE_1D_ARRAY 0x8C18
#define GL_PROXY_TEXTURE_1D_ARRAY 0x8C19
#define GL_TEXTURE_2D_ARRAY 0x8C1A
#define GL_PROXY_TEXTURE_2D_ARRAY 0x8C1B
#define GL_TEXTURE_BINDING_1D_ARRAY 0x8C1C
#define GL_TEXTURE_BINDING_2D_ARRAY 0x8C1D
#define GL_R11F_G11F_B10F 0x8C3A
#define GL_UNSIGNED_INT_10F_11F_11F_REV 0x8C3B
#define GL_RGB9_E5 0x8C3D
#define GL_UNSIGNED_INT_5_9_9_9_REV 0x8C3E
#define GL_TEXTURE_SHARED_SIZE 0x8C3F
#define GL_TRANSFORM_FEEDBACK_VARYING_MAX_LENGTH 0x8C76
#define GL_TRANSFORM_FEEDBACK_BUFFER_MODE 0x8C7F
#define GL_MAX_TRANSFORM_FEEDBACK_SEPARATE_COMPONENTS 0x8C80
#define GL_TRANSFORM_FEEDBACK_VARYINGS 0x8C83
#define GL_TRANSFORM_FEEDBACK_BUFFER_START 0x8C84
#define GL_TRANSFORM_FEEDBACK_BUFFER_SIZE 0x8C85
#define GL_PRIMITIVES_GENERATED 0x8C87
#define GL_TRANSFORM_FEEDBACK_PRIMITIVES_WRITTEN 0x8C88
#define GL_RASTERIZER_DISCARD 0x8C89
#define GL_MAX_TRANSFORM_FEEDBACK_INTERLEAVED_COMPONENTS 0x8C8A
#define GL_MAX_TRANSFORM_FEEDBACK_SEPARATE_ATTRIBS 0x8C8B
#define GL_INTERLEAVED_ATTRIBS 0x8C8C
#define GL_SEPARATE_ATTRIBS 0x8C8D
#define GL_TRANSFORM_FEEDBACK_BUFFER 0x8C8E
#define GL_TRANSFORM_FEEDBACK_BUFFER_BINDING 0x8C8F
#define GL_RGBA32UI 0x8D70
#define GL_RGB32UI 0x8D71
#define GL_RGBA16UI 0x8D76
#define GL_RGB16UI 0x8D77
#define GL_RGBA8UI 0x8D7C
#define GL_RGB8UI 0x8D7D
#define GL_RGBA32I 0x8D82
#define GL_RGB32I 0x8D83
#define GL_RGBA16I 0x8D88
#define GL_RGB16I 0x8D89
#define GL_RGBA8I 0x8D8E
#define GL_RGB8I 0x8D8F
#define GL_RED_INTEGER 0x8D94
#define GL_GREEN_INTEGER 0x8D95
#define GL_BLUE_INTEGER 0x8D96
#define GL_RGB_INTEGER 0x8D98
#define GL_RGBA_INTEGER 0x8D99
#define GL_BGR_INTEGER 0x8D9A
#define GL_BGRA_INTEGER 0x8D9B
#define GL_SAMPLER_1D_ARRAY 0x8DC0
#define GL_SAMPLER_2D_ARRAY 0x8DC1
#define GL_SAMPLER_1D_ARRAY_SHADOW 0x8DC3
#define GL_SAMPLER_2D_ARRAY_SHADOW 0x8DC4
#define GL_SAMPLER_CUBE_SHADOW 0x8DC5
#define GL_UNSIGNED_INT_VEC2 0x8DC6
#define GL_UNSIGNED_INT_VEC3 0x8DC7
#define GL_UNSIGNED_INT_VEC4 0x8DC8
#define GL_INT_SAMPLER_1D 0x8DC9
#define GL_INT_SAMPLER_2D 0x8DCA
#define GL_INT_SAMPLER_3D 0x8DCB
#define GL_INT_SAMPLER_CUBE 0x8DCC
#define GL_INT_SAMPLER_1D_ARRAY 0x8DCE
#define GL_INT_SAMPLER_2D_ARRAY 0x8DCF
#define GL_UNSIGNED_INT_SAMPLER_1D 0x8DD1
#define GL_UNSIGNED_INT_SAMPLER_2D 0x8DD2
#define GL_UNSIGNED_INT_SAMPLER_3D 0x8DD3
#define GL_UNSIGNED_INT_SAMPLER_CUBE 0x8DD4
#define GL_UNSIGNED_INT_SAMPLER_1D_ARRAY 0x8DD6
#define GL_UNSIGNED_INT_SAMPLER_2D_ARRAY 0x8DD7
#define GL_QUERY_WAIT 0x8E13
#define GL_QUERY_NO_WAIT 0x8E14
#define GL_QUERY_BY_REGION_WAIT 0x8E15
#define GL_QUERY_BY_REGION_NO_WAIT 0x8E16
#define GL_BUFFER_ACCESS_FLAGS 0x911F
#define GL_BUFFER_MAP_LENGTH 0x9120
#define GL_BUFFER_MAP_OFFSET 0x9121
#define GL_DEPTH_COMPONENT32F 0x8CAC
#define GL_DEPTH32F_STENCIL8 0x8CAD
#define GL_FLOAT_32_UNSIGNED_INT_24_8_REV 0x8DAD
#define GL_INVALID_FRAMEBUFFER_OPERATION 0x0506
#define GL_FRAMEBUFFER_ATTACHMENT_COLOR_ENCODING 0x8210
#define GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE 0x8211
#define GL_FRAMEBUFFER_ATTACHMENT_RED_SIZE 0x8212
#define GL_FRAMEBUFFER_ATTACHMENT_GREEN_SIZE 0x8213
#define GL_FRAMEBUFFER_ATTACHMENT_BLUE_SIZE 0x8214
#define GL_FRAMEBUFFER_ATTACHMENT_ALPHA_SIZE 0x8215
#define GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE 0x8216
#define GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE 0x8217
#define GL_FRAMEBUFFER_DEFAULT 0x8218
#define GL_FRAMEBUFFER_UNDEFINED 0x8219
#define GL_DEPTH_STENCIL_ATTACHMENT 0x821A
#define GL_MAX_RENDERBUFFER_SIZE 0x84E8
#define GL_DEPTH_STENCIL 0x84F9
#define GL_UNSIGNED_INT_24_8 0x84FA
#define GL_DEPTH24_STENCIL8 0x88F0
#define GL_TEXTURE_STENCIL_SIZE 0x88F1
#define GL_TEXTURE_RED_TYPE 0x8C10
#define GL_TEXTURE_GREEN_TYPE 0x8C11
#define GL_TEXTURE_BLUE_TYPE 0x8C12
#define GL_TEXTURE_ALPHA_TYPE 0x8C13
#define GL_TEXTURE_DEPTH_TYPE 0x8C16
#define GL_UNSIGNED_NORMALIZED 0x8C17
#define GL_FRAMEBUFFER_BINDING 0x8CA6
#define GL_DRAW_FRAMEBUFFER_BINDING 0x8CA6
#define GL_RENDERBUFFER_BINDING 0x8CA7
#define GL_READ_FRAMEBUFFER 0x8CA8
#define GL_DRAW_FRAMEBUFFER 0x8CA9
#define GL_READ_FRAMEBUFFER_BINDING 0x8CAA
#define GL_RENDERBUFFER_SAMPLES 0x8CAB
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE 0x8CD0
#define GL_FRAMEBUFFER_ATTACHMENT_OBJECT_NAME 0x8CD1
#define GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LEVEL 0x8CD2
#define GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_CUBE_MAP_FACE 0x8CD3
#define GL_FRAMEBUFFER_ATTACHMENT_TEXTURE_LAYER 0x8CD4
#define GL_FRAMEBUFFER_COMPLETE 0x8CD5
#define GL_FRAMEBUFFER_INCOMPLETE_ATTACHMENT 0x8CD6
#define GL_FRAMEBUFFER_INCOMPLETE_MISSING_ATTACHMENT 0x8CD7
#define GL_FRAMEBUFFER_INCOMPLETE_DRAW_BUFFER 0x8CDB
#define GL_FRAMEBUFFER_INCOMPLETE_READ_BUFFER 0x8CDC
#define GL_FRAMEBUFFER_UNSUPPORTED 0x8CDD
#define GL_MAX_COLOR_ATTACHMENTS 0x8CDF
#define GL_COLOR_ATTACHMENT0 0x8CE0
#define GL_COLOR_ATTACHMENT1 0x8CE1
#define GL_COLOR_ATTACHMENT2 0x8CE2
#define GL_COLOR_ATTACHMENT3 0x8CE3
#define GL_COLOR_ATTACHMENT4 0x8CE4
#define GL_COLOR_ATTACHMENT5 0x8CE5
#define GL_COLOR_ATTACHMENT6 0x8CE6
#define GL_COLOR_ATTACHMENT7 0x8CE7
#define GL_COLOR_ATTACHMENT8 0x8CE8
#define GL_COLOR_ATTACHMENT9 0x8CE9
#define GL_COLOR_ATTACHMENT10 0x8CEA
#define GL_COLOR_ATTACHMENT11 0x8CEB
#define GL_COLOR_ATTACHMENT12 0x8CEC
#define GL_COLOR_ATTACHMENT13 0x8CED
#define GL_COLOR_ATTACHMENT14 0x8CEE
#define GL_COLOR_ATTACHMENT15 0x8CEF
#define GL_COLOR_ATTACHMENT16 0x8CF0
#define GL_COLOR_ATTACHMENT17 0x8CF1
#define GL_COLOR_ATTACHMENT18 0x8CF2
#define GL_COLOR_ATTACHMENT19 0x8CF3
#define GL_COLOR_ATTACHMENT20 0x8CF4
#define GL_COLOR_ATTACHMENT21 0x8CF5
#define GL_COLOR_ATTACHMENT22 0x8CF6
#define GL_COLOR_ATTACHMENT23 0x8CF7
#define GL_COLOR_ATTACHMENT24 0x8CF8
#define GL_COLOR_ATTACHMENT25 0x8CF9
#define GL_COLOR_ATTACHMENT26 0x8CFA
#define GL_COLOR_ATTACHMENT27 0x8CFB
#define GL_COLOR_ATTACHMENT28 0x8CFC
#define GL_COLOR_ATTACHMENT29 0x8CFD
#define GL_COLOR_ATTACHMENT30 0x8CFE
#define GL_COLOR_ATTACHMENT31 0x8CFF
#define GL_DEPTH_ATTACHMENT 0x8D00
#define GL_STENCIL_ATTACHMENT 0x8D20
#define GL_FRAMEBUFFER 0x8D40
#define GL_RENDERBUFFER 0x8D41
#define GL_RENDERBUFFER_WIDTH 0x8D42
#define GL_RENDERBUFFER_HEIGHT 0x8D43
#define GL_RENDERBUFFER_INTERNAL_FORMAT 0x8D44
#define GL_STENCIL_INDEX1 0x8D46
#define GL_STENCIL_INDEX4 0x8D47
#define GL_STENCIL_INDEX8 0x8D48
#define GL_STENCIL_INDEX16 0x8D49
#define GL_RENDERBUFFER_RED_SIZE 0x8D50
#define GL_RENDERBUFFER_GREEN_SIZE 0x8D51
#define GL_RENDERBUFFER_BLUE_SIZE 0x8D52
#define GL_RENDERBUFFER_ALPHA_SIZE 0x8D53
#define GL_RENDERBUFFER_DEPTH_SIZE 0x8D54
#define GL_RENDERBUFFER_STENCIL_SIZE 0x8D55
#define GL_FRAMEBUFFER_INCOMPLETE_MULTISAMPLE 0x8D56
#define GL_MAX_SAMPLES 0x8D57
#define GL_INDEX 0x8222
#define GL_TEXTURE_LUMINANCE_TYPE 0x8C14
#define GL_TEXTURE_INTENSITY_TYPE 0x8C15
#define GL_FRAMEBUFFER_SRGB 0x8DB9
#define GL_HALF_FLOAT 0x140B
#define GL_MAP_READ_BIT 0x0001
#define GL_MAP_WRITE_BIT 0x0002
#define GL_MAP_INVALIDATE_RANGE_BIT 0x0004
#define GL_MAP_INVALIDATE_BUFFER_BIT 0x0008
#define GL_MAP_FLUSH_EXPLICIT_BIT 0x0010
#define GL_MAP_UNSYNCHRONIZED_BIT 0x0020
#define GL_COMPRESSED_RED_RGTC1 0x8DBB
#define GL_COMPRESSED_SIGNED_RED_RGTC1 0x8DBC
#define GL_COMPRESSED_RG_RGTC2 0x8DBD
#define GL_COMPRESSED_SIGNED_RG_RGTC2 0x8DBE
#define GL_RG 0x8227
#define GL_RG_INTEGER 0x8228
#define GL_R8 0x8229
#define GL_R16 0x822A
#define GL_RG8 0x822B
#define GL_RG16 0x822C
#define GL_R16F 0x822D
#define GL_R32F 0x822E
#define GL_RG16F 0x822F
#define GL_RG32F 0x8230
#define GL_R8I 0x8231
#define GL_R8UI 0x8232
#define GL_R16I 0x8233
#define GL_R16UI 0x8234
#define GL_R32I 0x8235
#define GL_R32UI 0x8236
#define GL_RG8I 0x8237
#define GL_RG8UI 0x8238
#define GL_RG16I 0x8239
#define GL_RG16UI 0x823A
#define GL_RG32I 0x823B
#define GL_RG32UI 0x823C
#define GL_VERTEX_ARRAY_BINDING 0x85B5
#define GL_CLAMP_VERTEX_COLOR 0x891A
#define GL_CLAMP_FRAGMENT_COLOR 0x891B
#define GL_ALPHA_INTEGER 0x8D97
#define GL_SAMPLER_2D_RECT 0x8B63
#define GL_SAMPLER_2D_RECT_SHADOW 0x8B64
#define GL_SAMPLER_BUFFER 0x8DC2
#define GL_INT_SAMPLER_2D_RECT 0x8DCD
#define GL_INT_SAMPLER_BUFFER 0x8DD0
#define GL_UNSIGNED_INT_SAMPLER_2D_RECT 0x8DD5
#define GL_UNSIGNED_INT_SAMPLER_BUFFER 0x8DD8
#define GL_TEXTURE_BUFFER 0x8C2A
#define GL_MAX_TEXTURE_BUFFER_SIZE 0x8C2B
#define GL_TEXTURE_BINDING_BUFFER 0x8C2C
#define GL_TEXTURE_BUFFER_DATA_STORE_BINDING 0x8C2D
#define GL_TEXTURE_RECTANGLE 0x84F5
#define GL_TEXTURE_BINDING_RECTANGLE 0x84F6
#define GL_PROXY_TEXTURE_RECTANGLE 0x84F7
#define GL_MAX_RECTANGLE_TEXTURE_SIZE 0x84F8
#define GL_R8_SNORM 0x8F94
#define GL_RG8_SNORM 0x8F95
#define GL_RGB8_SNORM 0x8F96
#define GL_RGBA8_SNORM 0x8F97
#define GL_R16_SNORM 0x8F98
#define GL_RG16_SNORM 0x8F99
#define GL_RGB16_SNORM 0x8F9A
#define GL_RGBA16_SNORM 0x8F9B
#define GL_SIGNED_NORMALIZED 0x8F9C
#define GL_PRIMITIVE_RESTART 0x8F9D
#define GL_PRIMITIVE_RESTART_INDEX 0x8F9E
#define GL_COPY_READ_BUFFER 0x8F36
#define GL_COPY_WRITE_BUFFER 0x8F37
#define GL_UNIFORM_BUFFER 0x8A11
#define GL_UNIFORM_BUFFER_BINDING 0x8A28
#define GL_UNIFORM_BUFFER_START 0x8A29
#define GL_UNIFORM_BUFFER_SIZE 0x8A2A
#define GL_MAX_VERTEX_UNIFORM_BLOCKS 0x8A2B
#define GL_MAX_GEOMETRY_UNIFORM_BLOCKS 0x8A2C
#define GL_MAX_FRAGMENT_UNIFORM_BLOCKS 0x8A2D
#define GL_MAX_COMBINED_UNIFORM_BLOCKS 0x8A2E
#define GL_MAX_UNIFORM_BUFFER_BINDINGS 0x8A2F
#define GL_MAX_UNIFORM_BLOCK_SIZE 0x8A30
#define GL_MAX_COMBINED_VERTEX_UNIFORM_COMPONENTS 0x8A31
#define GL_MAX_COMBINED_GEOMETRY_UNIFORM_COMPONENTS 0x8A32
#define GL_MAX_COMBINED_FRAGMENT_UNIFORM_COMPONENTS 0x8A33
#define GL_UNIFORM_BUFFER_OFFSET_ALIGNMENT 0x8A34
#define GL_ACTIVE_UNIFORM_BLOCK_MAX_NAME_LENGTH 0x8A35
#define GL_ACTIVE_UNIFORM_BLOCKS 0x8A36
#define GL_UNIFORM_TYPE 0x8A37
#define GL_UNIFORM_SIZE 0x8A38
#define GL_UNIFORM_NAME_LENGTH 0x8A39
#define GL_UNIFORM_BLOCK_INDEX 0x8A3A
#define GL_UNIFORM_OFFSET 0x8A3B
#define GL_UNIFORM_ARRAY_STRIDE 0x8A3C
#define GL_UNIFORM_MATRIX_STRIDE 0x8A3D
#define GL_UNIFORM_IS_ROW_MAJOR 0x8A3E
#define GL_UNIFORM_BLOCK_BINDING 0x8A3F
#define GL_UNIFORM_BLOCK_DATA_SIZE 0x8A40
#define GL_UNIFORM_BLOCK_NAME_LENGTH 0x8A41
#define GL_UNIFORM_BLOCK_ACTIVE_UNIFORMS 0x8A42
#define GL_UNIFORM_BLOCK_ACTIVE_UNIFORM_INDICES 0x8A43
#define GL_UNIFORM_BLOCK_REFERENCED_BY_VERTEX_SHADER 0x8A44
#define GL_UNIFORM_BLOCK_REFERENCED_BY_GEOMETRY_SHADER 0x8A45
#define GL_UNIFORM_BLOCK_REFERENCED_BY_FRAGMENT_SHADER 0x8A46
#define GL_INVALID_INDEX 0xFFFFFFFFu
#define GL_CONTEXT_CORE_PROFILE_BIT 0x00000001
#define GL_CONTEXT_COMPATIBILITY_PROFILE_BIT 0x00000002
#define GL_LINES_ADJACENCY 0x000A
#define GL_LINE_STRIP_ADJACENCY 0x000B
#define GL_TRIANGLES_ADJACENCY 0x000C
#define GL_TRIANGLE_STRIP_ADJACENCY 0x000D
#define GL_PROGRAM_POINT_SIZE 0x8642
#define GL_MAX_GEOMETRY_TEXTURE_IMAGE_UNITS 0x8C29
#define GL_FRAMEBUFFER_ATTACHMENT_LAYERED 0x8DA7
#define GL_FRAMEBUFFER_INCOMPLETE_LAYER_TARGETS 0x8DA8
#define GL_GEOMETRY_SHADER 0x8DD9
#define GL_GEOMETRY_VERTICES_OUT 0x8916
#define GL_GEOMETRY_INPUT_TYPE 0x8917
#define GL_GEOMETRY_OUTPUT_TYPE 0x8918
#define GL_MAX_GEOMETRY_UNIFORM_COMPONENTS 0x8DDF
#define GL_MAX_GEOMETRY_OUTPUT_VERTICES 0x8DE0
#define GL_MAX_GEOMETRY_TOTAL_OUTPUT_COMPONENTS 0x8DE1
#define GL_MAX_VERTEX_OUTPUT_COMPONENTS 0x9122
#define GL_MAX_GEOMETRY_INPUT_COMPONENTS 0x9123
#define GL_MAX_GEOMETRY_OUTPUT_COMPONENTS 0x9124
#define GL_MAX_FRAGMENT_INPUT_COMPONENTS 0x9125
#define GL_CONTEXT_PROFILE_MASK 0x9126
#define GL_DEPTH_CLAMP 0x864F
#define GL_QUADS_FOLLOW_PROVOKING_VERTEX_CONVENTION 0x8E4C
#define GL_FIRST_VERTEX_CONVENTION 0x8E4D
#define GL_LAST_VERTEX_CONVENTION 0x8E4E
#define GL_PROVOKING_VERTEX 0x8E4F
#define GL_TEXTURE_CUBE_MAP_SEAMLESS 0x884F
#define GL_MAX_SERVER_WAIT_TIMEOUT 0x9111
#define GL_OBJECT_TYPE 0x9112
#define GL_SYNC_CONDITION 0x9113
#define GL_SYNC_STATUS 0x9114
#define GL_SYNC_FLAGS 0x9115
#define GL_SYNC_FENCE 0x9116
#define GL_SYNC_GPU_COMMANDS_COMPLETE 0x9117
#define GL_UNSIGNALED 0x9118
#define GL_SIGNALED 0x9119
#define GL_ALREADY_SIGNALED 0x911A
#define GL_TIMEOUT_EXPIRED 0x911B
#define GL_CONDITION_SATISFIED 0x911C
#define GL_WAIT_FAILED 0x911D
#define GL_TIMEOUT_IGNORED 0xFFFFFFFFFFFFFFFFull
#define GL_SYNC_FLUSH_COMMANDS_BIT 0x00000001
#define GL_SAMPLE_POSITION 0x8E50
#define GL_SAMPLE_MASK 0x8E51
#define GL_SAMPLE_MASK_VALUE 0x8E52
#define GL_MAX_SAMPLE_MASK_WORDS 0x8E59
#define GL_TEXTURE_2D_MULTISAMPLE 0x9100
#define GL_PROXY_TEXTURE_2D_MULTISAMPLE 0x9101
#define GL_TEXTURE_2D_MULTISAMPLE_ARRAY 0x9102
#define GL_PROXY_TEXTURE_2D_MULTISAMPLE_ARRAY 0x9103
#define GL_TEXTURE_BINDING_2D_MULTISAMPLE 0x9104
#define GL_TEXTURE_BINDING_2D_MULTISAMPLE_ARRAY 0x9105
#define GL_TEXTURE_SAMPLES 0x9106
#define GL_TEXTURE_FIXED_SAMPLE_LOCATIONS 0x9107
#define GL_SAMPLER_2D_MULTISAMPLE 0x9108
#define GL_INT_SAMPLER_2D_MULTISAMPLE 0x9109
#define GL_UNSIGNED_INT_SAMPLER_2D_MULTISAMPLE 0x910A
#define GL_SAMPLER_2D_MULTISAMPLE_ARRAY 0x910B
#define GL_INT_SAMPLER_2D_MULTISAMPLE_ARRAY 0x910C
#define GL_UNSIGNED_INT_SAMPLER_2D_MULTISAMPLE_ARRAY 0x910D
#define GL_MAX_COLOR_TEXTURE_SAMPLES 0x910E
#define GL_MAX_DEPTH_TEXTURE_SAMPLES 0x910F
#define GL_MAX_INTEGER_SAMPLES 0x9110
#define GL_VERTEX_ATTRIB_ARRAY_DIVISOR 0x88FE
#define GL_SRC1_COLOR 0x88F9
#define GL_ONE_MINUS_SRC1_COLOR 0x88FA
#define GL_ONE_MINUS_SRC1_ALPHA 0x88FB
#define GL_MAX_DUAL_SOURCE_DRAW_BUFFERS 0x88FC
#define GL_ANY_SAMPLES_PASSED 0x8C2F
#define GL_SAMPLER_BINDING 0x8919
#define GL_RGB10_A2UI 0x906F
#define GL_TEXTURE_SWIZZLE_R 0x8E42
#define GL_TEXTURE_SWIZZLE_G 0x8E43
#define GL_TEXTURE_SWIZZLE_B 0x8E44
#define GL_TEXTURE_SWIZZLE_A 0x8E45
#define GL_TEXTURE_SWIZZLE_RGBA 0x8E46
#define GL_TIME_ELAPSED 0x88BF
#define GL_TIMESTAMP 0x8E28
#define GL_INT_2_10_10_10_REV 0x8D9F
#define GL_MULTISAMPLE_ARB 0x809D
#define GL_SAMPLE_ALPHA_TO_COVERAGE_ARB 0x809E
#define GL_SAMPLE_ALPHA_TO_ONE_ARB 0x809F
#define GL_SAMPLE_COVERAGE_ARB 0x80A0
#define GL_SAMPLE_BUFFERS_ARB 0x80A8
#define GL_SAMPLES_ARB 0x80A9
#define GL_SAMPLE_COVERAGE_VALUE_ARB 0x80AA
#define GL_SAMPLE_COVERAGE_INVERT_ARB 0x80AB
#define GL_MULTISAMPLE_BIT_ARB 0x20000000
#define GL_CONTEXT_FLAG_ROBUST_ACCESS_BIT_ARB 0x00000004
#define GL_LOSE_CONTEXT_ON_RESET_ARB 0x8252
#define GL_GUILTY_CONTEXT_RESET_ARB 0x8253
#define GL_INNOCENT_CONTEXT_RESET_ARB 0x8254
#define GL_UNKNOWN_CONTEXT_RESET_ARB 0x8255
#define GL_RESET_NOTIFICATION_STRATEGY_ARB 0x8256
#define GL_NO_RESET_NOTIFICATION_ARB 0x8261
#define GL_DEBUG_OUTPUT_SYNCHRONOUS 0x8242
#define GL_DEBUG_NEXT_LOGGED_MESSAGE_LENGTH 0x8243
#define GL_DEBUG_CALLBACK_FUNCTION 0x8244
#define GL_DEBUG_CALLBACK_USER_PARAM 0x8245
#define GL_DEBUG_SOURCE_API 0x8246
#define GL_DEBUG_SOURCE_WINDOW_SYSTEM 0x8247
#define GL_DEBUG_SOURCE_SHADER_COMPILER 0x8248
#define GL_DEBUG_SOURCE_THIRD_PARTY 0x8249
#define GL_DEBUG_SOURCE_APPLICATION 0x824A
#define GL_DEBUG_SOURCE_OTHER 0x824B
#define GL_DEBUG_TYPE_ERROR 0x824C
#define GL_DEBUG_TYPE_DEPRECATED_BEHAVIOR 0x824D
#define GL_DEBUG_TYPE_UNDEFINED_BEHAVIOR 0x824E
#define GL_DEBUG_TYPE_PORTABILITY 0x824F
#define GL_DEBUG_TYPE_PERFORMANCE 0x8250
#define GL_DEBUG_TYPE_OTHER 0x8251
#define GL_DEBUG_TYPE_MARKER 0x8268
#define GL_DEBUG_TYPE_PUSH_GROUP 0x8269
#define GL_DEBUG_TYPE_POP_GROUP 0x826A
#define GL_DEBUG_SEVERITY_NOTIFICATION 0x826B
#define GL_MAX_DEBUG_GROUP_STACK_DEPTH 0x826C
#define GL_DEBUG_GROUP_STACK_DEPTH 0x826D
#define GL_BUFFER 0x82E0
#define GL_SHADER 0x82E1
#define GL_PROGRAM 0x82E2
#define GL_QUERY 0x82E3
#define GL_PROGRAM_PIPELINE 0x82E4
#define GL_SAMPLER 0x82E6
#define GL_MAX_LABEL_LENGTH 0x82E8
#define GL_MAX_DEBUG_MESSAGE_LENGTH 0x9143
#define GL_MAX_DEBUG_LOGGED_MESSAGES 0x9144
#define GL_DEBUG_LOGGED_MESSAGES 0x9145
#define GL_DEBUG_SEVERITY_HIGH 0x9146
#define GL_DEBUG_SEVERITY_MEDIUM 0x9147
#define GL_DEBUG_SEVERITY_LOW 0x9148
#define GL_DEBUG_OUTPUT 0x92E0
#define GL_CONTEXT_FLAG_DEBUG_BIT 0x00000002
#define GL_DISPLAY_LIST 0x82E7

/* ---- Slot types, each the command's own signature ------------------------------------------ */

typedef void (GLLOAD_APIENTRY *GlProc_glAccum)(GLenum op, GLfloat value);
typedef void (GLLOAD_APIENTRY *GlProc_glActiveTexture)(GLenum texture);
typedef void (GLLOAD_APIENTRY *GlProc_glAlphaFunc)(GLenum func, GLfloat ref);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glAreTexturesResident)(GLsizei n, const GLuint *textures, GLboolean *residences);
typedef void (GLLOAD_APIENTRY *GlProc_glArrayElement)(GLint i);
typedef void (GLLOAD_APIENTRY *GlProc_glAttachShader)(GLuint program, GLuint shader);
typedef void (GLLOAD_APIENTRY *GlProc_glBegin)(GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glBeginConditionalRender)(GLuint id, GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glBeginQuery)(GLenum target, GLuint id);
typedef void (GLLOAD_APIENTRY *GlProc_glBeginTransformFeedback)(GLenum primitiveMode);
typedef void (GLLOAD_APIENTRY *GlProc_glBindAttribLocation)(GLuint program, GLuint index, const GLchar *name);
typedef void (GLLOAD_APIENTRY *GlProc_glBindBuffer)(GLenum target, GLuint buffer);
typedef void (GLLOAD_APIENTRY *GlProc_glBindBufferBase)(GLenum target, GLuint index, GLuint buffer);
typedef void (GLLOAD_APIENTRY *GlProc_glBindBufferRange)(GLenum target, GLuint index, GLuint buffer, GLintptr offset, GLsizeiptr size);
typedef void (GLLOAD_APIENTRY *GlProc_glBindFragDataLocation)(GLuint program, GLuint color, const GLchar *name);
typedef void (GLLOAD_APIENTRY *GlProc_glBindFragDataLocationIndexed)(GLuint program, GLuint colorNumber, GLuint index, const GLchar *name);
typedef void (GLLOAD_APIENTRY *GlProc_glBindFramebuffer)(GLenum target, GLuint framebuffer);
typedef void (GLLOAD_APIENTRY *GlProc_glBindRenderbuffer)(GLenum target, GLuint renderbuffer);
typedef void (GLLOAD_APIENTRY *GlProc_glBindSampler)(GLuint unit, GLuint sampler);
typedef void (GLLOAD_APIENTRY *GlProc_glBindTexture)(GLenum target, GLuint texture);
typedef void (GLLOAD_APIENTRY *GlProc_glBindVertexArray)(GLuint array);
typedef void (GLLOAD_APIENTRY *GlProc_glBitmap)(GLsizei width, GLsizei height, GLfloat xorig, GLfloat yorig, GLfloat xmove, GLfloat ymove, const GLubyte *bitmap);
typedef void (GLLOAD_APIENTRY *GlProc_glBlendColor)(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glBlendEquation)(GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glBlendEquationSeparate)(GLenum modeRGB, GLenum modeAlpha);
typedef void (GLLOAD_APIENTRY *GlProc_glBlendFunc)(GLenum sfactor, GLenum dfactor);
typedef void (GLLOAD_APIENTRY *GlProc_glBlendFuncSeparate)(GLenum sfactorRGB, GLenum dfactorRGB, GLenum sfactorAlpha, GLenum dfactorAlpha);
typedef void (GLLOAD_APIENTRY *GlProc_glBlitFramebuffer)(GLint srcX0, GLint srcY0, GLint srcX1, GLint srcY1, GLint dstX0, GLint dstY0, GLint dstX1, GLint dstY1, GLbitfield mask, GLenum filter);
typedef void (GLLOAD_APIENTRY *GlProc_glBufferData)(GLenum target, GLsizeiptr size, const void *data, GLenum usage);
typedef void (GLLOAD_APIENTRY *GlProc_glBufferSubData)(GLenum target, GLintptr offset, GLsizeiptr size, const void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glCallList)(GLuint list);
typedef void (GLLOAD_APIENTRY *GlProc_glCallLists)(GLsizei n, GLenum type, const void *lists);
typedef GLenum (GLLOAD_APIENTRY *GlProc_glCheckFramebufferStatus)(GLenum target);
typedef void (GLLOAD_APIENTRY *GlProc_glClampColor)(GLenum target, GLenum clamp);
typedef void (GLLOAD_APIENTRY *GlProc_glClear)(GLbitfield mask);
typedef void (GLLOAD_APIENTRY *GlProc_glClearAccum)(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glClearBufferfi)(GLenum buffer, GLint drawbuffer, GLfloat depth, GLint stencil);
typedef void (GLLOAD_APIENTRY *GlProc_glClearBufferfv)(GLenum buffer, GLint drawbuffer, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glClearBufferiv)(GLenum buffer, GLint drawbuffer, const GLint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glClearBufferuiv)(GLenum buffer, GLint drawbuffer, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glClearColor)(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glClearDepth)(GLdouble depth);
typedef void (GLLOAD_APIENTRY *GlProc_glClearIndex)(GLfloat c);
typedef void (GLLOAD_APIENTRY *GlProc_glClearStencil)(GLint s);
typedef void (GLLOAD_APIENTRY *GlProc_glClientActiveTexture)(GLenum texture);
typedef GLenum (GLLOAD_APIENTRY *GlProc_glClientWaitSync)(GLsync sync, GLbitfield flags, GLuint64 timeout);
typedef void (GLLOAD_APIENTRY *GlProc_glClipPlane)(GLenum plane, const GLdouble *equation);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3b)(GLbyte red, GLbyte green, GLbyte blue);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3bv)(const GLbyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3d)(GLdouble red, GLdouble green, GLdouble blue);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3f)(GLfloat red, GLfloat green, GLfloat blue);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3i)(GLint red, GLint green, GLint blue);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3s)(GLshort red, GLshort green, GLshort blue);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3ub)(GLubyte red, GLubyte green, GLubyte blue);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3ubv)(const GLubyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3ui)(GLuint red, GLuint green, GLuint blue);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3uiv)(const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3us)(GLushort red, GLushort green, GLushort blue);
typedef void (GLLOAD_APIENTRY *GlProc_glColor3usv)(const GLushort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4b)(GLbyte red, GLbyte green, GLbyte blue, GLbyte alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4bv)(const GLbyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4d)(GLdouble red, GLdouble green, GLdouble blue, GLdouble alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4f)(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4i)(GLint red, GLint green, GLint blue, GLint alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4s)(GLshort red, GLshort green, GLshort blue, GLshort alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4ub)(GLubyte red, GLubyte green, GLubyte blue, GLubyte alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4ubv)(const GLubyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4ui)(GLuint red, GLuint green, GLuint blue, GLuint alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4uiv)(const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4us)(GLushort red, GLushort green, GLushort blue, GLushort alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColor4usv)(const GLushort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glColorMask)(GLboolean red, GLboolean green, GLboolean blue, GLboolean alpha);
typedef void (GLLOAD_APIENTRY *GlProc_glColorMaski)(GLuint index, GLboolean r, GLboolean g, GLboolean b, GLboolean a);
typedef void (GLLOAD_APIENTRY *GlProc_glColorMaterial)(GLenum face, GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glColorP3ui)(GLenum type, GLuint color);
typedef void (GLLOAD_APIENTRY *GlProc_glColorP3uiv)(GLenum type, const GLuint *color);
typedef void (GLLOAD_APIENTRY *GlProc_glColorP4ui)(GLenum type, GLuint color);
typedef void (GLLOAD_APIENTRY *GlProc_glColorP4uiv)(GLenum type, const GLuint *color);
typedef void (GLLOAD_APIENTRY *GlProc_glColorPointer)(GLint size, GLenum type, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glCompileShader)(GLuint shader);
typedef void (GLLOAD_APIENTRY *GlProc_glCompressedTexImage1D)(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLint border, GLsizei imageSize, const void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glCompressedTexImage2D)(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLint border, GLsizei imageSize, const void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glCompressedTexImage3D)(GLenum target, GLint level, GLenum internalformat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLsizei imageSize, const void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glCompressedTexSubImage1D)(GLenum target, GLint level, GLint xoffset, GLsizei width, GLenum format, GLsizei imageSize, const void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glCompressedTexSubImage2D)(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLsizei imageSize, const void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glCompressedTexSubImage3D)(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLsizei imageSize, const void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glCopyBufferSubData)(GLenum readTarget, GLenum writeTarget, GLintptr readOffset, GLintptr writeOffset, GLsizeiptr size);
typedef void (GLLOAD_APIENTRY *GlProc_glCopyPixels)(GLint x, GLint y, GLsizei width, GLsizei height, GLenum type);
typedef void (GLLOAD_APIENTRY *GlProc_glCopyTexImage1D)(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLint border);
typedef void (GLLOAD_APIENTRY *GlProc_glCopyTexImage2D)(GLenum target, GLint level, GLenum internalformat, GLint x, GLint y, GLsizei width, GLsizei height, GLint border);
typedef void (GLLOAD_APIENTRY *GlProc_glCopyTexSubImage1D)(GLenum target, GLint level, GLint xoffset, GLint x, GLint y, GLsizei width);
typedef void (GLLOAD_APIENTRY *GlProc_glCopyTexSubImage2D)(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint x, GLint y, GLsizei width, GLsizei height);
typedef void (GLLOAD_APIENTRY *GlProc_glCopyTexSubImage3D)(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLint x, GLint y, GLsizei width, GLsizei height);
typedef GLuint (GLLOAD_APIENTRY *GlProc_glCreateProgram)(void);
typedef GLuint (GLLOAD_APIENTRY *GlProc_glCreateShader)(GLenum type);
typedef void (GLLOAD_APIENTRY *GlProc_glCullFace)(GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glDebugMessageCallback)(GLDEBUGPROC callback, const void *userParam);
typedef void (GLLOAD_APIENTRY *GlProc_glDebugMessageControl)(GLenum source, GLenum type, GLenum severity, GLsizei count, const GLuint *ids, GLboolean enabled);
typedef void (GLLOAD_APIENTRY *GlProc_glDebugMessageInsert)(GLenum source, GLenum type, GLuint id, GLenum severity, GLsizei length, const GLchar *buf);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteBuffers)(GLsizei n, const GLuint *buffers);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteFramebuffers)(GLsizei n, const GLuint *framebuffers);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteLists)(GLuint list, GLsizei range);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteProgram)(GLuint program);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteQueries)(GLsizei n, const GLuint *ids);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteRenderbuffers)(GLsizei n, const GLuint *renderbuffers);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteSamplers)(GLsizei count, const GLuint *samplers);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteShader)(GLuint shader);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteSync)(GLsync sync);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteTextures)(GLsizei n, const GLuint *textures);
typedef void (GLLOAD_APIENTRY *GlProc_glDeleteVertexArrays)(GLsizei n, const GLuint *arrays);
typedef void (GLLOAD_APIENTRY *GlProc_glDepthFunc)(GLenum func);
typedef void (GLLOAD_APIENTRY *GlProc_glDepthMask)(GLboolean flag);
typedef void (GLLOAD_APIENTRY *GlProc_glDepthRange)(GLdouble n, GLdouble f);
typedef void (GLLOAD_APIENTRY *GlProc_glDetachShader)(GLuint program, GLuint shader);
typedef void (GLLOAD_APIENTRY *GlProc_glDisable)(GLenum cap);
typedef void (GLLOAD_APIENTRY *GlProc_glDisableClientState)(GLenum array);
typedef void (GLLOAD_APIENTRY *GlProc_glDisableVertexAttribArray)(GLuint index);
typedef void (GLLOAD_APIENTRY *GlProc_glDisablei)(GLenum target, GLuint index);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawArrays)(GLenum mode, GLint first, GLsizei count);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawArraysInstanced)(GLenum mode, GLint first, GLsizei count, GLsizei instancecount);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawBuffer)(GLenum buf);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawBuffers)(GLsizei n, const GLenum *bufs);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawElements)(GLenum mode, GLsizei count, GLenum type, const void *indices);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawElementsBaseVertex)(GLenum mode, GLsizei count, GLenum type, const void *indices, GLint basevertex);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawElementsInstanced)(GLenum mode, GLsizei count, GLenum type, const void *indices, GLsizei instancecount);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawElementsInstancedBaseVertex)(GLenum mode, GLsizei count, GLenum type, const void *indices, GLsizei instancecount, GLint basevertex);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawPixels)(GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawRangeElements)(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const void *indices);
typedef void (GLLOAD_APIENTRY *GlProc_glDrawRangeElementsBaseVertex)(GLenum mode, GLuint start, GLuint end, GLsizei count, GLenum type, const void *indices, GLint basevertex);
typedef void (GLLOAD_APIENTRY *GlProc_glEdgeFlag)(GLboolean flag);
typedef void (GLLOAD_APIENTRY *GlProc_glEdgeFlagPointer)(GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glEdgeFlagv)(const GLboolean *flag);
typedef void (GLLOAD_APIENTRY *GlProc_glEnable)(GLenum cap);
typedef void (GLLOAD_APIENTRY *GlProc_glEnableClientState)(GLenum array);
typedef void (GLLOAD_APIENTRY *GlProc_glEnableVertexAttribArray)(GLuint index);
typedef void (GLLOAD_APIENTRY *GlProc_glEnablei)(GLenum target, GLuint index);
typedef void (GLLOAD_APIENTRY *GlProc_glEnd)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glEndConditionalRender)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glEndList)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glEndQuery)(GLenum target);
typedef void (GLLOAD_APIENTRY *GlProc_glEndTransformFeedback)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalCoord1d)(GLdouble u);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalCoord1dv)(const GLdouble *u);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalCoord1f)(GLfloat u);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalCoord1fv)(const GLfloat *u);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalCoord2d)(GLdouble u, GLdouble v);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalCoord2dv)(const GLdouble *u);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalCoord2f)(GLfloat u, GLfloat v);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalCoord2fv)(const GLfloat *u);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalMesh1)(GLenum mode, GLint i1, GLint i2);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalMesh2)(GLenum mode, GLint i1, GLint i2, GLint j1, GLint j2);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalPoint1)(GLint i);
typedef void (GLLOAD_APIENTRY *GlProc_glEvalPoint2)(GLint i, GLint j);
typedef void (GLLOAD_APIENTRY *GlProc_glFeedbackBuffer)(GLsizei size, GLenum type, GLfloat *buffer);
typedef GLsync (GLLOAD_APIENTRY *GlProc_glFenceSync)(GLenum condition, GLbitfield flags);
typedef void (GLLOAD_APIENTRY *GlProc_glFinish)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glFlush)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glFlushMappedBufferRange)(GLenum target, GLintptr offset, GLsizeiptr length);
typedef void (GLLOAD_APIENTRY *GlProc_glFogCoordPointer)(GLenum type, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glFogCoordd)(GLdouble coord);
typedef void (GLLOAD_APIENTRY *GlProc_glFogCoorddv)(const GLdouble *coord);
typedef void (GLLOAD_APIENTRY *GlProc_glFogCoordf)(GLfloat coord);
typedef void (GLLOAD_APIENTRY *GlProc_glFogCoordfv)(const GLfloat *coord);
typedef void (GLLOAD_APIENTRY *GlProc_glFogf)(GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glFogfv)(GLenum pname, const GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glFogi)(GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glFogiv)(GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glFramebufferRenderbuffer)(GLenum target, GLenum attachment, GLenum renderbuffertarget, GLuint renderbuffer);
typedef void (GLLOAD_APIENTRY *GlProc_glFramebufferTexture)(GLenum target, GLenum attachment, GLuint texture, GLint level);
typedef void (GLLOAD_APIENTRY *GlProc_glFramebufferTexture1D)(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level);
typedef void (GLLOAD_APIENTRY *GlProc_glFramebufferTexture2D)(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level);
typedef void (GLLOAD_APIENTRY *GlProc_glFramebufferTexture3D)(GLenum target, GLenum attachment, GLenum textarget, GLuint texture, GLint level, GLint zoffset);
typedef void (GLLOAD_APIENTRY *GlProc_glFramebufferTextureLayer)(GLenum target, GLenum attachment, GLuint texture, GLint level, GLint layer);
typedef void (GLLOAD_APIENTRY *GlProc_glFrontFace)(GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glFrustum)(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar);
typedef void (GLLOAD_APIENTRY *GlProc_glGenBuffers)(GLsizei n, GLuint *buffers);
typedef void (GLLOAD_APIENTRY *GlProc_glGenFramebuffers)(GLsizei n, GLuint *framebuffers);
typedef GLuint (GLLOAD_APIENTRY *GlProc_glGenLists)(GLsizei range);
typedef void (GLLOAD_APIENTRY *GlProc_glGenQueries)(GLsizei n, GLuint *ids);
typedef void (GLLOAD_APIENTRY *GlProc_glGenRenderbuffers)(GLsizei n, GLuint *renderbuffers);
typedef void (GLLOAD_APIENTRY *GlProc_glGenSamplers)(GLsizei count, GLuint *samplers);
typedef void (GLLOAD_APIENTRY *GlProc_glGenTextures)(GLsizei n, GLuint *textures);
typedef void (GLLOAD_APIENTRY *GlProc_glGenVertexArrays)(GLsizei n, GLuint *arrays);
typedef void (GLLOAD_APIENTRY *GlProc_glGenerateMipmap)(GLenum target);
typedef void (GLLOAD_APIENTRY *GlProc_glGetActiveAttrib)(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name);
typedef void (GLLOAD_APIENTRY *GlProc_glGetActiveUniform)(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLint *size, GLenum *type, GLchar *name);
typedef void (GLLOAD_APIENTRY *GlProc_glGetActiveUniformBlockName)(GLuint program, GLuint uniformBlockIndex, GLsizei bufSize, GLsizei *length, GLchar *uniformBlockName);
typedef void (GLLOAD_APIENTRY *GlProc_glGetActiveUniformBlockiv)(GLuint program, GLuint uniformBlockIndex, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetActiveUniformName)(GLuint program, GLuint uniformIndex, GLsizei bufSize, GLsizei *length, GLchar *uniformName);
typedef void (GLLOAD_APIENTRY *GlProc_glGetActiveUniformsiv)(GLuint program, GLsizei uniformCount, const GLuint *uniformIndices, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetAttachedShaders)(GLuint program, GLsizei maxCount, GLsizei *count, GLuint *shaders);
typedef GLint (GLLOAD_APIENTRY *GlProc_glGetAttribLocation)(GLuint program, const GLchar *name);
typedef void (GLLOAD_APIENTRY *GlProc_glGetBooleani_v)(GLenum target, GLuint index, GLboolean *data);
typedef void (GLLOAD_APIENTRY *GlProc_glGetBooleanv)(GLenum pname, GLboolean *data);
typedef void (GLLOAD_APIENTRY *GlProc_glGetBufferParameteri64v)(GLenum target, GLenum pname, GLint64 *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetBufferParameteriv)(GLenum target, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetBufferPointerv)(GLenum target, GLenum pname, void **params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetBufferSubData)(GLenum target, GLintptr offset, GLsizeiptr size, void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glGetClipPlane)(GLenum plane, GLdouble *equation);
typedef void (GLLOAD_APIENTRY *GlProc_glGetCompressedTexImage)(GLenum target, GLint level, void *img);
typedef GLuint (GLLOAD_APIENTRY *GlProc_glGetDebugMessageLog)(GLuint count, GLsizei bufSize, GLenum *sources, GLenum *types, GLuint *ids, GLenum *severities, GLsizei *lengths, GLchar *messageLog);
typedef void (GLLOAD_APIENTRY *GlProc_glGetDoublev)(GLenum pname, GLdouble *data);
typedef GLenum (GLLOAD_APIENTRY *GlProc_glGetError)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glGetFloatv)(GLenum pname, GLfloat *data);
typedef GLint (GLLOAD_APIENTRY *GlProc_glGetFragDataIndex)(GLuint program, const GLchar *name);
typedef GLint (GLLOAD_APIENTRY *GlProc_glGetFragDataLocation)(GLuint program, const GLchar *name);
typedef void (GLLOAD_APIENTRY *GlProc_glGetFramebufferAttachmentParameteriv)(GLenum target, GLenum attachment, GLenum pname, GLint *params);
typedef GLenum (GLLOAD_APIENTRY *GlProc_glGetGraphicsResetStatusARB)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glGetInteger64i_v)(GLenum target, GLuint index, GLint64 *data);
typedef void (GLLOAD_APIENTRY *GlProc_glGetInteger64v)(GLenum pname, GLint64 *data);
typedef void (GLLOAD_APIENTRY *GlProc_glGetIntegeri_v)(GLenum target, GLuint index, GLint *data);
typedef void (GLLOAD_APIENTRY *GlProc_glGetIntegerv)(GLenum pname, GLint *data);
typedef void (GLLOAD_APIENTRY *GlProc_glGetLightfv)(GLenum light, GLenum pname, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetLightiv)(GLenum light, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetMapdv)(GLenum target, GLenum query, GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glGetMapfv)(GLenum target, GLenum query, GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glGetMapiv)(GLenum target, GLenum query, GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glGetMaterialfv)(GLenum face, GLenum pname, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetMaterialiv)(GLenum face, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetMultisamplefv)(GLenum pname, GLuint index, GLfloat *val);
typedef void (GLLOAD_APIENTRY *GlProc_glGetObjectLabel)(GLenum identifier, GLuint name, GLsizei bufSize, GLsizei *length, GLchar *label);
typedef void (GLLOAD_APIENTRY *GlProc_glGetObjectPtrLabel)(const void *ptr, GLsizei bufSize, GLsizei *length, GLchar *label);
typedef void (GLLOAD_APIENTRY *GlProc_glGetPixelMapfv)(GLenum map, GLfloat *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetPixelMapuiv)(GLenum map, GLuint *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetPixelMapusv)(GLenum map, GLushort *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetPointerv)(GLenum pname, void **params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetPolygonStipple)(GLubyte *mask);
typedef void (GLLOAD_APIENTRY *GlProc_glGetProgramInfoLog)(GLuint program, GLsizei bufSize, GLsizei *length, GLchar *infoLog);
typedef void (GLLOAD_APIENTRY *GlProc_glGetProgramiv)(GLuint program, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetQueryObjecti64v)(GLuint id, GLenum pname, GLint64 *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetQueryObjectiv)(GLuint id, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetQueryObjectui64v)(GLuint id, GLenum pname, GLuint64 *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetQueryObjectuiv)(GLuint id, GLenum pname, GLuint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetQueryiv)(GLenum target, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetRenderbufferParameteriv)(GLenum target, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetSamplerParameterIiv)(GLuint sampler, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetSamplerParameterIuiv)(GLuint sampler, GLenum pname, GLuint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetSamplerParameterfv)(GLuint sampler, GLenum pname, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetSamplerParameteriv)(GLuint sampler, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetShaderInfoLog)(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *infoLog);
typedef void (GLLOAD_APIENTRY *GlProc_glGetShaderSource)(GLuint shader, GLsizei bufSize, GLsizei *length, GLchar *source);
typedef void (GLLOAD_APIENTRY *GlProc_glGetShaderiv)(GLuint shader, GLenum pname, GLint *params);
typedef const GLubyte * (GLLOAD_APIENTRY *GlProc_glGetString)(GLenum name);
typedef const GLubyte * (GLLOAD_APIENTRY *GlProc_glGetStringi)(GLenum name, GLuint index);
typedef void (GLLOAD_APIENTRY *GlProc_glGetSynciv)(GLsync sync, GLenum pname, GLsizei count, GLsizei *length, GLint *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexEnvfv)(GLenum target, GLenum pname, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexEnviv)(GLenum target, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexGendv)(GLenum coord, GLenum pname, GLdouble *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexGenfv)(GLenum coord, GLenum pname, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexGeniv)(GLenum coord, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexImage)(GLenum target, GLint level, GLenum format, GLenum type, void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexLevelParameterfv)(GLenum target, GLint level, GLenum pname, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexLevelParameteriv)(GLenum target, GLint level, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexParameterIiv)(GLenum target, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexParameterIuiv)(GLenum target, GLenum pname, GLuint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexParameterfv)(GLenum target, GLenum pname, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTexParameteriv)(GLenum target, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetTransformFeedbackVarying)(GLuint program, GLuint index, GLsizei bufSize, GLsizei *length, GLsizei *size, GLenum *type, GLchar *name);
typedef GLuint (GLLOAD_APIENTRY *GlProc_glGetUniformBlockIndex)(GLuint program, const GLchar *uniformBlockName);
typedef void (GLLOAD_APIENTRY *GlProc_glGetUniformIndices)(GLuint program, GLsizei uniformCount, const GLchar *const*uniformNames, GLuint *uniformIndices);
typedef GLint (GLLOAD_APIENTRY *GlProc_glGetUniformLocation)(GLuint program, const GLchar *name);
typedef void (GLLOAD_APIENTRY *GlProc_glGetUniformfv)(GLuint program, GLint location, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetUniformiv)(GLuint program, GLint location, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetUniformuiv)(GLuint program, GLint location, GLuint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetVertexAttribIiv)(GLuint index, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetVertexAttribIuiv)(GLuint index, GLenum pname, GLuint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetVertexAttribPointerv)(GLuint index, GLenum pname, void **pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glGetVertexAttribdv)(GLuint index, GLenum pname, GLdouble *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetVertexAttribfv)(GLuint index, GLenum pname, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetVertexAttribiv)(GLuint index, GLenum pname, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnColorTableARB)(GLenum target, GLenum format, GLenum type, GLsizei bufSize, void *table);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnCompressedTexImageARB)(GLenum target, GLint lod, GLsizei bufSize, void *img);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnConvolutionFilterARB)(GLenum target, GLenum format, GLenum type, GLsizei bufSize, void *image);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnHistogramARB)(GLenum target, GLboolean reset, GLenum format, GLenum type, GLsizei bufSize, void *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnMapdvARB)(GLenum target, GLenum query, GLsizei bufSize, GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnMapfvARB)(GLenum target, GLenum query, GLsizei bufSize, GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnMapivARB)(GLenum target, GLenum query, GLsizei bufSize, GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnMinmaxARB)(GLenum target, GLboolean reset, GLenum format, GLenum type, GLsizei bufSize, void *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnPixelMapfvARB)(GLenum map, GLsizei bufSize, GLfloat *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnPixelMapuivARB)(GLenum map, GLsizei bufSize, GLuint *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnPixelMapusvARB)(GLenum map, GLsizei bufSize, GLushort *values);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnPolygonStippleARB)(GLsizei bufSize, GLubyte *pattern);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnSeparableFilterARB)(GLenum target, GLenum format, GLenum type, GLsizei rowBufSize, void *row, GLsizei columnBufSize, void *column, void *span);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnTexImageARB)(GLenum target, GLint level, GLenum format, GLenum type, GLsizei bufSize, void *img);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnUniformdvARB)(GLuint program, GLint location, GLsizei bufSize, GLdouble *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnUniformfvARB)(GLuint program, GLint location, GLsizei bufSize, GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnUniformivARB)(GLuint program, GLint location, GLsizei bufSize, GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glGetnUniformuivARB)(GLuint program, GLint location, GLsizei bufSize, GLuint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glHint)(GLenum target, GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexMask)(GLuint mask);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexPointer)(GLenum type, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexd)(GLdouble c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexdv)(const GLdouble *c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexf)(GLfloat c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexfv)(const GLfloat *c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexi)(GLint c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexiv)(const GLint *c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexs)(GLshort c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexsv)(const GLshort *c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexub)(GLubyte c);
typedef void (GLLOAD_APIENTRY *GlProc_glIndexubv)(const GLubyte *c);
typedef void (GLLOAD_APIENTRY *GlProc_glInitNames)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glInterleavedArrays)(GLenum format, GLsizei stride, const void *pointer);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsBuffer)(GLuint buffer);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsEnabled)(GLenum cap);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsEnabledi)(GLenum target, GLuint index);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsFramebuffer)(GLuint framebuffer);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsList)(GLuint list);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsProgram)(GLuint program);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsQuery)(GLuint id);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsRenderbuffer)(GLuint renderbuffer);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsSampler)(GLuint sampler);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsShader)(GLuint shader);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsSync)(GLsync sync);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsTexture)(GLuint texture);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glIsVertexArray)(GLuint array);
typedef void (GLLOAD_APIENTRY *GlProc_glLightModelf)(GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glLightModelfv)(GLenum pname, const GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glLightModeli)(GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glLightModeliv)(GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glLightf)(GLenum light, GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glLightfv)(GLenum light, GLenum pname, const GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glLighti)(GLenum light, GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glLightiv)(GLenum light, GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glLineStipple)(GLint factor, GLushort pattern);
typedef void (GLLOAD_APIENTRY *GlProc_glLineWidth)(GLfloat width);
typedef void (GLLOAD_APIENTRY *GlProc_glLinkProgram)(GLuint program);
typedef void (GLLOAD_APIENTRY *GlProc_glListBase)(GLuint base);
typedef void (GLLOAD_APIENTRY *GlProc_glLoadIdentity)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glLoadMatrixd)(const GLdouble *m);
typedef void (GLLOAD_APIENTRY *GlProc_glLoadMatrixf)(const GLfloat *m);
typedef void (GLLOAD_APIENTRY *GlProc_glLoadName)(GLuint name);
typedef void (GLLOAD_APIENTRY *GlProc_glLoadTransposeMatrixd)(const GLdouble *m);
typedef void (GLLOAD_APIENTRY *GlProc_glLoadTransposeMatrixf)(const GLfloat *m);
typedef void (GLLOAD_APIENTRY *GlProc_glLogicOp)(GLenum opcode);
typedef void (GLLOAD_APIENTRY *GlProc_glMap1d)(GLenum target, GLdouble u1, GLdouble u2, GLint stride, GLint order, const GLdouble *points);
typedef void (GLLOAD_APIENTRY *GlProc_glMap1f)(GLenum target, GLfloat u1, GLfloat u2, GLint stride, GLint order, const GLfloat *points);
typedef void (GLLOAD_APIENTRY *GlProc_glMap2d)(GLenum target, GLdouble u1, GLdouble u2, GLint ustride, GLint uorder, GLdouble v1, GLdouble v2, GLint vstride, GLint vorder, const GLdouble *points);
typedef void (GLLOAD_APIENTRY *GlProc_glMap2f)(GLenum target, GLfloat u1, GLfloat u2, GLint ustride, GLint uorder, GLfloat v1, GLfloat v2, GLint vstride, GLint vorder, const GLfloat *points);
typedef void * (GLLOAD_APIENTRY *GlProc_glMapBuffer)(GLenum target, GLenum access);
typedef void * (GLLOAD_APIENTRY *GlProc_glMapBufferRange)(GLenum target, GLintptr offset, GLsizeiptr length, GLbitfield access);
typedef void (GLLOAD_APIENTRY *GlProc_glMapGrid1d)(GLint un, GLdouble u1, GLdouble u2);
typedef void (GLLOAD_APIENTRY *GlProc_glMapGrid1f)(GLint un, GLfloat u1, GLfloat u2);
typedef void (GLLOAD_APIENTRY *GlProc_glMapGrid2d)(GLint un, GLdouble u1, GLdouble u2, GLint vn, GLdouble v1, GLdouble v2);
typedef void (GLLOAD_APIENTRY *GlProc_glMapGrid2f)(GLint un, GLfloat u1, GLfloat u2, GLint vn, GLfloat v1, GLfloat v2);
typedef void (GLLOAD_APIENTRY *GlProc_glMaterialf)(GLenum face, GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glMaterialfv)(GLenum face, GLenum pname, const GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glMateriali)(GLenum face, GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glMaterialiv)(GLenum face, GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glMatrixMode)(GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glMultMatrixd)(const GLdouble *m);
typedef void (GLLOAD_APIENTRY *GlProc_glMultMatrixf)(const GLfloat *m);
typedef void (GLLOAD_APIENTRY *GlProc_glMultTransposeMatrixd)(const GLdouble *m);
typedef void (GLLOAD_APIENTRY *GlProc_glMultTransposeMatrixf)(const GLfloat *m);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiDrawArrays)(GLenum mode, const GLint *first, const GLsizei *count, GLsizei drawcount);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiDrawElements)(GLenum mode, const GLsizei *count, GLenum type, const void *const*indices, GLsizei drawcount);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiDrawElementsBaseVertex)(GLenum mode, const GLsizei *count, GLenum type, const void *const*indices, GLsizei drawcount, const GLint *basevertex);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord1d)(GLenum target, GLdouble s);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord1dv)(GLenum target, const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord1f)(GLenum target, GLfloat s);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord1fv)(GLenum target, const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord1i)(GLenum target, GLint s);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord1iv)(GLenum target, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord1s)(GLenum target, GLshort s);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord1sv)(GLenum target, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord2d)(GLenum target, GLdouble s, GLdouble t);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord2dv)(GLenum target, const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord2f)(GLenum target, GLfloat s, GLfloat t);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord2fv)(GLenum target, const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord2i)(GLenum target, GLint s, GLint t);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord2iv)(GLenum target, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord2s)(GLenum target, GLshort s, GLshort t);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord2sv)(GLenum target, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord3d)(GLenum target, GLdouble s, GLdouble t, GLdouble r);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord3dv)(GLenum target, const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord3f)(GLenum target, GLfloat s, GLfloat t, GLfloat r);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord3fv)(GLenum target, const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord3i)(GLenum target, GLint s, GLint t, GLint r);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord3iv)(GLenum target, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord3s)(GLenum target, GLshort s, GLshort t, GLshort r);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord3sv)(GLenum target, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord4d)(GLenum target, GLdouble s, GLdouble t, GLdouble r, GLdouble q);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord4dv)(GLenum target, const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord4f)(GLenum target, GLfloat s, GLfloat t, GLfloat r, GLfloat q);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord4fv)(GLenum target, const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord4i)(GLenum target, GLint s, GLint t, GLint r, GLint q);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord4iv)(GLenum target, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord4s)(GLenum target, GLshort s, GLshort t, GLshort r, GLshort q);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoord4sv)(GLenum target, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoordP1ui)(GLenum texture, GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoordP1uiv)(GLenum texture, GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoordP2ui)(GLenum texture, GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoordP2uiv)(GLenum texture, GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoordP3ui)(GLenum texture, GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoordP3uiv)(GLenum texture, GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoordP4ui)(GLenum texture, GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glMultiTexCoordP4uiv)(GLenum texture, GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glNewList)(GLuint list, GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3b)(GLbyte nx, GLbyte ny, GLbyte nz);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3bv)(const GLbyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3d)(GLdouble nx, GLdouble ny, GLdouble nz);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3f)(GLfloat nx, GLfloat ny, GLfloat nz);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3i)(GLint nx, GLint ny, GLint nz);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3s)(GLshort nx, GLshort ny, GLshort nz);
typedef void (GLLOAD_APIENTRY *GlProc_glNormal3sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glNormalP3ui)(GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glNormalP3uiv)(GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glNormalPointer)(GLenum type, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glObjectLabel)(GLenum identifier, GLuint name, GLsizei length, const GLchar *label);
typedef void (GLLOAD_APIENTRY *GlProc_glObjectPtrLabel)(const void *ptr, GLsizei length, const GLchar *label);
typedef void (GLLOAD_APIENTRY *GlProc_glOrtho)(GLdouble left, GLdouble right, GLdouble bottom, GLdouble top, GLdouble zNear, GLdouble zFar);
typedef void (GLLOAD_APIENTRY *GlProc_glPassThrough)(GLfloat token);
typedef void (GLLOAD_APIENTRY *GlProc_glPixelMapfv)(GLenum map, GLsizei mapsize, const GLfloat *values);
typedef void (GLLOAD_APIENTRY *GlProc_glPixelMapuiv)(GLenum map, GLsizei mapsize, const GLuint *values);
typedef void (GLLOAD_APIENTRY *GlProc_glPixelMapusv)(GLenum map, GLsizei mapsize, const GLushort *values);
typedef void (GLLOAD_APIENTRY *GlProc_glPixelStoref)(GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glPixelStorei)(GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glPixelTransferf)(GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glPixelTransferi)(GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glPixelZoom)(GLfloat xfactor, GLfloat yfactor);
typedef void (GLLOAD_APIENTRY *GlProc_glPointParameterf)(GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glPointParameterfv)(GLenum pname, const GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glPointParameteri)(GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glPointParameteriv)(GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glPointSize)(GLfloat size);
typedef void (GLLOAD_APIENTRY *GlProc_glPolygonMode)(GLenum face, GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glPolygonOffset)(GLfloat factor, GLfloat units);
typedef void (GLLOAD_APIENTRY *GlProc_glPolygonStipple)(const GLubyte *mask);
typedef void (GLLOAD_APIENTRY *GlProc_glPopAttrib)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glPopClientAttrib)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glPopDebugGroup)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glPopMatrix)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glPopName)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glPrimitiveRestartIndex)(GLuint index);
typedef void (GLLOAD_APIENTRY *GlProc_glPrioritizeTextures)(GLsizei n, const GLuint *textures, const GLfloat *priorities);
typedef void (GLLOAD_APIENTRY *GlProc_glProvokingVertex)(GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glPushAttrib)(GLbitfield mask);
typedef void (GLLOAD_APIENTRY *GlProc_glPushClientAttrib)(GLbitfield mask);
typedef void (GLLOAD_APIENTRY *GlProc_glPushDebugGroup)(GLenum source, GLuint id, GLsizei length, const GLchar *message);
typedef void (GLLOAD_APIENTRY *GlProc_glPushMatrix)(void);
typedef void (GLLOAD_APIENTRY *GlProc_glPushName)(GLuint name);
typedef void (GLLOAD_APIENTRY *GlProc_glQueryCounter)(GLuint id, GLenum target);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos2d)(GLdouble x, GLdouble y);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos2dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos2f)(GLfloat x, GLfloat y);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos2fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos2i)(GLint x, GLint y);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos2iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos2s)(GLshort x, GLshort y);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos2sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos3d)(GLdouble x, GLdouble y, GLdouble z);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos3dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos3f)(GLfloat x, GLfloat y, GLfloat z);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos3fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos3i)(GLint x, GLint y, GLint z);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos3iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos3s)(GLshort x, GLshort y, GLshort z);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos3sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos4d)(GLdouble x, GLdouble y, GLdouble z, GLdouble w);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos4dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos4f)(GLfloat x, GLfloat y, GLfloat z, GLfloat w);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos4fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos4i)(GLint x, GLint y, GLint z, GLint w);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos4iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos4s)(GLshort x, GLshort y, GLshort z, GLshort w);
typedef void (GLLOAD_APIENTRY *GlProc_glRasterPos4sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glReadBuffer)(GLenum src);
typedef void (GLLOAD_APIENTRY *GlProc_glReadPixels)(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glReadnPixels)(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLsizei bufSize, void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glReadnPixelsARB)(GLint x, GLint y, GLsizei width, GLsizei height, GLenum format, GLenum type, GLsizei bufSize, void *data);
typedef void (GLLOAD_APIENTRY *GlProc_glRectd)(GLdouble x1, GLdouble y1, GLdouble x2, GLdouble y2);
typedef void (GLLOAD_APIENTRY *GlProc_glRectdv)(const GLdouble *v1, const GLdouble *v2);
typedef void (GLLOAD_APIENTRY *GlProc_glRectf)(GLfloat x1, GLfloat y1, GLfloat x2, GLfloat y2);
typedef void (GLLOAD_APIENTRY *GlProc_glRectfv)(const GLfloat *v1, const GLfloat *v2);
typedef void (GLLOAD_APIENTRY *GlProc_glRecti)(GLint x1, GLint y1, GLint x2, GLint y2);
typedef void (GLLOAD_APIENTRY *GlProc_glRectiv)(const GLint *v1, const GLint *v2);
typedef void (GLLOAD_APIENTRY *GlProc_glRects)(GLshort x1, GLshort y1, GLshort x2, GLshort y2);
typedef void (GLLOAD_APIENTRY *GlProc_glRectsv)(const GLshort *v1, const GLshort *v2);
typedef GLint (GLLOAD_APIENTRY *GlProc_glRenderMode)(GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glRenderbufferStorage)(GLenum target, GLenum internalformat, GLsizei width, GLsizei height);
typedef void (GLLOAD_APIENTRY *GlProc_glRenderbufferStorageMultisample)(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height);
typedef void (GLLOAD_APIENTRY *GlProc_glRotated)(GLdouble angle, GLdouble x, GLdouble y, GLdouble z);
typedef void (GLLOAD_APIENTRY *GlProc_glRotatef)(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
typedef void (GLLOAD_APIENTRY *GlProc_glSampleCoverage)(GLfloat value, GLboolean invert);
typedef void (GLLOAD_APIENTRY *GlProc_glSampleCoverageARB)(GLfloat value, GLboolean invert);
typedef void (GLLOAD_APIENTRY *GlProc_glSampleMaski)(GLuint maskNumber, GLbitfield mask);
typedef void (GLLOAD_APIENTRY *GlProc_glSamplerParameterIiv)(GLuint sampler, GLenum pname, const GLint *param);
typedef void (GLLOAD_APIENTRY *GlProc_glSamplerParameterIuiv)(GLuint sampler, GLenum pname, const GLuint *param);
typedef void (GLLOAD_APIENTRY *GlProc_glSamplerParameterf)(GLuint sampler, GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glSamplerParameterfv)(GLuint sampler, GLenum pname, const GLfloat *param);
typedef void (GLLOAD_APIENTRY *GlProc_glSamplerParameteri)(GLuint sampler, GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glSamplerParameteriv)(GLuint sampler, GLenum pname, const GLint *param);
typedef void (GLLOAD_APIENTRY *GlProc_glScaled)(GLdouble x, GLdouble y, GLdouble z);
typedef void (GLLOAD_APIENTRY *GlProc_glScalef)(GLfloat x, GLfloat y, GLfloat z);
typedef void (GLLOAD_APIENTRY *GlProc_glScissor)(GLint x, GLint y, GLsizei width, GLsizei height);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3b)(GLbyte red, GLbyte green, GLbyte blue);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3bv)(const GLbyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3d)(GLdouble red, GLdouble green, GLdouble blue);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3f)(GLfloat red, GLfloat green, GLfloat blue);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3i)(GLint red, GLint green, GLint blue);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3s)(GLshort red, GLshort green, GLshort blue);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3ub)(GLubyte red, GLubyte green, GLubyte blue);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3ubv)(const GLubyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3ui)(GLuint red, GLuint green, GLuint blue);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3uiv)(const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3us)(GLushort red, GLushort green, GLushort blue);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColor3usv)(const GLushort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColorP3ui)(GLenum type, GLuint color);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColorP3uiv)(GLenum type, const GLuint *color);
typedef void (GLLOAD_APIENTRY *GlProc_glSecondaryColorPointer)(GLint size, GLenum type, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glSelectBuffer)(GLsizei size, GLuint *buffer);
typedef void (GLLOAD_APIENTRY *GlProc_glShadeModel)(GLenum mode);
typedef void (GLLOAD_APIENTRY *GlProc_glShaderSource)(GLuint shader, GLsizei count, const GLchar *const*string, const GLint *length);
typedef void (GLLOAD_APIENTRY *GlProc_glStencilFunc)(GLenum func, GLint ref, GLuint mask);
typedef void (GLLOAD_APIENTRY *GlProc_glStencilFuncSeparate)(GLenum face, GLenum func, GLint ref, GLuint mask);
typedef void (GLLOAD_APIENTRY *GlProc_glStencilMask)(GLuint mask);
typedef void (GLLOAD_APIENTRY *GlProc_glStencilMaskSeparate)(GLenum face, GLuint mask);
typedef void (GLLOAD_APIENTRY *GlProc_glStencilOp)(GLenum fail, GLenum zfail, GLenum zpass);
typedef void (GLLOAD_APIENTRY *GlProc_glStencilOpSeparate)(GLenum face, GLenum sfail, GLenum dpfail, GLenum dppass);
typedef void (GLLOAD_APIENTRY *GlProc_glTexBuffer)(GLenum target, GLenum internalformat, GLuint buffer);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord1d)(GLdouble s);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord1dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord1f)(GLfloat s);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord1fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord1i)(GLint s);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord1iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord1s)(GLshort s);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord1sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord2d)(GLdouble s, GLdouble t);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord2dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord2f)(GLfloat s, GLfloat t);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord2fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord2i)(GLint s, GLint t);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord2iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord2s)(GLshort s, GLshort t);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord2sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord3d)(GLdouble s, GLdouble t, GLdouble r);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord3dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord3f)(GLfloat s, GLfloat t, GLfloat r);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord3fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord3i)(GLint s, GLint t, GLint r);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord3iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord3s)(GLshort s, GLshort t, GLshort r);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord3sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord4d)(GLdouble s, GLdouble t, GLdouble r, GLdouble q);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord4dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord4f)(GLfloat s, GLfloat t, GLfloat r, GLfloat q);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord4fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord4i)(GLint s, GLint t, GLint r, GLint q);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord4iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord4s)(GLshort s, GLshort t, GLshort r, GLshort q);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoord4sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordP1ui)(GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordP1uiv)(GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordP2ui)(GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordP2uiv)(GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordP3ui)(GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordP3uiv)(GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordP4ui)(GLenum type, GLuint coords);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordP4uiv)(GLenum type, const GLuint *coords);
typedef void (GLLOAD_APIENTRY *GlProc_glTexCoordPointer)(GLint size, GLenum type, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glTexEnvf)(GLenum target, GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glTexEnvfv)(GLenum target, GLenum pname, const GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexEnvi)(GLenum target, GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glTexEnviv)(GLenum target, GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexGend)(GLenum coord, GLenum pname, GLdouble param);
typedef void (GLLOAD_APIENTRY *GlProc_glTexGendv)(GLenum coord, GLenum pname, const GLdouble *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexGenf)(GLenum coord, GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glTexGenfv)(GLenum coord, GLenum pname, const GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexGeni)(GLenum coord, GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glTexGeniv)(GLenum coord, GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexImage1D)(GLenum target, GLint level, GLint internalformat, GLsizei width, GLint border, GLenum format, GLenum type, const void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glTexImage2D)(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLint border, GLenum format, GLenum type, const void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glTexImage2DMultisample)(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height, GLboolean fixedsamplelocations);
typedef void (GLLOAD_APIENTRY *GlProc_glTexImage3D)(GLenum target, GLint level, GLint internalformat, GLsizei width, GLsizei height, GLsizei depth, GLint border, GLenum format, GLenum type, const void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glTexImage3DMultisample)(GLenum target, GLsizei samples, GLenum internalformat, GLsizei width, GLsizei height, GLsizei depth, GLboolean fixedsamplelocations);
typedef void (GLLOAD_APIENTRY *GlProc_glTexParameterIiv)(GLenum target, GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexParameterIuiv)(GLenum target, GLenum pname, const GLuint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexParameterf)(GLenum target, GLenum pname, GLfloat param);
typedef void (GLLOAD_APIENTRY *GlProc_glTexParameterfv)(GLenum target, GLenum pname, const GLfloat *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexParameteri)(GLenum target, GLenum pname, GLint param);
typedef void (GLLOAD_APIENTRY *GlProc_glTexParameteriv)(GLenum target, GLenum pname, const GLint *params);
typedef void (GLLOAD_APIENTRY *GlProc_glTexSubImage1D)(GLenum target, GLint level, GLint xoffset, GLsizei width, GLenum format, GLenum type, const void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glTexSubImage2D)(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLsizei width, GLsizei height, GLenum format, GLenum type, const void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glTexSubImage3D)(GLenum target, GLint level, GLint xoffset, GLint yoffset, GLint zoffset, GLsizei width, GLsizei height, GLsizei depth, GLenum format, GLenum type, const void *pixels);
typedef void (GLLOAD_APIENTRY *GlProc_glTransformFeedbackVaryings)(GLuint program, GLsizei count, const GLchar *const*varyings, GLenum bufferMode);
typedef void (GLLOAD_APIENTRY *GlProc_glTranslated)(GLdouble x, GLdouble y, GLdouble z);
typedef void (GLLOAD_APIENTRY *GlProc_glTranslatef)(GLfloat x, GLfloat y, GLfloat z);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform1f)(GLint location, GLfloat v0);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform1fv)(GLint location, GLsizei count, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform1i)(GLint location, GLint v0);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform1iv)(GLint location, GLsizei count, const GLint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform1ui)(GLint location, GLuint v0);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform1uiv)(GLint location, GLsizei count, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform2f)(GLint location, GLfloat v0, GLfloat v1);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform2fv)(GLint location, GLsizei count, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform2i)(GLint location, GLint v0, GLint v1);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform2iv)(GLint location, GLsizei count, const GLint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform2ui)(GLint location, GLuint v0, GLuint v1);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform2uiv)(GLint location, GLsizei count, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform3f)(GLint location, GLfloat v0, GLfloat v1, GLfloat v2);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform3fv)(GLint location, GLsizei count, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform3i)(GLint location, GLint v0, GLint v1, GLint v2);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform3iv)(GLint location, GLsizei count, const GLint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform3ui)(GLint location, GLuint v0, GLuint v1, GLuint v2);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform3uiv)(GLint location, GLsizei count, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform4f)(GLint location, GLfloat v0, GLfloat v1, GLfloat v2, GLfloat v3);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform4fv)(GLint location, GLsizei count, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform4i)(GLint location, GLint v0, GLint v1, GLint v2, GLint v3);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform4iv)(GLint location, GLsizei count, const GLint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform4ui)(GLint location, GLuint v0, GLuint v1, GLuint v2, GLuint v3);
typedef void (GLLOAD_APIENTRY *GlProc_glUniform4uiv)(GLint location, GLsizei count, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformBlockBinding)(GLuint program, GLuint uniformBlockIndex, GLuint uniformBlockBinding);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix2fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix2x3fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix2x4fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix3fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix3x2fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix3x4fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix4fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix4x2fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef void (GLLOAD_APIENTRY *GlProc_glUniformMatrix4x3fv)(GLint location, GLsizei count, GLboolean transpose, const GLfloat *value);
typedef GLboolean (GLLOAD_APIENTRY *GlProc_glUnmapBuffer)(GLenum target);
typedef void (GLLOAD_APIENTRY *GlProc_glUseProgram)(GLuint program);
typedef void (GLLOAD_APIENTRY *GlProc_glValidateProgram)(GLuint program);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex2d)(GLdouble x, GLdouble y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex2dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex2f)(GLfloat x, GLfloat y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex2fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex2i)(GLint x, GLint y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex2iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex2s)(GLshort x, GLshort y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex2sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex3d)(GLdouble x, GLdouble y, GLdouble z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex3dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex3f)(GLfloat x, GLfloat y, GLfloat z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex3fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex3i)(GLint x, GLint y, GLint z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex3iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex3s)(GLshort x, GLshort y, GLshort z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex3sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex4d)(GLdouble x, GLdouble y, GLdouble z, GLdouble w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex4dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex4f)(GLfloat x, GLfloat y, GLfloat z, GLfloat w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex4fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex4i)(GLint x, GLint y, GLint z, GLint w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex4iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex4s)(GLshort x, GLshort y, GLshort z, GLshort w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertex4sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib1d)(GLuint index, GLdouble x);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib1dv)(GLuint index, const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib1f)(GLuint index, GLfloat x);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib1fv)(GLuint index, const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib1s)(GLuint index, GLshort x);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib1sv)(GLuint index, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib2d)(GLuint index, GLdouble x, GLdouble y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib2dv)(GLuint index, const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib2f)(GLuint index, GLfloat x, GLfloat y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib2fv)(GLuint index, const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib2s)(GLuint index, GLshort x, GLshort y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib2sv)(GLuint index, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib3d)(GLuint index, GLdouble x, GLdouble y, GLdouble z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib3dv)(GLuint index, const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib3f)(GLuint index, GLfloat x, GLfloat y, GLfloat z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib3fv)(GLuint index, const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib3s)(GLuint index, GLshort x, GLshort y, GLshort z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib3sv)(GLuint index, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4Nbv)(GLuint index, const GLbyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4Niv)(GLuint index, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4Nsv)(GLuint index, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4Nub)(GLuint index, GLubyte x, GLubyte y, GLubyte z, GLubyte w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4Nubv)(GLuint index, const GLubyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4Nuiv)(GLuint index, const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4Nusv)(GLuint index, const GLushort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4bv)(GLuint index, const GLbyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4d)(GLuint index, GLdouble x, GLdouble y, GLdouble z, GLdouble w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4dv)(GLuint index, const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4f)(GLuint index, GLfloat x, GLfloat y, GLfloat z, GLfloat w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4fv)(GLuint index, const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4iv)(GLuint index, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4s)(GLuint index, GLshort x, GLshort y, GLshort z, GLshort w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4sv)(GLuint index, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4ubv)(GLuint index, const GLubyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4uiv)(GLuint index, const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttrib4usv)(GLuint index, const GLushort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribDivisor)(GLuint index, GLuint divisor);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI1i)(GLuint index, GLint x);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI1iv)(GLuint index, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI1ui)(GLuint index, GLuint x);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI1uiv)(GLuint index, const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI2i)(GLuint index, GLint x, GLint y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI2iv)(GLuint index, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI2ui)(GLuint index, GLuint x, GLuint y);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI2uiv)(GLuint index, const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI3i)(GLuint index, GLint x, GLint y, GLint z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI3iv)(GLuint index, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI3ui)(GLuint index, GLuint x, GLuint y, GLuint z);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI3uiv)(GLuint index, const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI4bv)(GLuint index, const GLbyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI4i)(GLuint index, GLint x, GLint y, GLint z, GLint w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI4iv)(GLuint index, const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI4sv)(GLuint index, const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI4ubv)(GLuint index, const GLubyte *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI4ui)(GLuint index, GLuint x, GLuint y, GLuint z, GLuint w);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI4uiv)(GLuint index, const GLuint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribI4usv)(GLuint index, const GLushort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribIPointer)(GLuint index, GLint size, GLenum type, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribP1ui)(GLuint index, GLenum type, GLboolean normalized, GLuint value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribP1uiv)(GLuint index, GLenum type, GLboolean normalized, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribP2ui)(GLuint index, GLenum type, GLboolean normalized, GLuint value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribP2uiv)(GLuint index, GLenum type, GLboolean normalized, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribP3ui)(GLuint index, GLenum type, GLboolean normalized, GLuint value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribP3uiv)(GLuint index, GLenum type, GLboolean normalized, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribP4ui)(GLuint index, GLenum type, GLboolean normalized, GLuint value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribP4uiv)(GLuint index, GLenum type, GLboolean normalized, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexAttribPointer)(GLuint index, GLint size, GLenum type, GLboolean normalized, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexP2ui)(GLenum type, GLuint value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexP2uiv)(GLenum type, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexP3ui)(GLenum type, GLuint value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexP3uiv)(GLenum type, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexP4ui)(GLenum type, GLuint value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexP4uiv)(GLenum type, const GLuint *value);
typedef void (GLLOAD_APIENTRY *GlProc_glVertexPointer)(GLint size, GLenum type, GLsizei stride, const void *pointer);
typedef void (GLLOAD_APIENTRY *GlProc_glViewport)(GLint x, GLint y, GLsizei width, GLsizei height);
typedef void (GLLOAD_APIENTRY *GlProc_glWaitSync)(GLsync sync, GLbitfield flags, GLuint64 timeout);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos2d)(GLdouble x, GLdouble y);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos2dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos2f)(GLfloat x, GLfloat y);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos2fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos2i)(GLint x, GLint y);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos2iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos2s)(GLshort x, GLshort y);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos2sv)(const GLshort *v);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos3d)(GLdouble x, GLdouble y, GLdouble z);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos3dv)(const GLdouble *v);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos3f)(GLfloat x, GLfloat y, GLfloat z);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos3fv)(const GLfloat *v);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos3i)(GLint x, GLint y, GLint z);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos3iv)(const GLint *v);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos3s)(GLshort x, GLshort y, GLshort z);
typedef void (GLLOAD_APIENTRY *GlProc_glWindowPos3sv)(const GLshort *v);

/* ---- Group loaders, each gated by its flag -------------------------------------------------- */

GLLOAD_API void GLLOAD_CALL gl_load_group_1_0(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_1_1(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_1_2(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_1_3(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_1_4(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_1_5(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_2_0(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_2_1(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_3_0(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_3_1(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_3_2(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_3_3(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_ARB_multisample(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_ARB_robustness(GlUserProcQuery query, void *user);
GLLOAD_API void GLLOAD_CALL gl_load_group_KHR_debug(GlUserProcQuery query, void *user);

/* ---- The slots ----------------------------------------------------------------------------- */

GLLOAD_API extern GlProc_glAccum gl_slot_glAccum;
GLLOAD_API extern GlProc_glActiveTexture gl_slot_glActiveTexture;
GLLOAD_API extern GlProc_glAlphaFunc gl_slot_glAlphaFunc;
GLLOAD_API extern GlProc_glAreTexturesResident gl_slot_glAreTexturesResident;
GLLOAD_API extern GlProc_glArrayElement gl_slot_glArrayElement;
GLLOAD_API extern GlProc_glAttachShader gl_slot_glAttachShader;
GLLOAD_API extern GlProc_glBegin gl_slot_glBegin;
GLLOAD_API extern GlProc_glBeginConditionalRender gl_slot_glBeginConditionalRender;
GLLOAD_API extern GlProc_glBeginQuery gl_slot_glBeginQuery;
GLLOAD_API extern GlProc_glBeginTransformFeedback gl_slot_glBeginTransformFeedback;
GLLOAD_API extern GlProc_glBindAttribLocation gl_slot_glBindAttribLocation;
GLLOAD_API extern GlProc_glBindBuffer gl_slot_glBindBuffer;
GLLOAD_API extern GlProc_glBindBufferBase gl_slot_glBindBufferBase;
GLLOAD_API extern GlProc_glBindBufferRange gl_slot_glBindBufferRange;
GLLOAD_API extern GlProc_glBindFragDataLocation gl_slot_glBindFragDataLocation;
GLLOAD_API extern GlProc_glBindFragDataLocationIndexed gl_slot_glBindFragDataLocationIndexed;
GLLOAD_API extern GlProc_glBindFramebuffer gl_slot_glBindFramebuffer;
GLLOAD_API extern GlProc_glBindRenderbuffer gl_slot_glBindRenderbuffer;
GLLOAD_API extern GlProc_glBindSampler gl_slot_glBindSampler;
GLLOAD_API extern GlProc_glBindTexture gl_slot_glBindTexture;
GLLOAD_API extern GlProc_glBindVertexArray gl_slot_glBindVertexArray;
GLLOAD_API extern GlProc_glBitmap gl_slot_glBitmap;
GLLOAD_API extern GlProc_glBlendColor gl_slot_glBlendColor;
GLLOAD_API extern GlProc_glBlendEquation gl_slot_glBlendEquation;
GLLOAD_API extern GlProc_glBlendEquationSeparate gl_slot_glBlendEquationSeparate;
GLLOAD_API extern GlProc_glBlendFunc gl_slot_glBlendFunc;
GLLOAD_API extern GlProc_glBlendFuncSeparate gl_slot_glBlendFuncSeparate;
GLLOAD_API extern GlProc_glBlitFramebuffer gl_slot_glBlitFramebuffer;
GLLOAD_API extern GlProc_glBufferData gl_slot_glBufferData;
GLLOAD_API extern GlProc_glBufferSubData gl_slot_glBufferSubData;
GLLOAD_API extern GlProc_glCallList gl_slot_glCallList;
GLLOAD_API extern GlProc_glCallLists gl_slot_glCallLists;
GLLOAD_API extern GlProc_glCheckFramebufferStatus gl_slot_glCheckFramebufferStatus;
GLLOAD_API extern GlProc_glClampColor gl_slot_glClampColor;
GLLOAD_API extern GlProc_glClear gl_slot_glClear;
GLLOAD_API extern GlProc_glClearAccum gl_slot_glClearAccum;
GLLOAD_API extern GlProc_glClearBufferfi gl_slot_glClearBufferfi;
GLLOAD_API extern GlProc_glClearBufferfv gl_slot_glClearBufferfv;
GLLOAD_API extern GlProc_glClearBufferiv gl_slot_glClearBufferiv;
GLLOAD_API extern GlProc_glClearBufferuiv gl_slot_glClearBufferuiv;
GLLOAD_API extern GlProc_glClearColor gl_slot_glClearColor;
GLLOAD_API extern GlProc_glClearDepth gl_slot_glClearDepth;
GLLOAD_API extern GlProc_glClearIndex gl_slot_glClearIndex;
GLLOAD_API extern GlProc_glClearStencil gl_slot_glClearStencil;
GLLOAD_API extern GlProc_glClientActiveTexture gl_slot_glClientActiveTexture;
GLLOAD_API extern GlProc_glClientWaitSync gl_slot_glClientWaitSync;
GLLOAD_API extern GlProc_glClipPlane gl_slot_glClipPlane;
GLLOAD_API extern GlProc_glColor3b gl_slot_glColor3b;
GLLOAD_API extern GlProc_glColor3bv gl_slot_glColor3bv;
GLLOAD_API extern GlProc_glColor3d gl_slot_glColor3d;
GLLOAD_API extern GlProc_glColor3dv gl_slot_glColor3dv;
GLLOAD_API extern GlProc_glColor3f gl_slot_glColor3f;
GLLOAD_API extern GlProc_glColor3fv gl_slot_glColor3fv;
GLLOAD_API extern GlProc_glColor3i gl_slot_glColor3i;
GLLOAD_API extern GlProc_glColor3iv gl_slot_glColor3iv;
GLLOAD_API extern GlProc_glColor3s gl_slot_glColor3s;
GLLOAD_API extern GlProc_glColor3sv gl_slot_glColor3sv;
GLLOAD_API extern GlProc_glColor3ub gl_slot_glColor3ub;
GLLOAD_API extern GlProc_glColor3ubv gl_slot_glColor3ubv;
GLLOAD_API extern GlProc_glColor3ui gl_slot_glColor3ui;
GLLOAD_API extern GlProc_glColor3uiv gl_slot_glColor3uiv;
GLLOAD_API extern GlProc_glColor3us gl_slot_glColor3us;
GLLOAD_API extern GlProc_glColor3usv gl_slot_glColor3usv;
GLLOAD_API extern GlProc_glColor4b gl_slot_glColor4b;
GLLOAD_API extern GlProc_glColor4bv gl_slot_glColor4bv;
GLLOAD_API extern GlProc_glColor4d gl_slot_glColor4d;
GLLOAD_API extern GlProc_glColor4dv gl_slot_glColor4dv;
GLLOAD_API extern GlProc_glColor4f gl_slot_glColor4f;
GLLOAD_API extern GlProc_glColor4fv gl_slot_glColor4fv;
GLLOAD_API extern GlProc_glColor4i gl_slot_glColor4i;
GLLOAD_API extern GlProc_glColor4iv gl_slot_glColor4iv;
GLLOAD_API extern GlProc_glColor4s gl_slot_glColor4s;
GLLOAD_API extern GlProc_glColor4sv gl_slot_glColor4sv;
GLLOAD_API extern GlProc_glColor4ub gl_slot_glColor4ub;
GLLOAD_API extern GlProc_glColor4ubv gl_slot_glColor4ubv;
GLLOAD_API extern GlProc_glColor4ui gl_slot_glColor4ui;
GLLOAD_API extern GlProc_glColor4uiv gl_slot_glColor4uiv;
GLLOAD_API extern GlProc_glColor4us gl_slot_glColor4us;
GLLOAD_API extern GlProc_glColor4usv gl_slot_glColor4usv;
GLLOAD_API extern GlProc_glColorMask gl_slot_glColorMask;
GLLOAD_API extern GlProc_glColorMaski gl_slot_glColorMaski;
GLLOAD_API extern GlProc_glColorMaterial gl_slot_glColorMaterial;
GLLOAD_API extern GlProc_glColorP3ui gl_slot_glColorP3ui;
GLLOAD_API extern GlProc_glColorP3uiv gl_slot_glColorP3uiv;
GLLOAD_API extern GlProc_glColorP4ui gl_slot_glColorP4ui;
GLLOAD_API extern GlProc_glColorP4uiv gl_slot_glColorP4uiv;
GLLOAD_API extern GlProc_glColorPointer gl_slot_glColorPointer;
GLLOAD_API extern GlProc_glCompileShader gl_slot_glCompileShader;
GLLOAD_API extern GlProc_glCompressedTexImage1D gl_slot_glCompressedTexImage1D;
GLLOAD_API extern GlProc_glCompressedTexImage2D gl_slot_glCompressedTexImage2D;
GLLOAD_API extern GlProc_glCompressedTexImage3D gl_slot_glCompressedTexImage3D;
GLLOAD_API extern GlProc_glCompressedTexSubImage1D gl_slot_glCompressedTexSubImage1D;
GLLOAD_API extern GlProc_glCompressedTexSubImage2D gl_slot_glCompressedTexSubImage2D;
GLLOAD_API extern GlProc_glCompressedTexSubImage3D gl_slot_glCompressedTexSubImage3D;
GLLOAD_API extern GlProc_glCopyBufferSubData gl_slot_glCopyBufferSubData;
GLLOAD_API extern GlProc_glCopyPixels gl_slot_glCopyPixels;
GLLOAD_API extern GlProc_glCopyTexImage1D gl_slot_glCopyTexImage1D;
GLLOAD_API extern GlProc_glCopyTexImage2D gl_slot_glCopyTexImage2D;
GLLOAD_API extern GlProc_glCopyTexSubImage1D gl_slot_glCopyTexSubImage1D;
GLLOAD_API extern GlProc_glCopyTexSubImage2D gl_slot_glCopyTexSubImage2D;
GLLOAD_API extern GlProc_glCopyTexSubImage3D gl_slot_glCopyTexSubImage3D;
GLLOAD_API extern GlProc_glCreateProgram gl_slot_glCreateProgram;
GLLOAD_API extern GlProc_glCreateShader gl_slot_glCreateShader;
GLLOAD_API extern GlProc_glCullFace gl_slot_glCullFace;
GLLOAD_API extern GlProc_glDebugMessageCallback gl_slot_glDebugMessageCallback;
GLLOAD_API extern GlProc_glDebugMessageControl gl_slot_glDebugMessageControl;
GLLOAD_API extern GlProc_glDebugMessageInsert gl_slot_glDebugMessageInsert;
GLLOAD_API extern GlProc_glDeleteBuffers gl_slot_glDeleteBuffers;
GLLOAD_API extern GlProc_glDeleteFramebuffers gl_slot_glDeleteFramebuffers;
GLLOAD_API extern GlProc_glDeleteLists gl_slot_glDeleteLists;
GLLOAD_API extern GlProc_glDeleteProgram gl_slot_glDeleteProgram;
GLLOAD_API extern GlProc_glDeleteQueries gl_slot_glDeleteQueries;
GLLOAD_API extern GlProc_glDeleteRenderbuffers gl_slot_glDeleteRenderbuffers;
GLLOAD_API extern GlProc_glDeleteSamplers gl_slot_glDeleteSamplers;
GLLOAD_API extern GlProc_glDeleteShader gl_slot_glDeleteShader;
GLLOAD_API extern GlProc_glDeleteSync gl_slot_glDeleteSync;
GLLOAD_API extern GlProc_glDeleteTextures gl_slot_glDeleteTextures;
GLLOAD_API extern GlProc_glDeleteVertexArrays gl_slot_glDeleteVertexArrays;
GLLOAD_API extern GlProc_glDepthFunc gl_slot_glDepthFunc;
GLLOAD_API extern GlProc_glDepthMask gl_slot_glDepthMask;
GLLOAD_API extern GlProc_glDepthRange gl_slot_glDepthRange;
GLLOAD_API extern GlProc_glDetachShader gl_slot_glDetachShader;
GLLOAD_API extern GlProc_glDisable gl_slot_glDisable;
GLLOAD_API extern GlProc_glDisableClientState gl_slot_glDisableClientState;
GLLOAD_API extern GlProc_glDisableVertexAttribArray gl_slot_glDisableVertexAttribArray;
GLLOAD_API extern GlProc_glDisablei gl_slot_glDisablei;
GLLOAD_API extern GlProc_glDrawArrays gl_slot_glDrawArrays;
GLLOAD_API extern GlProc_glDrawArraysInstanced gl_slot_glDrawArraysInstanced;
GLLOAD_API extern GlProc_glDrawBuffer gl_slot_glDrawBuffer;
GLLOAD_API extern GlProc_glDrawBuffers gl_slot_glDrawBuffers;
GLLOAD_API extern GlProc_glDrawElements gl_slot_glDrawElements;
GLLOAD_API extern GlProc_glDrawElementsBaseVertex gl_slot_glDrawElementsBaseVertex;
GLLOAD_API extern GlProc_glDrawElementsInstanced gl_slot_glDrawElementsInstanced;
GLLOAD_API extern GlProc_glDrawElementsInstancedBaseVertex gl_slot_glDrawElementsInstancedBaseVertex;
GLLOAD_API extern GlProc_glDrawPixels gl_slot_glDrawPixels;
GLLOAD_API extern GlProc_glDrawRangeElements gl_slot_glDrawRangeElements;
GLLOAD_API extern GlProc_glDrawRangeElementsBaseVertex gl_slot_glDrawRangeElementsBaseVertex;
GLLOAD_API extern GlProc_glEdgeFlag gl_slot_glEdgeFlag;
GLLOAD_API extern GlProc_glEdgeFlagPointer gl_slot_glEdgeFlagPointer;
GLLOAD_API extern GlProc_glEdgeFlagv gl_slot_glEdgeFlagv;
GLLOAD_API extern GlProc_glEnable gl_slot_glEnable;
GLLOAD_API extern GlProc_glEnableClientState gl_slot_glEnableClientState;
GLLOAD_API extern GlProc_glEnableVertexAttribArray gl_slot_glEnableVertexAttribArray;
GLLOAD_API extern GlProc_glEnablei gl_slot_glEnablei;
GLLOAD_API extern GlProc_glEnd gl_slot_glEnd;
GLLOAD_API extern GlProc_glEndConditionalRender gl_slot_glEndConditionalRender;
GLLOAD_API extern GlProc_glEndList gl_slot_glEndList;
GLLOAD_API extern GlProc_glEndQuery gl_slot_glEndQuery;
GLLOAD_API extern GlProc_glEndTransformFeedback gl_slot_glEndTransformFeedback;
GLLOAD_API extern GlProc_glEvalCoord1d gl_slot_glEvalCoord1d;
GLLOAD_API extern GlProc_glEvalCoord1dv gl_slot_glEvalCoord1dv;
GLLOAD_API extern GlProc_glEvalCoord1f gl_slot_glEvalCoord1f;
GLLOAD_API extern GlProc_glEvalCoord1fv gl_slot_glEvalCoord1fv;
GLLOAD_API extern GlProc_glEvalCoord2d gl_slot_glEvalCoord2d;
GLLOAD_API extern GlProc_glEvalCoord2dv gl_slot_glEvalCoord2dv;
GLLOAD_API extern GlProc_glEvalCoord2f gl_slot_glEvalCoord2f;
GLLOAD_API extern GlProc_glEvalCoord2fv gl_slot_glEvalCoord2fv;
GLLOAD_API extern GlProc_glEvalMesh1 gl_slot_glEvalMesh1;
GLLOAD_API extern GlProc_glEvalMesh2 gl_slot_glEvalMesh2;
GLLOAD_API extern GlProc_glEvalPoint1 gl_slot_glEvalPoint1;
GLLOAD_API extern GlProc_glEvalPoint2 gl_slot_glEvalPoint2;
GLLOAD_API extern GlProc_glFeedbackBuffer gl_slot_glFeedbackBuffer;
GLLOAD_API extern GlProc_glFenceSync gl_slot_glFenceSync;
GLLOAD_API extern GlProc_glFinish gl_slot_glFinish;
GLLOAD_API extern GlProc_glFlush gl_slot_glFlush;
GLLOAD_API extern GlProc_glFlushMappedBufferRange gl_slot_glFlushMappedBufferRange;
GLLOAD_API extern GlProc_glFogCoordPointer gl_slot_glFogCoordPointer;
GLLOAD_API extern GlProc_glFogCoordd gl_slot_glFogCoordd;
GLLOAD_API extern GlProc_glFogCoorddv gl_slot_glFogCoorddv;
GLLOAD_API extern GlProc_glFogCoordf gl_slot_glFogCoordf;
GLLOAD_API extern GlProc_glFogCoordfv gl_slot_glFogCoordfv;
GLLOAD_API extern GlProc_glFogf gl_slot_glFogf;
GLLOAD_API extern GlProc_glFogfv gl_slot_glFogfv;
GLLOAD_API extern GlProc_glFogi gl_slot_glFogi;
GLLOAD_API extern GlProc_glFogiv gl_slot_glFogiv;
GLLOAD_API extern GlProc_glFramebufferRenderbuffer gl_slot_glFramebufferRenderbuffer;
GLLOAD_API extern GlProc_glFramebufferTexture gl_slot_glFramebufferTexture;
GLLOAD_API extern GlProc_glFramebufferTexture1D gl_slot_glFramebufferTexture1D;
GLLOAD_API extern GlProc_glFramebufferTexture2D gl_slot_glFramebufferTexture2D;
GLLOAD_API extern GlProc_glFramebufferTexture3D gl_slot_glFramebufferTexture3D;
GLLOAD_API extern GlProc_glFramebufferTextureLayer gl_slot_glFramebufferTextureLayer;
GLLOAD_API extern GlProc_glFrontFace gl_slot_glFrontFace;
GLLOAD_API extern GlProc_glFrustum gl_slot_glFrustum;
GLLOAD_API extern GlProc_glGenBuffers gl_slot_glGenBuffers;
GLLOAD_API extern GlProc_glGenFramebuffers gl_slot_glGenFramebuffers;
GLLOAD_API extern GlProc_glGenLists gl_slot_glGenLists;
GLLOAD_API extern GlProc_glGenQueries gl_slot_glGenQueries;
GLLOAD_API extern GlProc_glGenRenderbuffers gl_slot_glGenRenderbuffers;
GLLOAD_API extern GlProc_glGenSamplers gl_slot_glGenSamplers;
GLLOAD_API extern GlProc_glGenTextures gl_slot_glGenTextures;
GLLOAD_API extern GlProc_glGenVertexArrays gl_slot_glGenVertexArrays;
GLLOAD_API extern GlProc_glGenerateMipmap gl_slot_glGenerateMipmap;
GLLOAD_API extern GlProc_glGetActiveAttrib gl_slot_glGetActiveAttrib;
GLLOAD_API extern GlProc_glGetActiveUniform gl_slot_glGetActiveUniform;
GLLOAD_API extern GlProc_glGetActiveUniformBlockName gl_slot_glGetActiveUniformBlockName;
GLLOAD_API extern GlProc_glGetActiveUniformBlockiv gl_slot_glGetActiveUniformBlockiv;
GLLOAD_API extern GlProc_glGetActiveUniformName gl_slot_glGetActiveUniformName;
GLLOAD_API extern GlProc_glGetActiveUniformsiv gl_slot_glGetActiveUniformsiv;
GLLOAD_API extern GlProc_glGetAttachedShaders gl_slot_glGetAttachedShaders;
GLLOAD_API extern GlProc_glGetAttribLocation gl_slot_glGetAttribLocation;
GLLOAD_API extern GlProc_glGetBooleani_v gl_slot_glGetBooleani_v;
GLLOAD_API extern GlProc_glGetBooleanv gl_slot_glGetBooleanv;
GLLOAD_API extern GlProc_glGetBufferParameteri64v gl_slot_glGetBufferParameteri64v;
GLLOAD_API extern GlProc_glGetBufferParameteriv gl_slot_glGetBufferParameteriv;
GLLOAD_API extern GlProc_glGetBufferPointerv gl_slot_glGetBufferPointerv;
GLLOAD_API extern GlProc_glGetBufferSubData gl_slot_glGetBufferSubData;
GLLOAD_API extern GlProc_glGetClipPlane gl_slot_glGetClipPlane;
GLLOAD_API extern GlProc_glGetCompressedTexImage gl_slot_glGetCompressedTexImage;
GLLOAD_API extern GlProc_glGetDebugMessageLog gl_slot_glGetDebugMessageLog;
GLLOAD_API extern GlProc_glGetDoublev gl_slot_glGetDoublev;
GLLOAD_API extern GlProc_glGetError gl_slot_glGetError;
GLLOAD_API extern GlProc_glGetFloatv gl_slot_glGetFloatv;
GLLOAD_API extern GlProc_glGetFragDataIndex gl_slot_glGetFragDataIndex;
GLLOAD_API extern GlProc_glGetFragDataLocation gl_slot_glGetFragDataLocation;
GLLOAD_API extern GlProc_glGetFramebufferAttachmentParameteriv gl_slot_glGetFramebufferAttachmentParameteriv;
GLLOAD_API extern GlProc_glGetGraphicsResetStatusARB gl_slot_glGetGraphicsResetStatusARB;
GLLOAD_API extern GlProc_glGetInteger64i_v gl_slot_glGetInteger64i_v;
GLLOAD_API extern GlProc_glGetInteger64v gl_slot_glGetInteger64v;
GLLOAD_API extern GlProc_glGetIntegeri_v gl_slot_glGetIntegeri_v;
GLLOAD_API extern GlProc_glGetIntegerv gl_slot_glGetIntegerv;
GLLOAD_API extern GlProc_glGetLightfv gl_slot_glGetLightfv;
GLLOAD_API extern GlProc_glGetLightiv gl_slot_glGetLightiv;
GLLOAD_API extern GlProc_glGetMapdv gl_slot_glGetMapdv;
GLLOAD_API extern GlProc_glGetMapfv gl_slot_glGetMapfv;
GLLOAD_API extern GlProc_glGetMapiv gl_slot_glGetMapiv;
GLLOAD_API extern GlProc_glGetMaterialfv gl_slot_glGetMaterialfv;
GLLOAD_API extern GlProc_glGetMaterialiv gl_slot_glGetMaterialiv;
GLLOAD_API extern GlProc_glGetMultisamplefv gl_slot_glGetMultisamplefv;
GLLOAD_API extern GlProc_glGetObjectLabel gl_slot_glGetObjectLabel;
GLLOAD_API extern GlProc_glGetObjectPtrLabel gl_slot_glGetObjectPtrLabel;
GLLOAD_API extern GlProc_glGetPixelMapfv gl_slot_glGetPixelMapfv;
GLLOAD_API extern GlProc_glGetPixelMapuiv gl_slot_glGetPixelMapuiv;
GLLOAD_API extern GlProc_glGetPixelMapusv gl_slot_glGetPixelMapusv;
GLLOAD_API extern GlProc_glGetPointerv gl_slot_glGetPointerv;
GLLOAD_API extern GlProc_glGetPolygonStipple gl_slot_glGetPolygonStipple;
GLLOAD_API extern GlProc_glGetProgramInfoLog gl_slot_glGetProgramInfoLog;
GLLOAD_API extern GlProc_glGetProgramiv gl_slot_glGetProgramiv;
GLLOAD_API extern GlProc_glGetQueryObjecti64v gl_slot_glGetQueryObjecti64v;
GLLOAD_API extern GlProc_glGetQueryObjectiv gl_slot_glGetQueryObjectiv;
GLLOAD_API extern GlProc_glGetQueryObjectui64v gl_slot_glGetQueryObjectui64v;
GLLOAD_API extern GlProc_glGetQueryObjectuiv gl_slot_glGetQueryObjectuiv;
GLLOAD_API extern GlProc_glGetQueryiv gl_slot_glGetQueryiv;
GLLOAD_API extern GlProc_glGetRenderbufferParameteriv gl_slot_glGetRenderbufferParameteriv;
GLLOAD_API extern GlProc_glGetSamplerParameterIiv gl_slot_glGetSamplerParameterIiv;
GLLOAD_API extern GlProc_glGetSamplerParameterIuiv gl_slot_glGetSamplerParameterIuiv;
GLLOAD_API extern GlProc_glGetSamplerParameterfv gl_slot_glGetSamplerParameterfv;
GLLOAD_API extern GlProc_glGetSamplerParameteriv gl_slot_glGetSamplerParameteriv;
GLLOAD_API extern GlProc_glGetShaderInfoLog gl_slot_glGetShaderInfoLog;
GLLOAD_API extern GlProc_glGetShaderSource gl_slot_glGetShaderSource;
GLLOAD_API extern GlProc_glGetShaderiv gl_slot_glGetShaderiv;
GLLOAD_API extern GlProc_glGetString gl_slot_glGetString;
GLLOAD_API extern GlProc_glGetStringi gl_slot_glGetStringi;
GLLOAD_API extern GlProc_glGetSynciv gl_slot_glGetSynciv;
GLLOAD_API extern GlProc_glGetTexEnvfv gl_slot_glGetTexEnvfv;
GLLOAD_API extern GlProc_glGetTexEnviv gl_slot_glGetTexEnviv;
GLLOAD_API extern GlProc_glGetTexGendv gl_slot_glGetTexGendv;
GLLOAD_API extern GlProc_glGetTexGenfv gl_slot_glGetTexGenfv;
GLLOAD_API extern GlProc_glGetTexGeniv gl_slot_glGetTexGeniv;
GLLOAD_API extern GlProc_glGetTexImage gl_slot_glGetTexImage;
GLLOAD_API extern GlProc_glGetTexLevelParameterfv gl_slot_glGetTexLevelParameterfv;
GLLOAD_API extern GlProc_glGetTexLevelParameteriv gl_slot_glGetTexLevelParameteriv;
GLLOAD_API extern GlProc_glGetTexParameterIiv gl_slot_glGetTexParameterIiv;
GLLOAD_API extern GlProc_glGetTexParameterIuiv gl_slot_glGetTexParameterIuiv;
GLLOAD_API extern GlProc_glGetTexParameterfv gl_slot_glGetTexParameterfv;
GLLOAD_API extern GlProc_glGetTexParameteriv gl_slot_glGetTexParameteriv;
GLLOAD_API extern GlProc_glGetTransformFeedbackVarying gl_slot_glGetTransformFeedbackVarying;
GLLOAD_API extern GlProc_glGetUniformBlockIndex gl_slot_glGetUniformBlockIndex;
GLLOAD_API extern GlProc_glGetUniformIndices gl_slot_glGetUniformIndices;
GLLOAD_API extern GlProc_glGetUniformLocation gl_slot_glGetUniformLocation;
GLLOAD_API extern GlProc_glGetUniformfv gl_slot_glGetUniformfv;
GLLOAD_API extern GlProc_glGetUniformiv gl_slot_glGetUniformiv;
GLLOAD_API extern GlProc_glGetUniformuiv gl_slot_glGetUniformuiv;
GLLOAD_API extern GlProc_glGetVertexAttribIiv gl_slot_glGetVertexAttribIiv;
GLLOAD_API extern GlProc_glGetVertexAttribIuiv gl_slot_glGetVertexAttribIuiv;
GLLOAD_API extern GlProc_glGetVertexAttribPointerv gl_slot_glGetVertexAttribPointerv;
GLLOAD_API extern GlProc_glGetVertexAttribdv gl_slot_glGetVertexAttribdv;
GLLOAD_API extern GlProc_glGetVertexAttribfv gl_slot_glGetVertexAttribfv;
GLLOAD_API extern GlProc_glGetVertexAttribiv gl_slot_glGetVertexAttribiv;
GLLOAD_API extern GlProc_glGetnColorTableARB gl_slot_glGetnColorTableARB;
GLLOAD_API extern GlProc_glGetnCompressedTexImageARB gl_slot_glGetnCompressedTexImageARB;
GLLOAD_API extern GlProc_glGetnConvolutionFilterARB gl_slot_glGetnConvolutionFilterARB;
GLLOAD_API extern GlProc_glGetnHistogramARB gl_slot_glGetnHistogramARB;
GLLOAD_API extern GlProc_glGetnMapdvARB gl_slot_glGetnMapdvARB;
GLLOAD_API extern GlProc_glGetnMapfvARB gl_slot_glGetnMapfvARB;
GLLOAD_API extern GlProc_glGetnMapivARB gl_slot_glGetnMapivARB;
GLLOAD_API extern GlProc_glGetnMinmaxARB gl_slot_glGetnMinmaxARB;
GLLOAD_API extern GlProc_glGetnPixelMapfvARB gl_slot_glGetnPixelMapfvARB;
GLLOAD_API extern GlProc_glGetnPixelMapuivARB gl_slot_glGetnPixelMapuivARB;
GLLOAD_API extern GlProc_glGetnPixelMapusvARB gl_slot_glGetnPixelMapusvARB;
GLLOAD_API extern GlProc_glGetnPolygonStippleARB gl_slot_glGetnPolygonStippleARB;
GLLOAD_API extern GlProc_glGetnSeparableFilterARB gl_slot_glGetnSeparableFilterARB;
GLLOAD_API extern GlProc_glGetnTexImageARB gl_slot_glGetnTexImageARB;
GLLOAD_API extern GlProc_glGetnUniformdvARB gl_slot_glGetnUniformdvARB;
GLLOAD_API extern GlProc_glGetnUniformfvARB gl_slot_glGetnUniformfvARB;
GLLOAD_API extern GlProc_glGetnUniformivARB gl_slot_glGetnUniformivARB;
GLLOAD_API extern GlProc_glGetnUniformuivARB gl_slot_glGetnUniformuivARB;
GLLOAD_API extern GlProc_glHint gl_slot_glHint;
GLLOAD_API extern GlProc_glIndexMask gl_slot_glIndexMask;
GLLOAD_API extern GlProc_glIndexPointer gl_slot_glIndexPointer;
GLLOAD_API extern GlProc_glIndexd gl_slot_glIndexd;
GLLOAD_API extern GlProc_glIndexdv gl_slot_glIndexdv;
GLLOAD_API extern GlProc_glIndexf gl_slot_glIndexf;
GLLOAD_API extern GlProc_glIndexfv gl_slot_glIndexfv;
GLLOAD_API extern GlProc_glIndexi gl_slot_glIndexi;
GLLOAD_API extern GlProc_glIndexiv gl_slot_glIndexiv;
GLLOAD_API extern GlProc_glIndexs gl_slot_glIndexs;
GLLOAD_API extern GlProc_glIndexsv gl_slot_glIndexsv;
GLLOAD_API extern GlProc_glIndexub gl_slot_glIndexub;
GLLOAD_API extern GlProc_glIndexubv gl_slot_glIndexubv;
GLLOAD_API extern GlProc_glInitNames gl_slot_glInitNames;
GLLOAD_API extern GlProc_glInterleavedArrays gl_slot_glInterleavedArrays;
GLLOAD_API extern GlProc_glIsBuffer gl_slot_glIsBuffer;
GLLOAD_API extern GlProc_glIsEnabled gl_slot_glIsEnabled;
GLLOAD_API extern GlProc_glIsEnabledi gl_slot_glIsEnabledi;
GLLOAD_API extern GlProc_glIsFramebuffer gl_slot_glIsFramebuffer;
GLLOAD_API extern GlProc_glIsList gl_slot_glIsList;
GLLOAD_API extern GlProc_glIsProgram gl_slot_glIsProgram;
GLLOAD_API extern GlProc_glIsQuery gl_slot_glIsQuery;
GLLOAD_API extern GlProc_glIsRenderbuffer gl_slot_glIsRenderbuffer;
GLLOAD_API extern GlProc_glIsSampler gl_slot_glIsSampler;
GLLOAD_API extern GlProc_glIsShader gl_slot_glIsShader;
GLLOAD_API extern GlProc_glIsSync gl_slot_glIsSync;
GLLOAD_API extern GlProc_glIsTexture gl_slot_glIsTexture;
GLLOAD_API extern GlProc_glIsVertexArray gl_slot_glIsVertexArray;
GLLOAD_API extern GlProc_glLightModelf gl_slot_glLightModelf;
GLLOAD_API extern GlProc_glLightModelfv gl_slot_glLightModelfv;
GLLOAD_API extern GlProc_glLightModeli gl_slot_glLightModeli;
GLLOAD_API extern GlProc_glLightModeliv gl_slot_glLightModeliv;
GLLOAD_API extern GlProc_glLightf gl_slot_glLightf;
GLLOAD_API extern GlProc_glLightfv gl_slot_glLightfv;
GLLOAD_API extern GlProc_glLighti gl_slot_glLighti;
GLLOAD_API extern GlProc_glLightiv gl_slot_glLightiv;
GLLOAD_API extern GlProc_glLineStipple gl_slot_glLineStipple;
GLLOAD_API extern GlProc_glLineWidth gl_slot_glLineWidth;
GLLOAD_API extern GlProc_glLinkProgram gl_slot_glLinkProgram;
GLLOAD_API extern GlProc_glListBase gl_slot_glListBase;
GLLOAD_API extern GlProc_glLoadIdentity gl_slot_glLoadIdentity;
GLLOAD_API extern GlProc_glLoadMatrixd gl_slot_glLoadMatrixd;
GLLOAD_API extern GlProc_glLoadMatrixf gl_slot_glLoadMatrixf;
GLLOAD_API extern GlProc_glLoadName gl_slot_glLoadName;
GLLOAD_API extern GlProc_glLoadTransposeMatrixd gl_slot_glLoadTransposeMatrixd;
GLLOAD_API extern GlProc_glLoadTransposeMatrixf gl_slot_glLoadTransposeMatrixf;
GLLOAD_API extern GlProc_glLogicOp gl_slot_glLogicOp;
GLLOAD_API extern GlProc_glMap1d gl_slot_glMap1d;
GLLOAD_API extern GlProc_glMap1f gl_slot_glMap1f;
GLLOAD_API extern GlProc_glMap2d gl_slot_glMap2d;
GLLOAD_API extern GlProc_glMap2f gl_slot_glMap2f;
GLLOAD_API extern GlProc_glMapBuffer gl_slot_glMapBuffer;
GLLOAD_API extern GlProc_glMapBufferRange gl_slot_glMapBufferRange;
GLLOAD_API extern GlProc_glMapGrid1d gl_slot_glMapGrid1d;
GLLOAD_API extern GlProc_glMapGrid1f gl_slot_glMapGrid1f;
GLLOAD_API extern GlProc_glMapGrid2d gl_slot_glMapGrid2d;
GLLOAD_API extern GlProc_glMapGrid2f gl_slot_glMapGrid2f;
GLLOAD_API extern GlProc_glMaterialf gl_slot_glMaterialf;
GLLOAD_API extern GlProc_glMaterialfv gl_slot_glMaterialfv;
GLLOAD_API extern GlProc_glMateriali gl_slot_glMateriali;
GLLOAD_API extern GlProc_glMaterialiv gl_slot_glMaterialiv;
GLLOAD_API extern GlProc_glMatrixMode gl_slot_glMatrixMode;
GLLOAD_API extern GlProc_glMultMatrixd gl_slot_glMultMatrixd;
GLLOAD_API extern GlProc_glMultMatrixf gl_slot_glMultMatrixf;
GLLOAD_API extern GlProc_glMultTransposeMatrixd gl_slot_glMultTransposeMatrixd;
GLLOAD_API extern GlProc_glMultTransposeMatrixf gl_slot_glMultTransposeMatrixf;
GLLOAD_API extern GlProc_glMultiDrawArrays gl_slot_glMultiDrawArrays;
GLLOAD_API extern GlProc_glMultiDrawElements gl_slot_glMultiDrawElements;
GLLOAD_API extern GlProc_glMultiDrawElementsBaseVertex gl_slot_glMultiDrawElementsBaseVertex;
GLLOAD_API extern GlProc_glMultiTexCoord1d gl_slot_glMultiTexCoord1d;
GLLOAD_API extern GlProc_glMultiTexCoord1dv gl_slot_glMultiTexCoord1dv;
GLLOAD_API extern GlProc_glMultiTexCoord1f gl_slot_glMultiTexCoord1f;
GLLOAD_API extern GlProc_glMultiTexCoord1fv gl_slot_glMultiTexCoord1fv;
GLLOAD_API extern GlProc_glMultiTexCoord1i gl_slot_glMultiTexCoord1i;
GLLOAD_API extern GlProc_glMultiTexCoord1iv gl_slot_glMultiTexCoord1iv;
GLLOAD_API extern GlProc_glMultiTexCoord1s gl_slot_glMultiTexCoord1s;
GLLOAD_API extern GlProc_glMultiTexCoord1sv gl_slot_glMultiTexCoord1sv;
GLLOAD_API extern GlProc_glMultiTexCoord2d gl_slot_glMultiTexCoord2d;
GLLOAD_API extern GlProc_glMultiTexCoord2dv gl_slot_glMultiTexCoord2dv;
GLLOAD_API extern GlProc_glMultiTexCoord2f gl_slot_glMultiTexCoord2f;
GLLOAD_API extern GlProc_glMultiTexCoord2fv gl_slot_glMultiTexCoord2fv;
GLLOAD_API extern GlProc_glMultiTexCoord2i gl_slot_glMultiTexCoord2i;
GLLOAD_API extern GlProc_glMultiTexCoord2iv gl_slot_glMultiTexCoord2iv;
GLLOAD_API extern GlProc_glMultiTexCoord2s gl_slot_glMultiTexCoord2s;
GLLOAD_API extern GlProc_glMultiTexCoord2sv gl_slot_glMultiTexCoord2sv;
GLLOAD_API extern GlProc_glMultiTexCoord3d gl_slot_glMultiTexCoord3d;
GLLOAD_API extern GlProc_glMultiTexCoord3dv gl_slot_glMultiTexCoord3dv;
GLLOAD_API extern GlProc_glMultiTexCoord3f gl_slot_glMultiTexCoord3f;
GLLOAD_API extern GlProc_glMultiTexCoord3fv gl_slot_glMultiTexCoord3fv;
GLLOAD_API extern GlProc_glMultiTexCoord3i gl_slot_glMultiTexCoord3i;
GLLOAD_API extern GlProc_glMultiTexCoord3iv gl_slot_glMultiTexCoord3iv;
GLLOAD_API extern GlProc_glMultiTexCoord3s gl_slot_glMultiTexCoord3s;
GLLOAD_API extern GlProc_glMultiTexCoord3sv gl_slot_glMultiTexCoord3sv;
GLLOAD_API extern GlProc_glMultiTexCoord4d gl_slot_glMultiTexCoord4d;
GLLOAD_API extern GlProc_glMultiTexCoord4dv gl_slot_glMultiTexCoord4dv;
GLLOAD_API extern GlProc_glMultiTexCoord4f gl_slot_glMultiTexCoord4f;
GLLOAD_API extern GlProc_glMultiTexCoord4fv gl_slot_glMultiTexCoord4fv;
GLLOAD_API extern GlProc_glMultiTexCoord4i gl_slot_glMultiTexCoord4i;
GLLOAD_API extern GlProc_glMultiTexCoord4iv gl_slot_glMultiTexCoord4iv;
GLLOAD_API extern GlProc_glMultiTexCoord4s gl_slot_glMultiTexCoord4s;
GLLOAD_API extern GlProc_glMultiTexCoord4sv gl_slot_glMultiTexCoord4sv;
GLLOAD_API extern GlProc_glMultiTexCoordP1ui gl_slot_glMultiTexCoordP1ui;
GLLOAD_API extern GlProc_glMultiTexCoordP1uiv gl_slot_glMultiTexCoordP1uiv;
GLLOAD_API extern GlProc_glMultiTexCoordP2ui gl_slot_glMultiTexCoordP2ui;
GLLOAD_API extern GlProc_glMultiTexCoordP2uiv gl_slot_glMultiTexCoordP2uiv;
GLLOAD_API extern GlProc_glMultiTexCoordP3ui gl_slot_glMultiTexCoordP3ui;
GLLOAD_API extern GlProc_glMultiTexCoordP3uiv gl_slot_glMultiTexCoordP3uiv;
GLLOAD_API extern GlProc_glMultiTexCoordP4ui gl_slot_glMultiTexCoordP4ui;
GLLOAD_API extern GlProc_glMultiTexCoordP4uiv gl_slot_glMultiTexCoordP4uiv;
GLLOAD_API extern GlProc_glNewList gl_slot_glNewList;
GLLOAD_API extern GlProc_glNormal3b gl_slot_glNormal3b;
GLLOAD_API extern GlProc_glNormal3bv gl_slot_glNormal3bv;
GLLOAD_API extern GlProc_glNormal3d gl_slot_glNormal3d;
GLLOAD_API extern GlProc_glNormal3dv gl_slot_glNormal3dv;
GLLOAD_API extern GlProc_glNormal3f gl_slot_glNormal3f;
GLLOAD_API extern GlProc_glNormal3fv gl_slot_glNormal3fv;
GLLOAD_API extern GlProc_glNormal3i gl_slot_glNormal3i;
GLLOAD_API extern GlProc_glNormal3iv gl_slot_glNormal3iv;
GLLOAD_API extern GlProc_glNormal3s gl_slot_glNormal3s;
GLLOAD_API extern GlProc_glNormal3sv gl_slot_glNormal3sv;
GLLOAD_API extern GlProc_glNormalP3ui gl_slot_glNormalP3ui;
GLLOAD_API extern GlProc_glNormalP3uiv gl_slot_glNormalP3uiv;
GLLOAD_API extern GlProc_glNormalPointer gl_slot_glNormalPointer;
GLLOAD_API extern GlProc_glObjectLabel gl_slot_glObjectLabel;
GLLOAD_API extern GlProc_glObjectPtrLabel gl_slot_glObjectPtrLabel;
GLLOAD_API extern GlProc_glOrtho gl_slot_glOrtho;
GLLOAD_API extern GlProc_glPassThrough gl_slot_glPassThrough;
GLLOAD_API extern GlProc_glPixelMapfv gl_slot_glPixelMapfv;
GLLOAD_API extern GlProc_glPixelMapuiv gl_slot_glPixelMapuiv;
GLLOAD_API extern GlProc_glPixelMapusv gl_slot_glPixelMapusv;
GLLOAD_API extern GlProc_glPixelStoref gl_slot_glPixelStoref;
GLLOAD_API extern GlProc_glPixelStorei gl_slot_glPixelStorei;
GLLOAD_API extern GlProc_glPixelTransferf gl_slot_glPixelTransferf;
GLLOAD_API extern GlProc_glPixelTransferi gl_slot_glPixelTransferi;
GLLOAD_API extern GlProc_glPixelZoom gl_slot_glPixelZoom;
GLLOAD_API extern GlProc_glPointParameterf gl_slot_glPointParameterf;
GLLOAD_API extern GlProc_glPointParameterfv gl_slot_glPointParameterfv;
GLLOAD_API extern GlProc_glPointParameteri gl_slot_glPointParameteri;
GLLOAD_API extern GlProc_glPointParameteriv gl_slot_glPointParameteriv;
GLLOAD_API extern GlProc_glPointSize gl_slot_glPointSize;
GLLOAD_API extern GlProc_glPolygonMode gl_slot_glPolygonMode;
GLLOAD_API extern GlProc_glPolygonOffset gl_slot_glPolygonOffset;
GLLOAD_API extern GlProc_glPolygonStipple gl_slot_glPolygonStipple;
GLLOAD_API extern GlProc_glPopAttrib gl_slot_glPopAttrib;
GLLOAD_API extern GlProc_glPopClientAttrib gl_slot_glPopClientAttrib;
GLLOAD_API extern GlProc_glPopDebugGroup gl_slot_glPopDebugGroup;
GLLOAD_API extern GlProc_glPopMatrix gl_slot_glPopMatrix;
GLLOAD_API extern GlProc_glPopName gl_slot_glPopName;
GLLOAD_API extern GlProc_glPrimitiveRestartIndex gl_slot_glPrimitiveRestartIndex;
GLLOAD_API extern GlProc_glPrioritizeTextures gl_slot_glPrioritizeTextures;
GLLOAD_API extern GlProc_glProvokingVertex gl_slot_glProvokingVertex;
GLLOAD_API extern GlProc_glPushAttrib gl_slot_glPushAttrib;
GLLOAD_API extern GlProc_glPushClientAttrib gl_slot_glPushClientAttrib;
GLLOAD_API extern GlProc_glPushDebugGroup gl_slot_glPushDebugGroup;
GLLOAD_API extern GlProc_glPushMatrix gl_slot_glPushMatrix;
GLLOAD_API extern GlProc_glPushName gl_slot_glPushName;
GLLOAD_API extern GlProc_glQueryCounter gl_slot_glQueryCounter;
GLLOAD_API extern GlProc_glRasterPos2d gl_slot_glRasterPos2d;
GLLOAD_API extern GlProc_glRasterPos2dv gl_slot_glRasterPos2dv;
GLLOAD_API extern GlProc_glRasterPos2f gl_slot_glRasterPos2f;
GLLOAD_API extern GlProc_glRasterPos2fv gl_slot_glRasterPos2fv;
GLLOAD_API extern GlProc_glRasterPos2i gl_slot_glRasterPos2i;
GLLOAD_API extern GlProc_glRasterPos2iv gl_slot_glRasterPos2iv;
GLLOAD_API extern GlProc_glRasterPos2s gl_slot_glRasterPos2s;
GLLOAD_API extern GlProc_glRasterPos2sv gl_slot_glRasterPos2sv;
GLLOAD_API extern GlProc_glRasterPos3d gl_slot_glRasterPos3d;
GLLOAD_API extern GlProc_glRasterPos3dv gl_slot_glRasterPos3dv;
GLLOAD_API extern GlProc_glRasterPos3f gl_slot_glRasterPos3f;
GLLOAD_API extern GlProc_glRasterPos3fv gl_slot_glRasterPos3fv;
GLLOAD_API extern GlProc_glRasterPos3i gl_slot_glRasterPos3i;
GLLOAD_API extern GlProc_glRasterPos3iv gl_slot_glRasterPos3iv;
GLLOAD_API extern GlProc_glRasterPos3s gl_slot_glRasterPos3s;
GLLOAD_API extern GlProc_glRasterPos3sv gl_slot_glRasterPos3sv;
GLLOAD_API extern GlProc_glRasterPos4d gl_slot_glRasterPos4d;
GLLOAD_API extern GlProc_glRasterPos4dv gl_slot_glRasterPos4dv;
GLLOAD_API extern GlProc_glRasterPos4f gl_slot_glRasterPos4f;
GLLOAD_API extern GlProc_glRasterPos4fv gl_slot_glRasterPos4fv;
GLLOAD_API extern GlProc_glRasterPos4i gl_slot_glRasterPos4i;
GLLOAD_API extern GlProc_glRasterPos4iv gl_slot_glRasterPos4iv;
GLLOAD_API extern GlProc_glRasterPos4s gl_slot_glRasterPos4s;
GLLOAD_API extern GlProc_glRasterPos4sv gl_slot_glRasterPos4sv;
GLLOAD_API extern GlProc_glReadBuffer gl_slot_glReadBuffer;
GLLOAD_API extern GlProc_glReadPixels gl_slot_glReadPixels;
GLLOAD_API extern GlProc_glReadnPixels gl_slot_glReadnPixels;
GLLOAD_API extern GlProc_glReadnPixelsARB gl_slot_glReadnPixelsARB;
GLLOAD_API extern GlProc_glRectd gl_slot_glRectd;
GLLOAD_API extern GlProc_glRectdv gl_slot_glRectdv;
GLLOAD_API extern GlProc_glRectf gl_slot_glRectf;
GLLOAD_API extern GlProc_glRectfv gl_slot_glRectfv;
GLLOAD_API extern GlProc_glRecti gl_slot_glRecti;
GLLOAD_API extern GlProc_glRectiv gl_slot_glRectiv;
GLLOAD_API extern GlProc_glRects gl_slot_glRects;
GLLOAD_API extern GlProc_glRectsv gl_slot_glRectsv;
GLLOAD_API extern GlProc_glRenderMode gl_slot_glRenderMode;
GLLOAD_API extern GlProc_glRenderbufferStorage gl_slot_glRenderbufferStorage;
GLLOAD_API extern GlProc_glRenderbufferStorageMultisample gl_slot_glRenderbufferStorageMultisample;
GLLOAD_API extern GlProc_glRotated gl_slot_glRotated;
GLLOAD_API extern GlProc_glRotatef gl_slot_glRotatef;
GLLOAD_API extern GlProc_glSampleCoverage gl_slot_glSampleCoverage;
GLLOAD_API extern GlProc_glSampleCoverageARB gl_slot_glSampleCoverageARB;
GLLOAD_API extern GlProc_glSampleMaski gl_slot_glSampleMaski;
GLLOAD_API extern GlProc_glSamplerParameterIiv gl_slot_glSamplerParameterIiv;
GLLOAD_API extern GlProc_glSamplerParameterIuiv gl_slot_glSamplerParameterIuiv;
GLLOAD_API extern GlProc_glSamplerParameterf gl_slot_glSamplerParameterf;
GLLOAD_API extern GlProc_glSamplerParameterfv gl_slot_glSamplerParameterfv;
GLLOAD_API extern GlProc_glSamplerParameteri gl_slot_glSamplerParameteri;
GLLOAD_API extern GlProc_glSamplerParameteriv gl_slot_glSamplerParameteriv;
GLLOAD_API extern GlProc_glScaled gl_slot_glScaled;
GLLOAD_API extern GlProc_glScalef gl_slot_glScalef;
GLLOAD_API extern GlProc_glScissor gl_slot_glScissor;
GLLOAD_API extern GlProc_glSecondaryColor3b gl_slot_glSecondaryColor3b;
GLLOAD_API extern GlProc_glSecondaryColor3bv gl_slot_glSecondaryColor3bv;
GLLOAD_API extern GlProc_glSecondaryColor3d gl_slot_glSecondaryColor3d;
GLLOAD_API extern GlProc_glSecondaryColor3dv gl_slot_glSecondaryColor3dv;
GLLOAD_API extern GlProc_glSecondaryColor3f gl_slot_glSecondaryColor3f;
GLLOAD_API extern GlProc_glSecondaryColor3fv gl_slot_glSecondaryColor3fv;
GLLOAD_API extern GlProc_glSecondaryColor3i gl_slot_glSecondaryColor3i;
GLLOAD_API extern GlProc_glSecondaryColor3iv gl_slot_glSecondaryColor3iv;
GLLOAD_API extern GlProc_glSecondaryColor3s gl_slot_glSecondaryColor3s;
GLLOAD_API extern GlProc_glSecondaryColor3sv gl_slot_glSecondaryColor3sv;
GLLOAD_API extern GlProc_glSecondaryColor3ub gl_slot_glSecondaryColor3ub;
GLLOAD_API extern GlProc_glSecondaryColor3ubv gl_slot_glSecondaryColor3ubv;
GLLOAD_API extern GlProc_glSecondaryColor3ui gl_slot_glSecondaryColor3ui;
GLLOAD_API extern GlProc_glSecondaryColor3uiv gl_slot_glSecondaryColor3uiv;
GLLOAD_API extern GlProc_glSecondaryColor3us gl_slot_glSecondaryColor3us;
GLLOAD_API extern GlProc_glSecondaryColor3usv gl_slot_glSecondaryColor3usv;
GLLOAD_API extern GlProc_glSecondaryColorP3ui gl_slot_glSecondaryColorP3ui;
GLLOAD_API extern GlProc_glSecondaryColorP3uiv gl_slot_glSecondaryColorP3uiv;
GLLOAD_API extern GlProc_glSecondaryColorPointer gl_slot_glSecondaryColorPointer;
GLLOAD_API extern GlProc_glSelectBuffer gl_slot_glSelectBuffer;
GLLOAD_API extern GlProc_glShadeModel gl_slot_glShadeModel;
GLLOAD_API extern GlProc_glShaderSource gl_slot_glShaderSource;
GLLOAD_API extern GlProc_glStencilFunc gl_slot_glStencilFunc;
GLLOAD_API extern GlProc_glStencilFuncSeparate gl_slot_glStencilFuncSeparate;
GLLOAD_API extern GlProc_glStencilMask gl_slot_glStencilMask;
GLLOAD_API extern GlProc_glStencilMaskSeparate gl_slot_glStencilMaskSeparate;
GLLOAD_API extern GlProc_glStencilOp gl_slot_glStencilOp;
GLLOAD_API extern GlProc_glStencilOpSeparate gl_slot_glStencilOpSeparate;
GLLOAD_API extern GlProc_glTexBuffer gl_slot_glTexBuffer;
GLLOAD_API extern GlProc_glTexCoord1d gl_slot_glTexCoord1d;
GLLOAD_API extern GlProc_glTexCoord1dv gl_slot_glTexCoord1dv;
GLLOAD_API extern GlProc_glTexCoord1f gl_slot_glTexCoord1f;
GLLOAD_API extern GlProc_glTexCoord1fv gl_slot_glTexCoord1fv;
GLLOAD_API extern GlProc_glTexCoord1i gl_slot_glTexCoord1i;
GLLOAD_API extern GlProc_glTexCoord1iv gl_slot_glTexCoord1iv;
GLLOAD_API extern GlProc_glTexCoord1s gl_slot_glTexCoord1s;
GLLOAD_API extern GlProc_glTexCoord1sv gl_slot_glTexCoord1sv;
GLLOAD_API extern GlProc_glTexCoord2d gl_slot_glTexCoord2d;
GLLOAD_API extern GlProc_glTexCoord2dv gl_slot_glTexCoord2dv;
GLLOAD_API extern GlProc_glTexCoord2f gl_slot_glTexCoord2f;
GLLOAD_API extern GlProc_glTexCoord2fv gl_slot_glTexCoord2fv;
GLLOAD_API extern GlProc_glTexCoord2i gl_slot_glTexCoord2i;
GLLOAD_API extern GlProc_glTexCoord2iv gl_slot_glTexCoord2iv;
GLLOAD_API extern GlProc_glTexCoord2s gl_slot_glTexCoord2s;
GLLOAD_API extern GlProc_glTexCoord2sv gl_slot_glTexCoord2sv;
GLLOAD_API extern GlProc_glTexCoord3d gl_slot_glTexCoord3d;
GLLOAD_API extern GlProc_glTexCoord3dv gl_slot_glTexCoord3dv;
GLLOAD_API extern GlProc_glTexCoord3f gl_slot_glTexCoord3f;
GLLOAD_API extern GlProc_glTexCoord3fv gl_slot_glTexCoord3fv;
GLLOAD_API extern GlProc_glTexCoord3i gl_slot_glTexCoord3i;
GLLOAD_API extern GlProc_glTexCoord3iv gl_slot_glTexCoord3iv;
GLLOAD_API extern GlProc_glTexCoord3s gl_slot_glTexCoord3s;
GLLOAD_API extern GlProc_glTexCoord3sv gl_slot_glTexCoord3sv;
GLLOAD_API extern GlProc_glTexCoord4d gl_slot_glTexCoord4d;
GLLOAD_API extern GlProc_glTexCoord4dv gl_slot_glTexCoord4dv;
GLLOAD_API extern GlProc_glTexCoord4f gl_slot_glTexCoord4f;
GLLOAD_API extern GlProc_glTexCoord4fv gl_slot_glTexCoord4fv;
GLLOAD_API extern GlProc_glTexCoord4i gl_slot_glTexCoord4i;
GLLOAD_API extern GlProc_glTexCoord4iv gl_slot_glTexCoord4iv;
GLLOAD_API extern GlProc_glTexCoord4s gl_slot_glTexCoord4s;
GLLOAD_API extern GlProc_glTexCoord4sv gl_slot_glTexCoord4sv;
GLLOAD_API extern GlProc_glTexCoordP1ui gl_slot_glTexCoordP1ui;
GLLOAD_API extern GlProc_glTexCoordP1uiv gl_slot_glTexCoordP1uiv;
GLLOAD_API extern GlProc_glTexCoordP2ui gl_slot_glTexCoordP2ui;
GLLOAD_API extern GlProc_glTexCoordP2uiv gl_slot_glTexCoordP2uiv;
GLLOAD_API extern GlProc_glTexCoordP3ui gl_slot_glTexCoordP3ui;
GLLOAD_API extern GlProc_glTexCoordP3uiv gl_slot_glTexCoordP3uiv;
GLLOAD_API extern GlProc_glTexCoordP4ui gl_slot_glTexCoordP4ui;
GLLOAD_API extern GlProc_glTexCoordP4uiv gl_slot_glTexCoordP4uiv;
GLLOAD_API extern GlProc_glTexCoordPointer gl_slot_glTexCoordPointer;
GLLOAD_API extern GlProc_glTexEnvf gl_slot_glTexEnvf;
GLLOAD_API extern GlProc_glTexEnvfv gl_slot_glTexEnvfv;
GLLOAD_API extern GlProc_glTexEnvi gl_slot_glTexEnvi;
GLLOAD_API extern GlProc_glTexEnviv gl_slot_glTexEnviv;
GLLOAD_API extern GlProc_glTexGend gl_slot_glTexGend;
GLLOAD_API extern GlProc_glTexGendv gl_slot_glTexGendv;
GLLOAD_API extern GlProc_glTexGenf gl_slot_glTexGenf;
GLLOAD_API extern GlProc_glTexGenfv gl_slot_glTexGenfv;
GLLOAD_API extern GlProc_glTexGeni gl_slot_glTexGeni;
GLLOAD_API extern GlProc_glTexGeniv gl_slot_glTexGeniv;
GLLOAD_API extern GlProc_glTexImage1D gl_slot_glTexImage1D;
GLLOAD_API extern GlProc_glTexImage2D gl_slot_glTexImage2D;
GLLOAD_API extern GlProc_glTexImage2DMultisample gl_slot_glTexImage2DMultisample;
GLLOAD_API extern GlProc_glTexImage3D gl_slot_glTexImage3D;
GLLOAD_API extern GlProc_glTexImage3DMultisample gl_slot_glTexImage3DMultisample;
GLLOAD_API extern GlProc_glTexParameterIiv gl_slot_glTexParameterIiv;
GLLOAD_API extern GlProc_glTexParameterIuiv gl_slot_glTexParameterIuiv;
GLLOAD_API extern GlProc_glTexParameterf gl_slot_glTexParameterf;
GLLOAD_API extern GlProc_glTexParameterfv gl_slot_glTexParameterfv;
GLLOAD_API extern GlProc_glTexParameteri gl_slot_glTexParameteri;
GLLOAD_API extern GlProc_glTexParameteriv gl_slot_glTexParameteriv;
GLLOAD_API extern GlProc_glTexSubImage1D gl_slot_glTexSubImage1D;
GLLOAD_API extern GlProc_glTexSubImage2D gl_slot_glTexSubImage2D;
GLLOAD_API extern GlProc_glTexSubImage3D gl_slot_glTexSubImage3D;
GLLOAD_API extern GlProc_glTransformFeedbackVaryings gl_slot_glTransformFeedbackVaryings;
GLLOAD_API extern GlProc_glTranslated gl_slot_glTranslated;
GLLOAD_API extern GlProc_glTranslatef gl_slot_glTranslatef;
GLLOAD_API extern GlProc_glUniform1f gl_slot_glUniform1f;
GLLOAD_API extern GlProc_glUniform1fv gl_slot_glUniform1fv;
GLLOAD_API extern GlProc_glUniform1i gl_slot_glUniform1i;
GLLOAD_API extern GlProc_glUniform1iv gl_slot_glUniform1iv;
GLLOAD_API extern GlProc_glUniform1ui gl_slot_glUniform1ui;
GLLOAD_API extern GlProc_glUniform1uiv gl_slot_glUniform1uiv;
GLLOAD_API extern GlProc_glUniform2f gl_slot_glUniform2f;
GLLOAD_API extern GlProc_glUniform2fv gl_slot_glUniform2fv;
GLLOAD_API extern GlProc_glUniform2i gl_slot_glUniform2i;
GLLOAD_API extern GlProc_glUniform2iv gl_slot_glUniform2iv;
GLLOAD_API extern GlProc_glUniform2ui gl_slot_glUniform2ui;
GLLOAD_API extern GlProc_glUniform2uiv gl_slot_glUniform2uiv;
GLLOAD_API extern GlProc_glUniform3f gl_slot_glUniform3f;
GLLOAD_API extern GlProc_glUniform3fv gl_slot_glUniform3fv;
GLLOAD_API extern GlProc_glUniform3i gl_slot_glUniform3i;
GLLOAD_API extern GlProc_glUniform3iv gl_slot_glUniform3iv;
GLLOAD_API extern GlProc_glUniform3ui gl_slot_glUniform3ui;
GLLOAD_API extern GlProc_glUniform3uiv gl_slot_glUniform3uiv;
GLLOAD_API extern GlProc_glUniform4f gl_slot_glUniform4f;
GLLOAD_API extern GlProc_glUniform4fv gl_slot_glUniform4fv;
GLLOAD_API extern GlProc_glUniform4i gl_slot_glUniform4i;
GLLOAD_API extern GlProc_glUniform4iv gl_slot_glUniform4iv;
GLLOAD_API extern GlProc_glUniform4ui gl_slot_glUniform4ui;
GLLOAD_API extern GlProc_glUniform4uiv gl_slot_glUniform4uiv;
GLLOAD_API extern GlProc_glUniformBlockBinding gl_slot_glUniformBlockBinding;
GLLOAD_API extern GlProc_glUniformMatrix2fv gl_slot_glUniformMatrix2fv;
GLLOAD_API extern GlProc_glUniformMatrix2x3fv gl_slot_glUniformMatrix2x3fv;
GLLOAD_API extern GlProc_glUniformMatrix2x4fv gl_slot_glUniformMatrix2x4fv;
GLLOAD_API extern GlProc_glUniformMatrix3fv gl_slot_glUniformMatrix3fv;
GLLOAD_API extern GlProc_glUniformMatrix3x2fv gl_slot_glUniformMatrix3x2fv;
GLLOAD_API extern GlProc_glUniformMatrix3x4fv gl_slot_glUniformMatrix3x4fv;
GLLOAD_API extern GlProc_glUniformMatrix4fv gl_slot_glUniformMatrix4fv;
GLLOAD_API extern GlProc_glUniformMatrix4x2fv gl_slot_glUniformMatrix4x2fv;
GLLOAD_API extern GlProc_glUniformMatrix4x3fv gl_slot_glUniformMatrix4x3fv;
GLLOAD_API extern GlProc_glUnmapBuffer gl_slot_glUnmapBuffer;
GLLOAD_API extern GlProc_glUseProgram gl_slot_glUseProgram;
GLLOAD_API extern GlProc_glValidateProgram gl_slot_glValidateProgram;
GLLOAD_API extern GlProc_glVertex2d gl_slot_glVertex2d;
GLLOAD_API extern GlProc_glVertex2dv gl_slot_glVertex2dv;
GLLOAD_API extern GlProc_glVertex2f gl_slot_glVertex2f;
GLLOAD_API extern GlProc_glVertex2fv gl_slot_glVertex2fv;
GLLOAD_API extern GlProc_glVertex2i gl_slot_glVertex2i;
GLLOAD_API extern GlProc_glVertex2iv gl_slot_glVertex2iv;
GLLOAD_API extern GlProc_glVertex2s gl_slot_glVertex2s;
GLLOAD_API extern GlProc_glVertex2sv gl_slot_glVertex2sv;
GLLOAD_API extern GlProc_glVertex3d gl_slot_glVertex3d;
GLLOAD_API extern GlProc_glVertex3dv gl_slot_glVertex3dv;
GLLOAD_API extern GlProc_glVertex3f gl_slot_glVertex3f;
GLLOAD_API extern GlProc_glVertex3fv gl_slot_glVertex3fv;
GLLOAD_API extern GlProc_glVertex3i gl_slot_glVertex3i;
GLLOAD_API extern GlProc_glVertex3iv gl_slot_glVertex3iv;
GLLOAD_API extern GlProc_glVertex3s gl_slot_glVertex3s;
GLLOAD_API extern GlProc_glVertex3sv gl_slot_glVertex3sv;
GLLOAD_API extern GlProc_glVertex4d gl_slot_glVertex4d;
GLLOAD_API extern GlProc_glVertex4dv gl_slot_glVertex4dv;
GLLOAD_API extern GlProc_glVertex4f gl_slot_glVertex4f;
GLLOAD_API extern GlProc_glVertex4fv gl_slot_glVertex4fv;
GLLOAD_API extern GlProc_glVertex4i gl_slot_glVertex4i;
GLLOAD_API extern GlProc_glVertex4iv gl_slot_glVertex4iv;
GLLOAD_API extern GlProc_glVertex4s gl_slot_glVertex4s;
GLLOAD_API extern GlProc_glVertex4sv gl_slot_glVertex4sv;
GLLOAD_API extern GlProc_glVertexAttrib1d gl_slot_glVertexAttrib1d;
GLLOAD_API extern GlProc_glVertexAttrib1dv gl_slot_glVertexAttrib1dv;
GLLOAD_API extern GlProc_glVertexAttrib1f gl_slot_glVertexAttrib1f;
GLLOAD_API extern GlProc_glVertexAttrib1fv gl_slot_glVertexAttrib1fv;
GLLOAD_API extern GlProc_glVertexAttrib1s gl_slot_glVertexAttrib1s;
GLLOAD_API extern GlProc_glVertexAttrib1sv gl_slot_glVertexAttrib1sv;
GLLOAD_API extern GlProc_glVertexAttrib2d gl_slot_glVertexAttrib2d;
GLLOAD_API extern GlProc_glVertexAttrib2dv gl_slot_glVertexAttrib2dv;
GLLOAD_API extern GlProc_glVertexAttrib2f gl_slot_glVertexAttrib2f;
GLLOAD_API extern GlProc_glVertexAttrib2fv gl_slot_glVertexAttrib2fv;
GLLOAD_API extern GlProc_glVertexAttrib2s gl_slot_glVertexAttrib2s;
GLLOAD_API extern GlProc_glVertexAttrib2sv gl_slot_glVertexAttrib2sv;
GLLOAD_API extern GlProc_glVertexAttrib3d gl_slot_glVertexAttrib3d;
GLLOAD_API extern GlProc_glVertexAttrib3dv gl_slot_glVertexAttrib3dv;
GLLOAD_API extern GlProc_glVertexAttrib3f gl_slot_glVertexAttrib3f;
GLLOAD_API extern GlProc_glVertexAttrib3fv gl_slot_glVertexAttrib3fv;
GLLOAD_API extern GlProc_glVertexAttrib3s gl_slot_glVertexAttrib3s;
GLLOAD_API extern GlProc_glVertexAttrib3sv gl_slot_glVertexAttrib3sv;
GLLOAD_API extern GlProc_glVertexAttrib4Nbv gl_slot_glVertexAttrib4Nbv;
GLLOAD_API extern GlProc_glVertexAttrib4Niv gl_slot_glVertexAttrib4Niv;
GLLOAD_API extern GlProc_glVertexAttrib4Nsv gl_slot_glVertexAttrib4Nsv;
GLLOAD_API extern GlProc_glVertexAttrib4Nub gl_slot_glVertexAttrib4Nub;
GLLOAD_API extern GlProc_glVertexAttrib4Nubv gl_slot_glVertexAttrib4Nubv;
GLLOAD_API extern GlProc_glVertexAttrib4Nuiv gl_slot_glVertexAttrib4Nuiv;
GLLOAD_API extern GlProc_glVertexAttrib4Nusv gl_slot_glVertexAttrib4Nusv;
GLLOAD_API extern GlProc_glVertexAttrib4bv gl_slot_glVertexAttrib4bv;
GLLOAD_API extern GlProc_glVertexAttrib4d gl_slot_glVertexAttrib4d;
GLLOAD_API extern GlProc_glVertexAttrib4dv gl_slot_glVertexAttrib4dv;
GLLOAD_API extern GlProc_glVertexAttrib4f gl_slot_glVertexAttrib4f;
GLLOAD_API extern GlProc_glVertexAttrib4fv gl_slot_glVertexAttrib4fv;
GLLOAD_API extern GlProc_glVertexAttrib4iv gl_slot_glVertexAttrib4iv;
GLLOAD_API extern GlProc_glVertexAttrib4s gl_slot_glVertexAttrib4s;
GLLOAD_API extern GlProc_glVertexAttrib4sv gl_slot_glVertexAttrib4sv;
GLLOAD_API extern GlProc_glVertexAttrib4ubv gl_slot_glVertexAttrib4ubv;
GLLOAD_API extern GlProc_glVertexAttrib4uiv gl_slot_glVertexAttrib4uiv;
GLLOAD_API extern GlProc_glVertexAttrib4usv gl_slot_glVertexAttrib4usv;
GLLOAD_API extern GlProc_glVertexAttribDivisor gl_slot_glVertexAttribDivisor;
GLLOAD_API extern GlProc_glVertexAttribI1i gl_slot_glVertexAttribI1i;
GLLOAD_API extern GlProc_glVertexAttribI1iv gl_slot_glVertexAttribI1iv;
GLLOAD_API extern GlProc_glVertexAttribI1ui gl_slot_glVertexAttribI1ui;
GLLOAD_API extern GlProc_glVertexAttribI1uiv gl_slot_glVertexAttribI1uiv;
GLLOAD_API extern GlProc_glVertexAttribI2i gl_slot_glVertexAttribI2i;
GLLOAD_API extern GlProc_glVertexAttribI2iv gl_slot_glVertexAttribI2iv;
GLLOAD_API extern GlProc_glVertexAttribI2ui gl_slot_glVertexAttribI2ui;
GLLOAD_API extern GlProc_glVertexAttribI2uiv gl_slot_glVertexAttribI2uiv;
GLLOAD_API extern GlProc_glVertexAttribI3i gl_slot_glVertexAttribI3i;
GLLOAD_API extern GlProc_glVertexAttribI3iv gl_slot_glVertexAttribI3iv;
GLLOAD_API extern GlProc_glVertexAttribI3ui gl_slot_glVertexAttribI3ui;
GLLOAD_API extern GlProc_glVertexAttribI3uiv gl_slot_glVertexAttribI3uiv;
GLLOAD_API extern GlProc_glVertexAttribI4bv gl_slot_glVertexAttribI4bv;
GLLOAD_API extern GlProc_glVertexAttribI4i gl_slot_glVertexAttribI4i;
GLLOAD_API extern GlProc_glVertexAttribI4iv gl_slot_glVertexAttribI4iv;
GLLOAD_API extern GlProc_glVertexAttribI4sv gl_slot_glVertexAttribI4sv;
GLLOAD_API extern GlProc_glVertexAttribI4ubv gl_slot_glVertexAttribI4ubv;
GLLOAD_API extern GlProc_glVertexAttribI4ui gl_slot_glVertexAttribI4ui;
GLLOAD_API extern GlProc_glVertexAttribI4uiv gl_slot_glVertexAttribI4uiv;
GLLOAD_API extern GlProc_glVertexAttribI4usv gl_slot_glVertexAttribI4usv;
GLLOAD_API extern GlProc_glVertexAttribIPointer gl_slot_glVertexAttribIPointer;
GLLOAD_API extern GlProc_glVertexAttribP1ui gl_slot_glVertexAttribP1ui;
GLLOAD_API extern GlProc_glVertexAttribP1uiv gl_slot_glVertexAttribP1uiv;
GLLOAD_API extern GlProc_glVertexAttribP2ui gl_slot_glVertexAttribP2ui;
GLLOAD_API extern GlProc_glVertexAttribP2uiv gl_slot_glVertexAttribP2uiv;
GLLOAD_API extern GlProc_glVertexAttribP3ui gl_slot_glVertexAttribP3ui;
GLLOAD_API extern GlProc_glVertexAttribP3uiv gl_slot_glVertexAttribP3uiv;
GLLOAD_API extern GlProc_glVertexAttribP4ui gl_slot_glVertexAttribP4ui;
GLLOAD_API extern GlProc_glVertexAttribP4uiv gl_slot_glVertexAttribP4uiv;
GLLOAD_API extern GlProc_glVertexAttribPointer gl_slot_glVertexAttribPointer;
GLLOAD_API extern GlProc_glVertexP2ui gl_slot_glVertexP2ui;
GLLOAD_API extern GlProc_glVertexP2uiv gl_slot_glVertexP2uiv;
GLLOAD_API extern GlProc_glVertexP3ui gl_slot_glVertexP3ui;
GLLOAD_API extern GlProc_glVertexP3uiv gl_slot_glVertexP3uiv;
GLLOAD_API extern GlProc_glVertexP4ui gl_slot_glVertexP4ui;
GLLOAD_API extern GlProc_glVertexP4uiv gl_slot_glVertexP4uiv;
GLLOAD_API extern GlProc_glVertexPointer gl_slot_glVertexPointer;
GLLOAD_API extern GlProc_glViewport gl_slot_glViewport;
GLLOAD_API extern GlProc_glWaitSync gl_slot_glWaitSync;
GLLOAD_API extern GlProc_glWindowPos2d gl_slot_glWindowPos2d;
GLLOAD_API extern GlProc_glWindowPos2dv gl_slot_glWindowPos2dv;
GLLOAD_API extern GlProc_glWindowPos2f gl_slot_glWindowPos2f;
GLLOAD_API extern GlProc_glWindowPos2fv gl_slot_glWindowPos2fv;
GLLOAD_API extern GlProc_glWindowPos2i gl_slot_glWindowPos2i;
GLLOAD_API extern GlProc_glWindowPos2iv gl_slot_glWindowPos2iv;
GLLOAD_API extern GlProc_glWindowPos2s gl_slot_glWindowPos2s;
GLLOAD_API extern GlProc_glWindowPos2sv gl_slot_glWindowPos2sv;
GLLOAD_API extern GlProc_glWindowPos3d gl_slot_glWindowPos3d;
GLLOAD_API extern GlProc_glWindowPos3dv gl_slot_glWindowPos3dv;
GLLOAD_API extern GlProc_glWindowPos3f gl_slot_glWindowPos3f;
GLLOAD_API extern GlProc_glWindowPos3fv gl_slot_glWindowPos3fv;
GLLOAD_API extern GlProc_glWindowPos3i gl_slot_glWindowPos3i;
GLLOAD_API extern GlProc_glWindowPos3iv gl_slot_glWindowPos3iv;
GLLOAD_API extern GlProc_glWindowPos3s gl_slot_glWindowPos3s;
GLLOAD_API extern GlProc_glWindowPos3sv gl_slot_glWindowPos3sv;

/* ---- A table per context ------------------------------------------------------------------ */

/*
 * Each flag as an int named like the global without gl_ (has_3_3), then each command's slot by
 * the registry's name (context.glClear). Every slot has a second name, the global's
 * (context.gl_slot_glClear), so that the usual names of <glload/gl.h>, macros that stand for the
 * global slots' names, still name the members after a dot: with it included, context.glClear is
 * context.gl_slot_glClear, the same member. The struct comes before those macros, which
 * <glload/gl.h> defines after including this header.
 */
#if defined(__GNUC__) || defined(__clang__)
#define GLLOAD_UNNAMED __extension__ /* unnamed unions are C11's, and every compiler's before it */
#else
#define GLLOAD_UNNAMED
#endif
struct GlContext {
    int has_1_0;
    int has_1_1;
    int has_1_2;
    int has_1_3;
    int has_1_4;
    int has_1_5;
    int has_2_0;
    int has_2_1;
    int has_3_0;
    int has_3_1;
    int has_3_2;
    int has_3_3;
    int has_ARB_multisample;
    int has_ARB_robustness;
    int has_KHR_debug;
    GLLOAD_UNNAMED union { GlProc_glAccum glAccum, gl_slot_glAccum; };
    GLLOAD_UNNAMED union { GlProc_glActiveTexture glActiveTexture, gl_slot_glActiveTexture; };
    GLLOAD_UNNAMED union { GlProc_glAlphaFunc glAlphaFunc, gl_slot_glAlphaFunc; };
    GLLOAD_UNNAMED union { GlProc_glAreTexturesResident glAreTexturesResident, gl_slot_glAreTexturesResident; };
    GLLOAD_UNNAMED union { GlProc_glArrayElement glArrayElement, gl_slot_glArrayElement; };
    GLLOAD_UNNAMED union { GlProc_glAttachShader glAttachShader, gl_slot_glAttachShader; };
    GLLOAD_UNNAMED union { GlProc_glBegin glBegin, gl_slot_glBegin; };
    GLLOAD_UNNAMED union { GlProc_glBeginConditionalRender glBeginConditionalRender, gl_slot_glBeginConditionalRender; };
    GLLOAD_UNNAMED union { GlProc_glBeginQuery glBeginQuery, gl_slot_glBeginQuery; };
    GLLOAD_UNNAMED union { GlProc_glBeginTransformFeedback glBeginTransformFeedback, gl_slot_glBeginTransformFeedback; };
    GLLOAD_UNNAMED union { GlProc_glBindAttribLocation glBindAttribLocation, gl_slot_glBindAttribLocation; };
    GLLOAD_UNNAMED union { GlProc_glBindBuffer glBindBuffer, gl_slot_glBindBuffer; };
    GLLOAD_UNNAMED union { GlProc_glBindBufferBase glBindBufferBase, gl_slot_glBindBufferBase; };
    GLLOAD_UNNAMED union { GlProc_glBindBufferRange glBindBufferRange, gl_slot_glBindBufferRange; };
    GLLOAD_UNNAMED union { GlProc_glBindFragDataLocation glBindFragDataLocation, gl_slot_glBindFragDataLocation; };
    GLLOAD_UNNAMED union { GlProc_glBindFragDataLocationIndexed glBindFragDataLocationIndexed, gl_slot_glBindFragDataLocationIndexed; };
    GLLOAD_UNNAMED union { GlProc_glBindFramebuffer glBindFramebuffer, gl_slot_glBindFramebuffer; };
    GLLOAD_UNNAMED union { GlProc_glBindRenderbuffer glBindRenderbuffer, gl_slot_glBindRenderbuffer; };
    GLLOAD_UNNAMED union { GlProc_glBindSampler glBindSampler, gl_slot_glBindSampler; };
    GLLOAD_UNNAMED union { GlProc_glBindTexture glBindTexture, gl_slot_glBindTexture; };
    GLLOAD_UNNAMED union { GlProc_glBindVertexArray glBindVertexArray, gl_slot_glBindVertexArray; };
    GLLOAD_UNNAMED union { GlProc_glBitmap glBitmap, gl_slot_glBitmap; };
    GLLOAD_UNNAMED union { GlProc_glBlendColor glBlendColor, gl_slot_glBlendColor; };
    GLLOAD_UNNAMED union { GlProc_glBlendEquation glBlendEquation, gl_slot_glBlendEquation; };
    GLLOAD_UNNAMED union { GlProc_glBlendEquationSeparate glBlendEquationSeparate, gl_slot_glBlendEquationSeparate; };
    GLLOAD_UNNAMED union { GlProc_glBlendFunc glBlendFunc, gl_slot_glBlendFunc; };
    GLLOAD_UNNAMED union { GlProc_glBlendFuncSeparate glBlendFuncSeparate, gl_slot_glBlendFuncSeparate; };
    GLLOAD_UNNAMED union { GlProc_glBlitFramebuffer glBlitFramebuffer, gl_slot_glBlitFramebuffer; };
    GLLOAD_UNNAMED union { GlProc_glBufferData glBufferData, gl_slot_glBufferData; };
    GLLOAD_UNNAMED union { GlProc_glBufferSubData glBufferSubData, gl_slot_glBufferSubData; };
    GLLOAD_UNNAMED union { GlProc_glCallList glCallList, gl_slot_glCallList; };
    GLLOAD_UNNAMED union { GlProc_glCallLists glCallLists, gl_slot_glCallLists; };
    GLLOAD_UNNAMED union { GlProc_glCheckFramebufferStatus glCheckFramebufferStatus, gl_slot_glCheckFramebufferStatus; };
    GLLOAD_UNNAMED union { GlProc_glClampColor glClampColor, gl_slot_glClampColor; };
    GLLOAD_UNNAMED union { GlProc_glClear glClear, gl_slot_glClear; };
    GLLOAD_UNNAMED union { GlProc_glClearAccum glClearAccum, gl_slot_glClearAccum; };
    GLLOAD_UNNAMED union { GlProc_glClearBufferfi glClearBufferfi, gl_slot_glClearBufferfi; };
    GLLOAD_UNNAMED union { GlProc_glClearBufferfv glClearBufferfv, gl_slot_glClearBufferfv; };
    GLLOAD_UNNAMED union { GlProc_glClearBufferiv glClearBufferiv, gl_slot_glClearBufferiv; };
    GLLOAD_UNNAMED union { GlProc_glClearBufferuiv glClearBufferuiv, gl_slot_glClearBufferuiv; };
    GLLOAD_UNNAMED union { GlProc_glClearColor glClearColor, gl_slot_glClearColor; };
    GLLOAD_UNNAMED union { GlProc_glClearDepth glClearDepth, gl_slot_glClearDepth; };
    GLLOAD_UNNAMED union { GlProc_glClearIndex glClearIndex, gl_slot_glClearIndex; };
    GLLOAD_UNNAMED union { GlProc_glClearStencil glClearStencil, gl_slot_glClearStencil; };
    GLLOAD_UNNAMED union { GlProc_glClientActiveTexture glClientActiveTexture, gl_slot_glClientActiveTexture; };
    GLLOAD_UNNAMED union { GlProc_glClientWaitSync glClientWaitSync, gl_slot_glClientWaitSync; };
    GLLOAD_UNNAMED union { GlProc_glClipPlane glClipPlane, gl_slot_glClipPlane; };
    GLLOAD_UNNAMED union { GlProc_glColor3b glColor3b, gl_slot_glColor3b; };
    GLLOAD_UNNAMED union { GlProc_glColor3bv glColor3bv, gl_slot_glColor3bv; };
    GLLOAD_UNNAMED union { GlProc_glColor3d glColor3d, gl_slot_glColor3d; };
    GLLOAD_UNNAMED union { GlProc_glColor3dv glColor3dv, gl_slot_glColor3dv; };
    GLLOAD_UNNAMED union { GlProc_glColor3f glColor3f, gl_slot_glColor3f; };
    GLLOAD_UNNAMED union { GlProc_glColor3fv glColor3fv, gl_slot_glColor3fv; };
    GLLOAD_UNNAMED union { GlProc_glColor3i glColor3i, gl_slot_glColor3i; };
    GLLOAD_UNNAMED union { GlProc_glColor3iv glColor3iv, gl_slot_glColor3iv; };
    GLLOAD_UNNAMED union { GlProc_glColor3s glColor3s, gl_slot_glColor3s; };
    GLLOAD_UNNAMED union { GlProc_glColor3sv glColor3sv, gl_slot_glColor3sv; };
    GLLOAD_UNNAMED union { GlProc_glColor3ub glColor3ub, gl_slot_glColor3ub; };
    GLLOAD_UNNAMED union { GlProc_glColor3ubv glColor3ubv, gl_slot_glColor3ubv; };
    GLLOAD_UNNAMED union { GlProc_glColor3ui glColor3ui, gl_slot_glColor3ui; };
    GLLOAD_UNNAMED union { GlProc_glColor3uiv glColor3uiv, gl_slot_glColor3uiv; };
    GLLOAD_UNNAMED union { GlProc_glColor3us glColor3us, gl_slot_glColor3us; };
    GLLOAD_UNNAMED union { GlProc_glColor3usv glColor3usv, gl_slot_glColor3usv; };
    GLLOAD_UNNAMED union { GlProc_glColor4b glColor4b, gl_slot_glColor4b; };
    GLLOAD_UNNAMED union { GlProc_glColor4bv glColor4bv, gl_slot_glColor4bv; };
    GLLOAD_UNNAMED union { GlProc_glColor4d glColor4d, gl_slot_glColor4d; };
    GLLOAD_UNNAMED union { GlProc_glColor4dv glColor4dv, gl_slot_glColor4dv; };
    GLLOAD_UNNAMED union { GlProc_glColor4f glColor4f, gl_slot_glColor4f; };
    GLLOAD_UNNAMED union { GlProc_glColor4fv glColor4fv, gl_slot_glColor4fv; };
    GLLOAD_UNNAMED union { GlProc_glColor4i glColor4i, gl_slot_glColor4i; };
    GLLOAD_UNNAMED union { GlProc_glColor4iv glColor4iv, gl_slot_glColor4iv; };
    GLLOAD_UNNAMED union { GlProc_glColor4s glColor4s, gl_slot_glColor4s; };
    GLLOAD_UNNAMED union { GlProc_glColor4sv glColor4sv, gl_slot_glColor4sv; };
    GLLOAD_UNNAMED union { GlProc_glColor4ub glColor4ub, gl_slot_glColor4ub; };
    GLLOAD_UNNAMED union { GlProc_glColor4ubv glColor4ubv, gl_slot_glColor4ubv; };
    GLLOAD_UNNAMED union { GlProc_glColor4ui glColor4ui, gl_slot_glColor4ui; };
    GLLOAD_UNNAMED union { GlProc_glColor4uiv glColor4uiv, gl_slot_glColor4uiv; };
    GLLOAD_UNNAMED union { GlProc_glColor4us glColor4us, gl_slot_glColor4us; };
    GLLOAD_UNNAMED union { GlProc_glColor4usv glColor4usv, gl_slot_glColor4usv; };
    GLLOAD_UNNAMED union { GlProc_glColorMask glColorMask, gl_slot_glColorMask; };
    GLLOAD_UNNAMED union { GlProc_glColorMaski glColorMaski, gl_slot_glColorMaski; };
    GLLOAD_UNNAMED union { GlProc_glColorMaterial glColorMaterial, gl_slot_glColorMaterial; };
    GLLOAD_UNNAMED union { GlProc_glColorP3ui glColorP3ui, gl_slot_glColorP3ui; };
    GLLOAD_UNNAMED union { GlProc_glColorP3uiv glColorP3uiv, gl_slot_glColorP3uiv; };
    GLLOAD_UNNAMED union { GlProc_glColorP4ui glColorP4ui, gl_slot_glColorP4ui; };
    GLLOAD_UNNAMED union { GlProc_glColorP4uiv glColorP4uiv, gl_slot_glColorP4uiv; };
    GLLOAD_UNNAMED union { GlProc_glColorPointer glColorPointer, gl_slot_glColorPointer; };
    GLLOAD_UNNAMED union { GlProc_glCompileShader glCompileShader, gl_slot_glCompileShader; };
    GLLOAD_UNNAMED union { GlProc_glCompressedTexImage1D glCompressedTexImage1D, gl_slot_glCompressedTexImage1D; };
    GLLOAD_UNNAMED union { GlProc_glCompressedTexImage2D glCompressedTexImage2D, gl_slot_glCompressedTexImage2D; };
    GLLOAD_UNNAMED union { GlProc_glCompressedTexImage3D glCompressedTexImage3D, gl_slot_glCompressedTexImage3D; };
    GLLOAD_UNNAMED union { GlProc_glCompressedTexSubImage1D glCompressedTexSubImage1D, gl_slot_glCompressedTexSubImage1D; };
    GLLOAD_UNNAMED union { GlProc_glCompressedTexSubImage2D glCompressedTexSubImage2D, gl_slot_glCompressedTexSubImage2D; };
    GLLOAD_UNNAMED union { GlProc_glCompressedTexSubImage3D glCompressedTexSubImage3D, gl_slot_glCompressedTexSubImage3D; };
    GLLOAD_UNNAMED union { GlProc_glCopyBufferSubData glCopyBufferSubData, gl_slot_glCopyBufferSubData; };
    GLLOAD_UNNAMED union { GlProc_glCopyPixels glCopyPixels, gl_slot_glCopyPixels; };
    GLLOAD_UNNAMED union { GlProc_glCopyTexImage1D glCopyTexImage1D, gl_slot_glCopyTexImage1D; };
    GLLOAD_UNNAMED union { GlProc_glCopyTexImage2D glCopyTexImage2D, gl_slot_glCopyTexImage2D; };
    GLLOAD_UNNAMED union { GlProc_glCopyTexSubImage1D glCopyTexSubImage1D, gl_slot_glCopyTexSubImage1D; };
    GLLOAD_UNNAMED union { GlProc_glCopyTexSubImage2D glCopyTexSubImage2D, gl_slot_glCopyTexSubImage2D; };
    GLLOAD_UNNAMED union { GlProc_glCopyTexSubImage3D glCopyTexSubImage3D, gl_slot_glCopyTexSubImage3D; };
    GLLOAD_UNNAMED union { GlProc_glCreateProgram glCreateProgram, gl_slot_glCreateProgram; };
    GLLOAD_UNNAMED union { GlProc_glCreateShader glCreateShader, gl_slot_glCreateShader; };
    GLLOAD_UNNAMED union { GlProc_glCullFace glCullFace, gl_slot_glCullFace; };
    GLLOAD_UNNAMED union { GlProc_glDebugMessageCallback glDebugMessageCallback, gl_slot_glDebugMessageCallback; };
    GLLOAD_UNNAMED union { GlProc_glDebugMessageControl glDebugMessageControl, gl_slot_glDebugMessageControl; };
    GLLOAD_UNNAMED union { GlProc_glDebugMessageInsert glDebugMessageInsert, gl_slot_glDebugMessageInsert; };
    GLLOAD_UNNAMED union { GlProc_glDeleteBuffers glDeleteBuffers, gl_slot_glDeleteBuffers; };
    GLLOAD_UNNAMED union { GlProc_glDeleteFramebuffers glDeleteFramebuffers, gl_slot_glDeleteFramebuffers; };
    GLLOAD_UNNAMED union { GlProc_glDeleteLists glDeleteLists, gl_slot_glDeleteLists; };
    GLLOAD_UNNAMED union { GlProc_glDeleteProgram glDeleteProgram, gl_slot_glDeleteProgram; };
    GLLOAD_UNNAMED union { GlProc_glDeleteQueries glDeleteQueries, gl_slot_glDeleteQueries; };
    GLLOAD_UNNAMED union { GlProc_glDeleteRenderbuffers glDeleteRenderbuffers, gl_slot_glDeleteRenderbuffers; };
    GLLOAD_UNNAMED union { GlProc_glDeleteSamplers glDeleteSamplers, gl_slot_glDeleteSamplers; };
    GLLOAD_UNNAMED union { GlProc_glDeleteShader glDeleteShader, gl_slot_glDeleteShader; };
    GLLOAD_UNNAMED union { GlProc_glDeleteSync glDeleteSync, gl_slot_glDeleteSync; };
    GLLOAD_UNNAMED union { GlProc_glDeleteTextures glDeleteTextures, gl_slot_glDeleteTextures; };
    GLLOAD_UNNAMED union { GlProc_glDeleteVertexArrays glDeleteVertexArrays, gl_slot_glDeleteVertexArrays; };
    GLLOAD_UNNAMED union { GlProc_glDepthFunc glDepthFunc, gl_slot_glDepthFunc; };
    GLLOAD_UNNAMED union { GlProc_glDepthMask glDepthMask, gl_slot_glDepthMask; };
    GLLOAD_UNNAMED union { GlProc_glDepthRange glDepthRange, gl_slot_glDepthRange; };
    GLLOAD_UNNAMED union { GlProc_glDetachShader glDetachShader, gl_slot_glDetachShader; };
    GLLOAD_UNNAMED union { GlProc_glDisable glDisable, gl_slot_glDisable; };
    GLLOAD_UNNAMED union { GlProc_glDisableClientState glDisableClientState, gl_slot_glDisableClientState; };
    GLLOAD_UNNAMED union { GlProc_glDisableVertexAttribArray glDisableVertexAttribArray, gl_slot_glDisableVertexAttribArray; };
    GLLOAD_UNNAMED union { GlProc_glDisablei glDisablei, gl_slot_glDisablei; };
    GLLOAD_UNNAMED union { GlProc_glDrawArrays glDrawArrays, gl_slot_glDrawArrays; };
    GLLOAD_UNNAMED union { GlProc_glDrawArraysInstanced glDrawArraysInstanced, gl_slot_glDrawArraysInstanced; };
    GLLOAD_UNNAMED union { GlProc_glDrawBuffer glDrawBuffer, gl_slot_glDrawBuffer; };
    GLLOAD_UNNAMED union { GlProc_glDrawBuffers glDrawBuffers, gl_slot_glDrawBuffers; };
    GLLOAD_UNNAMED union { GlProc_glDrawElements glDrawElements, gl_slot_glDrawElements; };
    GLLOAD_UNNAMED union { GlProc_glDrawElementsBaseVertex glDrawElementsBaseVertex, gl_slot_glDrawElementsBaseVertex; };
    GLLOAD_UNNAMED union { GlProc_glDrawElementsInstanced glDrawElementsInstanced, gl_slot_glDrawElementsInstanced; };
    GLLOAD_UNNAMED union { GlProc_glDrawElementsInstancedBaseVertex glDrawElementsInstancedBaseVertex, gl_slot_glDrawElementsInstancedBaseVertex; };
    GLLOAD_UNNAMED union { GlProc_glDrawPixels glDrawPixels, gl_slot_glDrawPixels; };
    GLLOAD_UNNAMED union { GlProc_glDrawRangeElements glDrawRangeElements, gl_slot_glDrawRangeElements; };
    GLLOAD_UNNAMED union { GlProc_glDrawRangeElementsBaseVertex glDrawRangeElementsBaseVertex, gl_slot_glDrawRangeElementsBaseVertex; };
    GLLOAD_UNNAMED union { GlProc_glEdgeFlag glEdgeFlag, gl_slot_glEdgeFlag; };
    GLLOAD_UNNAMED union { GlProc_glEdgeFlagPointer glEdgeFlagPointer, gl_slot_glEdgeFlagPointer; };
    GLLOAD_UNNAMED union { GlProc_glEdgeFlagv glEdgeFlagv, gl_slot_glEdgeFlagv; };
    GLLOAD_UNNAMED union { GlProc_glEnable glEnable, gl_slot_glEnable; };
    GLLOAD_UNNAMED union { GlProc_glEnableClientState glEnableClientState, gl_slot_glEnableClientState; };
    GLLOAD_UNNAMED union { GlProc_glEnableVertexAttribArray glEnableVertexAttribArray, gl_slot_glEnableVertexAttribArray; };
    GLLOAD_UNNAMED union { GlProc_glEnablei glEnablei, gl_slot_glEnablei; };
    GLLOAD_UNNAMED union { GlProc_glEnd glEnd, gl_slot_glEnd; };
    GLLOAD_UNNAMED union { GlProc_glEndConditionalRender glEndConditionalRender, gl_slot_glEndConditionalRender; };
    GLLOAD_UNNAMED union { GlProc_glEndList glEndList, gl_slot_glEndList; };
    GLLOAD_UNNAMED union { GlProc_glEndQuery glEndQuery, gl_slot_glEndQuery; };
    GLLOAD_UNNAMED union { GlProc_glEndTransformFeedback glEndTransformFeedback, gl_slot_glEndTransformFeedback; };
    GLLOAD_UNNAMED union { GlProc_glEvalCoord1d glEvalCoord1d, gl_slot_glEvalCoord1d; };
    GLLOAD_UNNAMED union { GlProc_glEvalCoord1dv glEvalCoord1dv, gl_slot_glEvalCoord1dv; };
    GLLOAD_UNNAMED union { GlProc_glEvalCoord1f glEvalCoord1f, gl_slot_glEvalCoord1f; };
    GLLOAD_UNNAMED union { GlProc_glEvalCoord1fv glEvalCoord1fv, gl_slot_glEvalCoord1fv; };
    GLLOAD_UNNAMED union { GlProc_glEvalCoord2d glEvalCoord2d, gl_slot_glEvalCoord2d; };
    GLLOAD_UNNAMED union { GlProc_glEvalCoord2dv glEvalCoord2dv, gl_slot_glEvalCoord2dv; };
    GLLOAD_UNNAMED union { GlProc_glEvalCoord2f glEvalCoord2f, gl_slot_glEvalCoord2f; };
    GLLOAD_UNNAMED union { GlProc_glEvalCoord2fv glEvalCoord2fv, gl_slot_glEvalCoord2fv; };
    GLLOAD_UNNAMED union { GlProc_glEvalMesh1 glEvalMesh1, gl_slot_glEvalMesh1; };
    GLLOAD_UNNAMED union { GlProc_glEvalMesh2 glEvalMesh2, gl_slot_glEvalMesh2; };
    GLLOAD_UNNAMED union { GlProc_glEvalPoint1 glEvalPoint1, gl_slot_glEvalPoint1; };
    GLLOAD_UNNAMED union { GlProc_glEvalPoint2 glEvalPoint2, gl_slot_glEvalPoint2; };
    GLLOAD_UNNAMED union { GlProc_glFeedbackBuffer glFeedbackBuffer, gl_slot_glFeedbackBuffer; };
    GLLOAD_UNNAMED union { GlProc_glFenceSync glFenceSync, gl_slot_glFenceSync; };
    GLLOAD_UNNAMED union { GlProc_glFinish glFinish, gl_slot_glFinish; };
    GLLOAD_UNNAMED union { GlProc_glFlush glFlush, gl_slot_glFlush; };
    GLLOAD_UNNAMED union { GlProc_glFlushMappedBufferRange glFlushMappedBufferRange, gl_slot_glFlushMappedBufferRange; };
    GLLOAD_UNNAMED union { GlProc_glFogCoordPointer glFogCoordPointer, gl_slot_glFogCoordPointer; };
    GLLOAD_UNNAMED union { GlProc_glFogCoordd glFogCoordd, gl_slot_glFogCoordd; };
    GLLOAD_UNNAMED union { GlProc_glFogCoorddv glFogCoorddv, gl_slot_glFogCoorddv; };
    GLLOAD_UNNAMED union { GlProc_glFogCoordf glFogCoordf, gl_slot_glFogCoordf; };
    GLLOAD_UNNAMED union { GlProc_glFogCoordfv glFogCoordfv, gl_slot_glFogCoordfv; };
    GLLOAD_UNNAMED union { GlProc_glFogf glFogf, gl_slot_glFogf; };
    GLLOAD_UNNAMED union { GlProc_glFogfv glFogfv, gl_slot_glFogfv; };
    GLLOAD_UNNAMED union { GlProc_glFogi glFogi, gl_slot_glFogi; };
    GLLOAD_UNNAMED union { GlProc_glFogiv glFogiv, gl_slot_glFogiv; };
    GLLOAD_UNNAMED union { GlProc_glFramebufferRenderbuffer glFramebufferRenderbuffer, gl_slot_glFramebufferRenderbuffer; };
    GLLOAD_UNNAMED union { GlProc_glFramebufferTexture glFramebufferTexture, gl_slot_glFramebufferTexture; };
    GLLOAD_UNNAMED union { GlProc_glFramebufferTexture1D glFramebufferTexture1D, gl_slot_glFramebufferTexture1D; };
    GLLOAD_UNNAMED union { GlProc_glFramebufferTexture2D glFramebufferTexture2D, gl_slot_glFramebufferTexture2D; };
    GLLOAD_UNNAMED union { GlProc_glFramebufferTexture3D glFramebufferTexture3D, gl_slot_glFramebufferTexture3D; };
    GLLOAD_UNNAMED union { GlProc_glFramebufferTextureLayer glFramebufferTextureLayer, gl_slot_glFramebufferTextureLayer; };
    GLLOAD_UNNAMED union { GlProc_glFrontFace glFrontFace, gl_slot_glFrontFace; };
    GLLOAD_UNNAMED union { GlProc_glFrustum glFrustum, gl_slot_glFrustum; };
    GLLOAD_UNNAMED union { GlProc_glGenBuffers glGenBuffers, gl_slot_glGenBuffers; };
    GLLOAD_UNNAMED union { GlProc_glGenFramebuffers glGenFramebuffers, gl_slot_glGenFramebuffers; };
    GLLOAD_UNNAMED union { GlProc_glGenLists glGenLists, gl_slot_glGenLists; };
    GLLOAD_UNNAMED union { GlProc_glGenQueries glGenQueries, gl_slot_glGenQueries; };
    GLLOAD_UNNAMED union { GlProc_glGenRenderbuffers glGenRenderbuffers, gl_slot_glGenRenderbuffers; };
    GLLOAD_UNNAMED union { GlProc_glGenSamplers glGenSamplers, gl_slot_glGenSamplers; };
    GLLOAD_UNNAMED union { GlProc_glGenTextures glGenTextures, gl_slot_glGenTextures; };
    GLLOAD_UNNAMED union { GlProc_glGenVertexArrays glGenVertexArrays, gl_slot_glGenVertexArrays; };
    GLLOAD_UNNAMED union { GlProc_glGenerateMipmap glGenerateMipmap, gl_slot_glGenerateMipmap; };
    GLLOAD_UNNAMED union { GlProc_glGetActiveAttrib glGetActiveAttrib, gl_slot_glGetActiveAttrib; };
    GLLOAD_UNNAMED union { GlProc_glGetActiveUniform glGetActiveUniform, gl_slot_glGetActiveUniform; };
    GLLOAD_UNNAMED union { GlProc_glGetActiveUniformBlockName glGetActiveUniformBlockName, gl_slot_glGetActiveUniformBlockName; };
    GLLOAD_UNNAMED union { GlProc_glGetActiveUniformBlockiv glGetActiveUniformBlockiv, gl_slot_glGetActiveUniformBlockiv; };
    GLLOAD_UNNAMED union { GlProc_glGetActiveUniformName glGetActiveUniformName, gl_slot_glGetActiveUniformName; };
    GLLOAD_UNNAMED union { GlProc_glGetActiveUniformsiv glGetActiveUniformsiv, gl_slot_glGetActiveUniformsiv; };
    GLLOAD_UNNAMED union { GlProc_glGetAttachedShaders glGetAttachedShaders, gl_slot_glGetAttachedShaders; };
    GLLOAD_UNNAMED union { GlProc_glGetAttribLocation glGetAttribLocation, gl_slot_glGetAttribLocation; };
    GLLOAD_UNNAMED union { GlProc_glGetBooleani_v glGetBooleani_v, gl_slot_glGetBooleani_v; };
    GLLOAD_UNNAMED union { GlProc_glGetBooleanv glGetBooleanv, gl_slot_glGetBooleanv; };
    GLLOAD_UNNAMED union { GlProc_glGetBufferParameteri64v glGetBufferParameteri64v, gl_slot_glGetBufferParameteri64v; };
    GLLOAD_UNNAMED union { GlProc_glGetBufferParameteriv glGetBufferParameteriv, gl_slot_glGetBufferParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glGetBufferPointerv glGetBufferPointerv, gl_slot_glGetBufferPointerv; };
    GLLOAD_UNNAMED union { GlProc_glGetBufferSubData glGetBufferSubData, gl_slot_glGetBufferSubData; };
    GLLOAD_UNNAMED union { GlProc_glGetClipPlane glGetClipPlane, gl_slot_glGetClipPlane; };
    GLLOAD_UNNAMED union { GlProc_glGetCompressedTexImage glGetCompressedTexImage, gl_slot_glGetCompressedTexImage; };
    GLLOAD_UNNAMED union { GlProc_glGetDebugMessageLog glGetDebugMessageLog, gl_slot_glGetDebugMessageLog; };
    GLLOAD_UNNAMED union { GlProc_glGetDoublev glGetDoublev, gl_slot_glGetDoublev; };
    GLLOAD_UNNAMED union { GlProc_glGetError glGetError, gl_slot_glGetError; };
    GLLOAD_UNNAMED union { GlProc_glGetFloatv glGetFloatv, gl_slot_glGetFloatv; };
    GLLOAD_UNNAMED union { GlProc_glGetFragDataIndex glGetFragDataIndex, gl_slot_glGetFragDataIndex; };
    GLLOAD_UNNAMED union { GlProc_glGetFragDataLocation glGetFragDataLocation, gl_slot_glGetFragDataLocation; };
    GLLOAD_UNNAMED union { GlProc_glGetFramebufferAttachmentParameteriv glGetFramebufferAttachmentParameteriv, gl_slot_glGetFramebufferAttachmentParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glGetGraphicsResetStatusARB glGetGraphicsResetStatusARB, gl_slot_glGetGraphicsResetStatusARB; };
    GLLOAD_UNNAMED union { GlProc_glGetInteger64i_v glGetInteger64i_v, gl_slot_glGetInteger64i_v; };
    GLLOAD_UNNAMED union { GlProc_glGetInteger64v glGetInteger64v, gl_slot_glGetInteger64v; };
    GLLOAD_UNNAMED union { GlProc_glGetIntegeri_v glGetIntegeri_v, gl_slot_glGetIntegeri_v; };
    GLLOAD_UNNAMED union { GlProc_glGetIntegerv glGetIntegerv, gl_slot_glGetIntegerv; };
    GLLOAD_UNNAMED union { GlProc_glGetLightfv glGetLightfv, gl_slot_glGetLightfv; };
    GLLOAD_UNNAMED union { GlProc_glGetLightiv glGetLightiv, gl_slot_glGetLightiv; };
    GLLOAD_UNNAMED union { GlProc_glGetMapdv glGetMapdv, gl_slot_glGetMapdv; };
    GLLOAD_UNNAMED union { GlProc_glGetMapfv glGetMapfv, gl_slot_glGetMapfv; };
    GLLOAD_UNNAMED union { GlProc_glGetMapiv glGetMapiv, gl_slot_glGetMapiv; };
    GLLOAD_UNNAMED union { GlProc_glGetMaterialfv glGetMaterialfv, gl_slot_glGetMaterialfv; };
    GLLOAD_UNNAMED union { GlProc_glGetMaterialiv glGetMaterialiv, gl_slot_glGetMaterialiv; };
    GLLOAD_UNNAMED union { GlProc_glGetMultisamplefv glGetMultisamplefv, gl_slot_glGetMultisamplefv; };
    GLLOAD_UNNAMED union { GlProc_glGetObjectLabel glGetObjectLabel, gl_slot_glGetObjectLabel; };
    GLLOAD_UNNAMED union { GlProc_glGetObjectPtrLabel glGetObjectPtrLabel, gl_slot_glGetObjectPtrLabel; };
    GLLOAD_UNNAMED union { GlProc_glGetPixelMapfv glGetPixelMapfv, gl_slot_glGetPixelMapfv; };
    GLLOAD_UNNAMED union { GlProc_glGetPixelMapuiv glGetPixelMapuiv, gl_slot_glGetPixelMapuiv; };
    GLLOAD_UNNAMED union { GlProc_glGetPixelMapusv glGetPixelMapusv, gl_slot_glGetPixelMapusv; };
    GLLOAD_UNNAMED union { GlProc_glGetPointerv glGetPointerv, gl_slot_glGetPointerv; };
    GLLOAD_UNNAMED union { GlProc_glGetPolygonStipple glGetPolygonStipple, gl_slot_glGetPolygonStipple; };
    GLLOAD_UNNAMED union { GlProc_glGetProgramInfoLog glGetProgramInfoLog, gl_slot_glGetProgramInfoLog; };
    GLLOAD_UNNAMED union { GlProc_glGetProgramiv glGetProgramiv, gl_slot_glGetProgramiv; };
    GLLOAD_UNNAMED union { GlProc_glGetQueryObjecti64v glGetQueryObjecti64v, gl_slot_glGetQueryObjecti64v; };
    GLLOAD_UNNAMED union { GlProc_glGetQueryObjectiv glGetQueryObjectiv, gl_slot_glGetQueryObjectiv; };
    GLLOAD_UNNAMED union { GlProc_glGetQueryObjectui64v glGetQueryObjectui64v, gl_slot_glGetQueryObjectui64v; };
    GLLOAD_UNNAMED union { GlProc_glGetQueryObjectuiv glGetQueryObjectuiv, gl_slot_glGetQueryObjectuiv; };
    GLLOAD_UNNAMED union { GlProc_glGetQueryiv glGetQueryiv, gl_slot_glGetQueryiv; };
    GLLOAD_UNNAMED union { GlProc_glGetRenderbufferParameteriv glGetRenderbufferParameteriv, gl_slot_glGetRenderbufferParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glGetSamplerParameterIiv glGetSamplerParameterIiv, gl_slot_glGetSamplerParameterIiv; };
    GLLOAD_UNNAMED union { GlProc_glGetSamplerParameterIuiv glGetSamplerParameterIuiv, gl_slot_glGetSamplerParameterIuiv; };
    GLLOAD_UNNAMED union { GlProc_glGetSamplerParameterfv glGetSamplerParameterfv, gl_slot_glGetSamplerParameterfv; };
    GLLOAD_UNNAMED union { GlProc_glGetSamplerParameteriv glGetSamplerParameteriv, gl_slot_glGetSamplerParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glGetShaderInfoLog glGetShaderInfoLog, gl_slot_glGetShaderInfoLog; };
    GLLOAD_UNNAMED union { GlProc_glGetShaderSource glGetShaderSource, gl_slot_glGetShaderSource; };
    GLLOAD_UNNAMED union { GlProc_glGetShaderiv glGetShaderiv, gl_slot_glGetShaderiv; };
    GLLOAD_UNNAMED union { GlProc_glGetString glGetString, gl_slot_glGetString; };
    GLLOAD_UNNAMED union { GlProc_glGetStringi glGetStringi, gl_slot_glGetStringi; };
    GLLOAD_UNNAMED union { GlProc_glGetSynciv glGetSynciv, gl_slot_glGetSynciv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexEnvfv glGetTexEnvfv, gl_slot_glGetTexEnvfv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexEnviv glGetTexEnviv, gl_slot_glGetTexEnviv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexGendv glGetTexGendv, gl_slot_glGetTexGendv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexGenfv glGetTexGenfv, gl_slot_glGetTexGenfv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexGeniv glGetTexGeniv, gl_slot_glGetTexGeniv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexImage glGetTexImage, gl_slot_glGetTexImage; };
    GLLOAD_UNNAMED union { GlProc_glGetTexLevelParameterfv glGetTexLevelParameterfv, gl_slot_glGetTexLevelParameterfv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexLevelParameteriv glGetTexLevelParameteriv, gl_slot_glGetTexLevelParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexParameterIiv glGetTexParameterIiv, gl_slot_glGetTexParameterIiv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexParameterIuiv glGetTexParameterIuiv, gl_slot_glGetTexParameterIuiv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexParameterfv glGetTexParameterfv, gl_slot_glGetTexParameterfv; };
    GLLOAD_UNNAMED union { GlProc_glGetTexParameteriv glGetTexParameteriv, gl_slot_glGetTexParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glGetTransformFeedbackVarying glGetTransformFeedbackVarying, gl_slot_glGetTransformFeedbackVarying; };
    GLLOAD_UNNAMED union { GlProc_glGetUniformBlockIndex glGetUniformBlockIndex, gl_slot_glGetUniformBlockIndex; };
    GLLOAD_UNNAMED union { GlProc_glGetUniformIndices glGetUniformIndices, gl_slot_glGetUniformIndices; };
    GLLOAD_UNNAMED union { GlProc_glGetUniformLocation glGetUniformLocation, gl_slot_glGetUniformLocation; };
    GLLOAD_UNNAMED union { GlProc_glGetUniformfv glGetUniformfv, gl_slot_glGetUniformfv; };
    GLLOAD_UNNAMED union { GlProc_glGetUniformiv glGetUniformiv, gl_slot_glGetUniformiv; };
    GLLOAD_UNNAMED union { GlProc_glGetUniformuiv glGetUniformuiv, gl_slot_glGetUniformuiv; };
    GLLOAD_UNNAMED union { GlProc_glGetVertexAttribIiv glGetVertexAttribIiv, gl_slot_glGetVertexAttribIiv; };
    GLLOAD_UNNAMED union { GlProc_glGetVertexAttribIuiv glGetVertexAttribIuiv, gl_slot_glGetVertexAttribIuiv; };
    GLLOAD_UNNAMED union { GlProc_glGetVertexAttribPointerv glGetVertexAttribPointerv, gl_slot_glGetVertexAttribPointerv; };
    GLLOAD_UNNAMED union { GlProc_glGetVertexAttribdv glGetVertexAttribdv, gl_slot_glGetVertexAttribdv; };
    GLLOAD_UNNAMED union { GlProc_glGetVertexAttribfv glGetVertexAttribfv, gl_slot_glGetVertexAttribfv; };
    GLLOAD_UNNAMED union { GlProc_glGetVertexAttribiv glGetVertexAttribiv, gl_slot_glGetVertexAttribiv; };
    GLLOAD_UNNAMED union { GlProc_glGetnColorTableARB glGetnColorTableARB, gl_slot_glGetnColorTableARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnCompressedTexImageARB glGetnCompressedTexImageARB, gl_slot_glGetnCompressedTexImageARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnConvolutionFilterARB glGetnConvolutionFilterARB, gl_slot_glGetnConvolutionFilterARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnHistogramARB glGetnHistogramARB, gl_slot_glGetnHistogramARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnMapdvARB glGetnMapdvARB, gl_slot_glGetnMapdvARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnMapfvARB glGetnMapfvARB, gl_slot_glGetnMapfvARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnMapivARB glGetnMapivARB, gl_slot_glGetnMapivARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnMinmaxARB glGetnMinmaxARB, gl_slot_glGetnMinmaxARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnPixelMapfvARB glGetnPixelMapfvARB, gl_slot_glGetnPixelMapfvARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnPixelMapuivARB glGetnPixelMapuivARB, gl_slot_glGetnPixelMapuivARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnPixelMapusvARB glGetnPixelMapusvARB, gl_slot_glGetnPixelMapusvARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnPolygonStippleARB glGetnPolygonStippleARB, gl_slot_glGetnPolygonStippleARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnSeparableFilterARB glGetnSeparableFilterARB, gl_slot_glGetnSeparableFilterARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnTexImageARB glGetnTexImageARB, gl_slot_glGetnTexImageARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnUniformdvARB glGetnUniformdvARB, gl_slot_glGetnUniformdvARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnUniformfvARB glGetnUniformfvARB, gl_slot_glGetnUniformfvARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnUniformivARB glGetnUniformivARB, gl_slot_glGetnUniformivARB; };
    GLLOAD_UNNAMED union { GlProc_glGetnUniformuivARB glGetnUniformuivARB, gl_slot_glGetnUniformuivARB; };
    GLLOAD_UNNAMED union { GlProc_glHint glHint, gl_slot_glHint; };
    GLLOAD_UNNAMED union { GlProc_glIndexMask glIndexMask, gl_slot_glIndexMask; };
    GLLOAD_UNNAMED union { GlProc_glIndexPointer glIndexPointer, gl_slot_glIndexPointer; };
    GLLOAD_UNNAMED union { GlProc_glIndexd glIndexd, gl_slot_glIndexd; };
    GLLOAD_UNNAMED union { GlProc_glIndexdv glIndexdv, gl_slot_glIndexdv; };
    GLLOAD_UNNAMED union { GlProc_glIndexf glIndexf, gl_slot_glIndexf; };
    GLLOAD_UNNAMED union { GlProc_glIndexfv glIndexfv, gl_slot_glIndexfv; };
    GLLOAD_UNNAMED union { GlProc_glIndexi glIndexi, gl_slot_glIndexi; };
    GLLOAD_UNNAMED union { GlProc_glIndexiv glIndexiv, gl_slot_glIndexiv; };
    GLLOAD_UNNAMED union { GlProc_glIndexs glIndexs, gl_slot_glIndexs; };
    GLLOAD_UNNAMED union { GlProc_glIndexsv glIndexsv, gl_slot_glIndexsv; };
    GLLOAD_UNNAMED union { GlProc_glIndexub glIndexub, gl_slot_glIndexub; };
    GLLOAD_UNNAMED union { GlProc_glIndexubv glIndexubv, gl_slot_glIndexubv; };
    GLLOAD_UNNAMED union { GlProc_glInitNames glInitNames, gl_slot_glInitNames; };
    GLLOAD_UNNAMED union { GlProc_glInterleavedArrays glInterleavedArrays, gl_slot_glInterleavedArrays; };
    GLLOAD_UNNAMED union { GlProc_glIsBuffer glIsBuffer, gl_slot_glIsBuffer; };
    GLLOAD_UNNAMED union { GlProc_glIsEnabled glIsEnabled, gl_slot_glIsEnabled; };
    GLLOAD_UNNAMED union { GlProc_glIsEnabledi glIsEnabledi, gl_slot_glIsEnabledi; };
    GLLOAD_UNNAMED union { GlProc_glIsFramebuffer glIsFramebuffer, gl_slot_glIsFramebuffer; };
    GLLOAD_UNNAMED union { GlProc_glIsList glIsList, gl_slot_glIsList; };
    GLLOAD_UNNAMED union { GlProc_glIsProgram glIsProgram, gl_slot_glIsProgram; };
    GLLOAD_UNNAMED union { GlProc_glIsQuery glIsQuery, gl_slot_glIsQuery; };
    GLLOAD_UNNAMED union { GlProc_glIsRenderbuffer glIsRenderbuffer, gl_slot_glIsRenderbuffer; };
    GLLOAD_UNNAMED union { GlProc_glIsSampler glIsSampler, gl_slot_glIsSampler; };
    GLLOAD_UNNAMED union { GlProc_glIsShader glIsShader, gl_slot_glIsShader; };
    GLLOAD_UNNAMED union { GlProc_glIsSync glIsSync, gl_slot_glIsSync; };
    GLLOAD_UNNAMED union { GlProc_glIsTexture glIsTexture, gl_slot_glIsTexture; };
    GLLOAD_UNNAMED union { GlProc_glIsVertexArray glIsVertexArray, gl_slot_glIsVertexArray; };
    GLLOAD_UNNAMED union { GlProc_glLightModelf glLightModelf, gl_slot_glLightModelf; };
    GLLOAD_UNNAMED union { GlProc_glLightModelfv glLightModelfv, gl_slot_glLightModelfv; };
    GLLOAD_UNNAMED union { GlProc_glLightModeli glLightModeli, gl_slot_glLightModeli; };
    GLLOAD_UNNAMED union { GlProc_glLightModeliv glLightModeliv, gl_slot_glLightModeliv; };
    GLLOAD_UNNAMED union { GlProc_glLightf glLightf, gl_slot_glLightf; };
    GLLOAD_UNNAMED union { GlProc_glLightfv glLightfv, gl_slot_glLightfv; };
    GLLOAD_UNNAMED union { GlProc_glLighti glLighti, gl_slot_glLighti; };
    GLLOAD_UNNAMED union { GlProc_glLightiv glLightiv, gl_slot_glLightiv; };
    GLLOAD_UNNAMED union { GlProc_glLineStipple glLineStipple, gl_slot_glLineStipple; };
    GLLOAD_UNNAMED union { GlProc_glLineWidth glLineWidth, gl_slot_glLineWidth; };
    GLLOAD_UNNAMED union { GlProc_glLinkProgram glLinkProgram, gl_slot_glLinkProgram; };
    GLLOAD_UNNAMED union { GlProc_glListBase glListBase, gl_slot_glListBase; };
    GLLOAD_UNNAMED union { GlProc_glLoadIdentity glLoadIdentity, gl_slot_glLoadIdentity; };
    GLLOAD_UNNAMED union { GlProc_glLoadMatrixd glLoadMatrixd, gl_slot_glLoadMatrixd; };
    GLLOAD_UNNAMED union { GlProc_glLoadMatrixf glLoadMatrixf, gl_slot_glLoadMatrixf; };
    GLLOAD_UNNAMED union { GlProc_glLoadName glLoadName, gl_slot_glLoadName; };
    GLLOAD_UNNAMED union { GlProc_glLoadTransposeMatrixd glLoadTransposeMatrixd, gl_slot_glLoadTransposeMatrixd; };
    GLLOAD_UNNAMED union { GlProc_glLoadTransposeMatrixf glLoadTransposeMatrixf, gl_slot_glLoadTransposeMatrixf; };
    GLLOAD_UNNAMED union { GlProc_glLogicOp glLogicOp, gl_slot_glLogicOp; };
    GLLOAD_UNNAMED union { GlProc_glMap1d glMap1d, gl_slot_glMap1d; };
    GLLOAD_UNNAMED union { GlProc_glMap1f glMap1f, gl_slot_glMap1f; };
    GLLOAD_UNNAMED union { GlProc_glMap2d glMap2d, gl_slot_glMap2d; };
    GLLOAD_UNNAMED union { GlProc_glMap2f glMap2f, gl_slot_glMap2f; };
    GLLOAD_UNNAMED union { GlProc_glMapBuffer glMapBuffer, gl_slot_glMapBuffer; };
    GLLOAD_UNNAMED union { GlProc_glMapBufferRange glMapBufferRange, gl_slot_glMapBufferRange; };
    GLLOAD_UNNAMED union { GlProc_glMapGrid1d glMapGrid1d, gl_slot_glMapGrid1d; };
    GLLOAD_UNNAMED union { GlProc_glMapGrid1f glMapGrid1f, gl_slot_glMapGrid1f; };
    GLLOAD_UNNAMED union { GlProc_glMapGrid2d glMapGrid2d, gl_slot_glMapGrid2d; };
    GLLOAD_UNNAMED union { GlProc_glMapGrid2f glMapGrid2f, gl_slot_glMapGrid2f; };
    GLLOAD_UNNAMED union { GlProc_glMaterialf glMaterialf, gl_slot_glMaterialf; };
    GLLOAD_UNNAMED union { GlProc_glMaterialfv glMaterialfv, gl_slot_glMaterialfv; };
    GLLOAD_UNNAMED union { GlProc_glMateriali glMateriali, gl_slot_glMateriali; };
    GLLOAD_UNNAMED union { GlProc_glMaterialiv glMaterialiv, gl_slot_glMaterialiv; };
    GLLOAD_UNNAMED union { GlProc_glMatrixMode glMatrixMode, gl_slot_glMatrixMode; };
    GLLOAD_UNNAMED union { GlProc_glMultMatrixd glMultMatrixd, gl_slot_glMultMatrixd; };
    GLLOAD_UNNAMED union { GlProc_glMultMatrixf glMultMatrixf, gl_slot_glMultMatrixf; };
    GLLOAD_UNNAMED union { GlProc_glMultTransposeMatrixd glMultTransposeMatrixd, gl_slot_glMultTransposeMatrixd; };
    GLLOAD_UNNAMED union { GlProc_glMultTransposeMatrixf glMultTransposeMatrixf, gl_slot_glMultTransposeMatrixf; };
    GLLOAD_UNNAMED union { GlProc_glMultiDrawArrays glMultiDrawArrays, gl_slot_glMultiDrawArrays; };
    GLLOAD_UNNAMED union { GlProc_glMultiDrawElements glMultiDrawElements, gl_slot_glMultiDrawElements; };
    GLLOAD_UNNAMED union { GlProc_glMultiDrawElementsBaseVertex glMultiDrawElementsBaseVertex, gl_slot_glMultiDrawElementsBaseVertex; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord1d glMultiTexCoord1d, gl_slot_glMultiTexCoord1d; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord1dv glMultiTexCoord1dv, gl_slot_glMultiTexCoord1dv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord1f glMultiTexCoord1f, gl_slot_glMultiTexCoord1f; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord1fv glMultiTexCoord1fv, gl_slot_glMultiTexCoord1fv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord1i glMultiTexCoord1i, gl_slot_glMultiTexCoord1i; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord1iv glMultiTexCoord1iv, gl_slot_glMultiTexCoord1iv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord1s glMultiTexCoord1s, gl_slot_glMultiTexCoord1s; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord1sv glMultiTexCoord1sv, gl_slot_glMultiTexCoord1sv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord2d glMultiTexCoord2d, gl_slot_glMultiTexCoord2d; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord2dv glMultiTexCoord2dv, gl_slot_glMultiTexCoord2dv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord2f glMultiTexCoord2f, gl_slot_glMultiTexCoord2f; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord2fv glMultiTexCoord2fv, gl_slot_glMultiTexCoord2fv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord2i glMultiTexCoord2i, gl_slot_glMultiTexCoord2i; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord2iv glMultiTexCoord2iv, gl_slot_glMultiTexCoord2iv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord2s glMultiTexCoord2s, gl_slot_glMultiTexCoord2s; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord2sv glMultiTexCoord2sv, gl_slot_glMultiTexCoord2sv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord3d glMultiTexCoord3d, gl_slot_glMultiTexCoord3d; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord3dv glMultiTexCoord3dv, gl_slot_glMultiTexCoord3dv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord3f glMultiTexCoord3f, gl_slot_glMultiTexCoord3f; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord3fv glMultiTexCoord3fv, gl_slot_glMultiTexCoord3fv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord3i glMultiTexCoord3i, gl_slot_glMultiTexCoord3i; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord3iv glMultiTexCoord3iv, gl_slot_glMultiTexCoord3iv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord3s glMultiTexCoord3s, gl_slot_glMultiTexCoord3s; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord3sv glMultiTexCoord3sv, gl_slot_glMultiTexCoord3sv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord4d glMultiTexCoord4d, gl_slot_glMultiTexCoord4d; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord4dv glMultiTexCoord4dv, gl_slot_glMultiTexCoord4dv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord4f glMultiTexCoord4f, gl_slot_glMultiTexCoord4f; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord4fv glMultiTexCoord4fv, gl_slot_glMultiTexCoord4fv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord4i glMultiTexCoord4i, gl_slot_glMultiTexCoord4i; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord4iv glMultiTexCoord4iv, gl_slot_glMultiTexCoord4iv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord4s glMultiTexCoord4s, gl_slot_glMultiTexCoord4s; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoord4sv glMultiTexCoord4sv, gl_slot_glMultiTexCoord4sv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoordP1ui glMultiTexCoordP1ui, gl_slot_glMultiTexCoordP1ui; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoordP1uiv glMultiTexCoordP1uiv, gl_slot_glMultiTexCoordP1uiv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoordP2ui glMultiTexCoordP2ui, gl_slot_glMultiTexCoordP2ui; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoordP2uiv glMultiTexCoordP2uiv, gl_slot_glMultiTexCoordP2uiv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoordP3ui glMultiTexCoordP3ui, gl_slot_glMultiTexCoordP3ui; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoordP3uiv glMultiTexCoordP3uiv, gl_slot_glMultiTexCoordP3uiv; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoordP4ui glMultiTexCoordP4ui, gl_slot_glMultiTexCoordP4ui; };
    GLLOAD_UNNAMED union { GlProc_glMultiTexCoordP4uiv glMultiTexCoordP4uiv, gl_slot_glMultiTexCoordP4uiv; };
    GLLOAD_UNNAMED union { GlProc_glNewList glNewList, gl_slot_glNewList; };
    GLLOAD_UNNAMED union { GlProc_glNormal3b glNormal3b, gl_slot_glNormal3b; };
    GLLOAD_UNNAMED union { GlProc_glNormal3bv glNormal3bv, gl_slot_glNormal3bv; };
    GLLOAD_UNNAMED union { GlProc_glNormal3d glNormal3d, gl_slot_glNormal3d; };
    GLLOAD_UNNAMED union { GlProc_glNormal3dv glNormal3dv, gl_slot_glNormal3dv; };
    GLLOAD_UNNAMED union { GlProc_glNormal3f glNormal3f, gl_slot_glNormal3f; };
    GLLOAD_UNNAMED union { GlProc_glNormal3fv glNormal3fv, gl_slot_glNormal3fv; };
    GLLOAD_UNNAMED union { GlProc_glNormal3i glNormal3i, gl_slot_glNormal3i; };
    GLLOAD_UNNAMED union { GlProc_glNormal3iv glNormal3iv, gl_slot_glNormal3iv; };
    GLLOAD_UNNAMED union { GlProc_glNormal3s glNormal3s, gl_slot_glNormal3s; };
    GLLOAD_UNNAMED union { GlProc_glNormal3sv glNormal3sv, gl_slot_glNormal3sv; };
    GLLOAD_UNNAMED union { GlProc_glNormalP3ui glNormalP3ui, gl_slot_glNormalP3ui; };
    GLLOAD_UNNAMED union { GlProc_glNormalP3uiv glNormalP3uiv, gl_slot_glNormalP3uiv; };
    GLLOAD_UNNAMED union { GlProc_glNormalPointer glNormalPointer, gl_slot_glNormalPointer; };
    GLLOAD_UNNAMED union { GlProc_glObjectLabel glObjectLabel, gl_slot_glObjectLabel; };
    GLLOAD_UNNAMED union { GlProc_glObjectPtrLabel glObjectPtrLabel, gl_slot_glObjectPtrLabel; };
    GLLOAD_UNNAMED union { GlProc_glOrtho glOrtho, gl_slot_glOrtho; };
    GLLOAD_UNNAMED union { GlProc_glPassThrough glPassThrough, gl_slot_glPassThrough; };
    GLLOAD_UNNAMED union { GlProc_glPixelMapfv glPixelMapfv, gl_slot_glPixelMapfv; };
    GLLOAD_UNNAMED union { GlProc_glPixelMapuiv glPixelMapuiv, gl_slot_glPixelMapuiv; };
    GLLOAD_UNNAMED union { GlProc_glPixelMapusv glPixelMapusv, gl_slot_glPixelMapusv; };
    GLLOAD_UNNAMED union { GlProc_glPixelStoref glPixelStoref, gl_slot_glPixelStoref; };
    GLLOAD_UNNAMED union { GlProc_glPixelStorei glPixelStorei, gl_slot_glPixelStorei; };
    GLLOAD_UNNAMED union { GlProc_glPixelTransferf glPixelTransferf, gl_slot_glPixelTransferf; };
    GLLOAD_UNNAMED union { GlProc_glPixelTransferi glPixelTransferi, gl_slot_glPixelTransferi; };
    GLLOAD_UNNAMED union { GlProc_glPixelZoom glPixelZoom, gl_slot_glPixelZoom; };
    GLLOAD_UNNAMED union { GlProc_glPointParameterf glPointParameterf, gl_slot_glPointParameterf; };
    GLLOAD_UNNAMED union { GlProc_glPointParameterfv glPointParameterfv, gl_slot_glPointParameterfv; };
    GLLOAD_UNNAMED union { GlProc_glPointParameteri glPointParameteri, gl_slot_glPointParameteri; };
    GLLOAD_UNNAMED union { GlProc_glPointParameteriv glPointParameteriv, gl_slot_glPointParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glPointSize glPointSize, gl_slot_glPointSize; };
    GLLOAD_UNNAMED union { GlProc_glPolygonMode glPolygonMode, gl_slot_glPolygonMode; };
    GLLOAD_UNNAMED union { GlProc_glPolygonOffset glPolygonOffset, gl_slot_glPolygonOffset; };
    GLLOAD_UNNAMED union { GlProc_glPolygonStipple glPolygonStipple, gl_slot_glPolygonStipple; };
    GLLOAD_UNNAMED union { GlProc_glPopAttrib glPopAttrib, gl_slot_glPopAttrib; };
    GLLOAD_UNNAMED union { GlProc_glPopClientAttrib glPopClientAttrib, gl_slot_glPopClientAttrib; };
    GLLOAD_UNNAMED union { GlProc_glPopDebugGroup glPopDebugGroup, gl_slot_glPopDebugGroup; };
    GLLOAD_UNNAMED union { GlProc_glPopMatrix glPopMatrix, gl_slot_glPopMatrix; };
    GLLOAD_UNNAMED union { GlProc_glPopName glPopName, gl_slot_glPopName; };
    GLLOAD_UNNAMED union { GlProc_glPrimitiveRestartIndex glPrimitiveRestartIndex, gl_slot_glPrimitiveRestartIndex; };
    GLLOAD_UNNAMED union { GlProc_glPrioritizeTextures glPrioritizeTextures, gl_slot_glPrioritizeTextures; };
    GLLOAD_UNNAMED union { GlProc_glProvokingVertex glProvokingVertex, gl_slot_glProvokingVertex; };
    GLLOAD_UNNAMED union { GlProc_glPushAttrib glPushAttrib, gl_slot_glPushAttrib; };
    GLLOAD_UNNAMED union { GlProc_glPushClientAttrib glPushClientAttrib, gl_slot_glPushClientAttrib; };
    GLLOAD_UNNAMED union { GlProc_glPushDebugGroup glPushDebugGroup, gl_slot_glPushDebugGroup; };
    GLLOAD_UNNAMED union { GlProc_glPushMatrix glPushMatrix, gl_slot_glPushMatrix; };
    GLLOAD_UNNAMED union { GlProc_glPushName glPushName, gl_slot_glPushName; };
    GLLOAD_UNNAMED union { GlProc_glQueryCounter glQueryCounter, gl_slot_glQueryCounter; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos2d glRasterPos2d, gl_slot_glRasterPos2d; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos2dv glRasterPos2dv, gl_slot_glRasterPos2dv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos2f glRasterPos2f, gl_slot_glRasterPos2f; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos2fv glRasterPos2fv, gl_slot_glRasterPos2fv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos2i glRasterPos2i, gl_slot_glRasterPos2i; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos2iv glRasterPos2iv, gl_slot_glRasterPos2iv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos2s glRasterPos2s, gl_slot_glRasterPos2s; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos2sv glRasterPos2sv, gl_slot_glRasterPos2sv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos3d glRasterPos3d, gl_slot_glRasterPos3d; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos3dv glRasterPos3dv, gl_slot_glRasterPos3dv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos3f glRasterPos3f, gl_slot_glRasterPos3f; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos3fv glRasterPos3fv, gl_slot_glRasterPos3fv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos3i glRasterPos3i, gl_slot_glRasterPos3i; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos3iv glRasterPos3iv, gl_slot_glRasterPos3iv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos3s glRasterPos3s, gl_slot_glRasterPos3s; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos3sv glRasterPos3sv, gl_slot_glRasterPos3sv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos4d glRasterPos4d, gl_slot_glRasterPos4d; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos4dv glRasterPos4dv, gl_slot_glRasterPos4dv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos4f glRasterPos4f, gl_slot_glRasterPos4f; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos4fv glRasterPos4fv, gl_slot_glRasterPos4fv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos4i glRasterPos4i, gl_slot_glRasterPos4i; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos4iv glRasterPos4iv, gl_slot_glRasterPos4iv; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos4s glRasterPos4s, gl_slot_glRasterPos4s; };
    GLLOAD_UNNAMED union { GlProc_glRasterPos4sv glRasterPos4sv, gl_slot_glRasterPos4sv; };
    GLLOAD_UNNAMED union { GlProc_glReadBuffer glReadBuffer, gl_slot_glReadBuffer; };
    GLLOAD_UNNAMED union { GlProc_glReadPixels glReadPixels, gl_slot_glReadPixels; };
    GLLOAD_UNNAMED union { GlProc_glReadnPixels glReadnPixels, gl_slot_glReadnPixels; };
    GLLOAD_UNNAMED union { GlProc_glReadnPixelsARB glReadnPixelsARB, gl_slot_glReadnPixelsARB; };
    GLLOAD_UNNAMED union { GlProc_glRectd glRectd, gl_slot_glRectd; };
    GLLOAD_UNNAMED union { GlProc_glRectdv glRectdv, gl_slot_glRectdv; };
    GLLOAD_UNNAMED union { GlProc_glRectf glRectf, gl_slot_glRectf; };
    GLLOAD_UNNAMED union { GlProc_glRectfv glRectfv, gl_slot_glRectfv; };
    GLLOAD_UNNAMED union { GlProc_glRecti glRecti, gl_slot_glRecti; };
    GLLOAD_UNNAMED union { GlProc_glRectiv glRectiv, gl_slot_glRectiv; };
    GLLOAD_UNNAMED union { GlProc_glRects glRects, gl_slot_glRects; };
    GLLOAD_UNNAMED union { GlProc_glRectsv glRectsv, gl_slot_glRectsv; };
    GLLOAD_UNNAMED union { GlProc_glRenderMode glRenderMode, gl_slot_glRenderMode; };
    GLLOAD_UNNAMED union { GlProc_glRenderbufferStorage glRenderbufferStorage, gl_slot_glRenderbufferStorage; };
    GLLOAD_UNNAMED union { GlProc_glRenderbufferStorageMultisample glRenderbufferStorageMultisample, gl_slot_glRenderbufferStorageMultisample; };
    GLLOAD_UNNAMED union { GlProc_glRotated glRotated, gl_slot_glRotated; };
    GLLOAD_UNNAMED union { GlProc_glRotatef glRotatef, gl_slot_glRotatef; };
    GLLOAD_UNNAMED union { GlProc_glSampleCoverage glSampleCoverage, gl_slot_glSampleCoverage; };
    GLLOAD_UNNAMED union { GlProc_glSampleCoverageARB glSampleCoverageARB, gl_slot_glSampleCoverageARB; };
    GLLOAD_UNNAMED union { GlProc_glSampleMaski glSampleMaski, gl_slot_glSampleMaski; };
    GLLOAD_UNNAMED union { GlProc_glSamplerParameterIiv glSamplerParameterIiv, gl_slot_glSamplerParameterIiv; };
    GLLOAD_UNNAMED union { GlProc_glSamplerParameterIuiv glSamplerParameterIuiv, gl_slot_glSamplerParameterIuiv; };
    GLLOAD_UNNAMED union { GlProc_glSamplerParameterf glSamplerParameterf, gl_slot_glSamplerParameterf; };
    GLLOAD_UNNAMED union { GlProc_glSamplerParameterfv glSamplerParameterfv, gl_slot_glSamplerParameterfv; };
    GLLOAD_UNNAMED union { GlProc_glSamplerParameteri glSamplerParameteri, gl_slot_glSamplerParameteri; };
    GLLOAD_UNNAMED union { GlProc_glSamplerParameteriv glSamplerParameteriv, gl_slot_glSamplerParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glScaled glScaled, gl_slot_glScaled; };
    GLLOAD_UNNAMED union { GlProc_glScalef glScalef, gl_slot_glScalef; };
    GLLOAD_UNNAMED union { GlProc_glScissor glScissor, gl_slot_glScissor; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3b glSecondaryColor3b, gl_slot_glSecondaryColor3b; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3bv glSecondaryColor3bv, gl_slot_glSecondaryColor3bv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3d glSecondaryColor3d, gl_slot_glSecondaryColor3d; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3dv glSecondaryColor3dv, gl_slot_glSecondaryColor3dv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3f glSecondaryColor3f, gl_slot_glSecondaryColor3f; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3fv glSecondaryColor3fv, gl_slot_glSecondaryColor3fv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3i glSecondaryColor3i, gl_slot_glSecondaryColor3i; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3iv glSecondaryColor3iv, gl_slot_glSecondaryColor3iv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3s glSecondaryColor3s, gl_slot_glSecondaryColor3s; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3sv glSecondaryColor3sv, gl_slot_glSecondaryColor3sv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3ub glSecondaryColor3ub, gl_slot_glSecondaryColor3ub; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3ubv glSecondaryColor3ubv, gl_slot_glSecondaryColor3ubv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3ui glSecondaryColor3ui, gl_slot_glSecondaryColor3ui; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3uiv glSecondaryColor3uiv, gl_slot_glSecondaryColor3uiv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3us glSecondaryColor3us, gl_slot_glSecondaryColor3us; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColor3usv glSecondaryColor3usv, gl_slot_glSecondaryColor3usv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColorP3ui glSecondaryColorP3ui, gl_slot_glSecondaryColorP3ui; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColorP3uiv glSecondaryColorP3uiv, gl_slot_glSecondaryColorP3uiv; };
    GLLOAD_UNNAMED union { GlProc_glSecondaryColorPointer glSecondaryColorPointer, gl_slot_glSecondaryColorPointer; };
    GLLOAD_UNNAMED union { GlProc_glSelectBuffer glSelectBuffer, gl_slot_glSelectBuffer; };
    GLLOAD_UNNAMED union { GlProc_glShadeModel glShadeModel, gl_slot_glShadeModel; };
    GLLOAD_UNNAMED union { GlProc_glShaderSource glShaderSource, gl_slot_glShaderSource; };
    GLLOAD_UNNAMED union { GlProc_glStencilFunc glStencilFunc, gl_slot_glStencilFunc; };
    GLLOAD_UNNAMED union { GlProc_glStencilFuncSeparate glStencilFuncSeparate, gl_slot_glStencilFuncSeparate; };
    GLLOAD_UNNAMED union { GlProc_glStencilMask glStencilMask, gl_slot_glStencilMask; };
    GLLOAD_UNNAMED union { GlProc_glStencilMaskSeparate glStencilMaskSeparate, gl_slot_glStencilMaskSeparate; };
    GLLOAD_UNNAMED union { GlProc_glStencilOp glStencilOp, gl_slot_glStencilOp; };
    GLLOAD_UNNAMED union { GlProc_glStencilOpSeparate glStencilOpSeparate, gl_slot_glStencilOpSeparate; };
    GLLOAD_UNNAMED union { GlProc_glTexBuffer glTexBuffer, gl_slot_glTexBuffer; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord1d glTexCoord1d, gl_slot_glTexCoord1d; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord1dv glTexCoord1dv, gl_slot_glTexCoord1dv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord1f glTexCoord1f, gl_slot_glTexCoord1f; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord1fv glTexCoord1fv, gl_slot_glTexCoord1fv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord1i glTexCoord1i, gl_slot_glTexCoord1i; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord1iv glTexCoord1iv, gl_slot_glTexCoord1iv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord1s glTexCoord1s, gl_slot_glTexCoord1s; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord1sv glTexCoord1sv, gl_slot_glTexCoord1sv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord2d glTexCoord2d, gl_slot_glTexCoord2d; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord2dv glTexCoord2dv, gl_slot_glTexCoord2dv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord2f glTexCoord2f, gl_slot_glTexCoord2f; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord2fv glTexCoord2fv, gl_slot_glTexCoord2fv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord2i glTexCoord2i, gl_slot_glTexCoord2i; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord2iv glTexCoord2iv, gl_slot_glTexCoord2iv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord2s glTexCoord2s, gl_slot_glTexCoord2s; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord2sv glTexCoord2sv, gl_slot_glTexCoord2sv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord3d glTexCoord3d, gl_slot_glTexCoord3d; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord3dv glTexCoord3dv, gl_slot_glTexCoord3dv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord3f glTexCoord3f, gl_slot_glTexCoord3f; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord3fv glTexCoord3fv, gl_slot_glTexCoord3fv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord3i glTexCoord3i, gl_slot_glTexCoord3i; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord3iv glTexCoord3iv, gl_slot_glTexCoord3iv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord3s glTexCoord3s, gl_slot_glTexCoord3s; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord3sv glTexCoord3sv, gl_slot_glTexCoord3sv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord4d glTexCoord4d, gl_slot_glTexCoord4d; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord4dv glTexCoord4dv, gl_slot_glTexCoord4dv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord4f glTexCoord4f, gl_slot_glTexCoord4f; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord4fv glTexCoord4fv, gl_slot_glTexCoord4fv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord4i glTexCoord4i, gl_slot_glTexCoord4i; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord4iv glTexCoord4iv, gl_slot_glTexCoord4iv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord4s glTexCoord4s, gl_slot_glTexCoord4s; };
    GLLOAD_UNNAMED union { GlProc_glTexCoord4sv glTexCoord4sv, gl_slot_glTexCoord4sv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordP1ui glTexCoordP1ui, gl_slot_glTexCoordP1ui; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordP1uiv glTexCoordP1uiv, gl_slot_glTexCoordP1uiv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordP2ui glTexCoordP2ui, gl_slot_glTexCoordP2ui; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordP2uiv glTexCoordP2uiv, gl_slot_glTexCoordP2uiv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordP3ui glTexCoordP3ui, gl_slot_glTexCoordP3ui; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordP3uiv glTexCoordP3uiv, gl_slot_glTexCoordP3uiv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordP4ui glTexCoordP4ui, gl_slot_glTexCoordP4ui; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordP4uiv glTexCoordP4uiv, gl_slot_glTexCoordP4uiv; };
    GLLOAD_UNNAMED union { GlProc_glTexCoordPointer glTexCoordPointer, gl_slot_glTexCoordPointer; };
    GLLOAD_UNNAMED union { GlProc_glTexEnvf glTexEnvf, gl_slot_glTexEnvf; };
    GLLOAD_UNNAMED union { GlProc_glTexEnvfv glTexEnvfv, gl_slot_glTexEnvfv; };
    GLLOAD_UNNAMED union { GlProc_glTexEnvi glTexEnvi, gl_slot_glTexEnvi; };
    GLLOAD_UNNAMED union { GlProc_glTexEnviv glTexEnviv, gl_slot_glTexEnviv; };
    GLLOAD_UNNAMED union { GlProc_glTexGend glTexGend, gl_slot_glTexGend; };
    GLLOAD_UNNAMED union { GlProc_glTexGendv glTexGendv, gl_slot_glTexGendv; };
    GLLOAD_UNNAMED union { GlProc_glTexGenf glTexGenf, gl_slot_glTexGenf; };
    GLLOAD_UNNAMED union { GlProc_glTexGenfv glTexGenfv, gl_slot_glTexGenfv; };
    GLLOAD_UNNAMED union { GlProc_glTexGeni glTexGeni, gl_slot_glTexGeni; };
    GLLOAD_UNNAMED union { GlProc_glTexGeniv glTexGeniv, gl_slot_glTexGeniv; };
    GLLOAD_UNNAMED union { GlProc_glTexImage1D glTexImage1D, gl_slot_glTexImage1D; };
    GLLOAD_UNNAMED union { GlProc_glTexImage2D glTexImage2D, gl_slot_glTexImage2D; };
    GLLOAD_UNNAMED union { GlProc_glTexImage2DMultisample glTexImage2DMultisample, gl_slot_glTexImage2DMultisample; };
    GLLOAD_UNNAMED union { GlProc_glTexImage3D glTexImage3D, gl_slot_glTexImage3D; };
    GLLOAD_UNNAMED union { GlProc_glTexImage3DMultisample glTexImage3DMultisample, gl_slot_glTexImage3DMultisample; };
    GLLOAD_UNNAMED union { GlProc_glTexParameterIiv glTexParameterIiv, gl_slot_glTexParameterIiv; };
    GLLOAD_UNNAMED union { GlProc_glTexParameterIuiv glTexParameterIuiv, gl_slot_glTexParameterIuiv; };
    GLLOAD_UNNAMED union { GlProc_glTexParameterf glTexParameterf, gl_slot_glTexParameterf; };
    GLLOAD_UNNAMED union { GlProc_glTexParameterfv glTexParameterfv, gl_slot_glTexParameterfv; };
    GLLOAD_UNNAMED union { GlProc_glTexParameteri glTexParameteri, gl_slot_glTexParameteri; };
    GLLOAD_UNNAMED union { GlProc_glTexParameteriv glTexParameteriv, gl_slot_glTexParameteriv; };
    GLLOAD_UNNAMED union { GlProc_glTexSubImage1D glTexSubImage1D, gl_slot_glTexSubImage1D; };
    GLLOAD_UNNAMED union { GlProc_glTexSubImage2D glTexSubImage2D, gl_slot_glTexSubImage2D; };
    GLLOAD_UNNAMED union { GlProc_glTexSubImage3D glTexSubImage3D, gl_slot_glTexSubImage3D; };
    GLLOAD_UNNAMED union { GlProc_glTransformFeedbackVaryings glTransformFeedbackVaryings, gl_slot_glTransformFeedbackVaryings; };
    GLLOAD_UNNAMED union { GlProc_glTranslated glTranslated, gl_slot_glTranslated; };
    GLLOAD_UNNAMED union { GlProc_glTranslatef glTranslatef, gl_slot_glTranslatef; };
    GLLOAD_UNNAMED union { GlProc_glUniform1f glUniform1f, gl_slot_glUniform1f; };
    GLLOAD_UNNAMED union { GlProc_glUniform1fv glUniform1fv, gl_slot_glUniform1fv; };
    GLLOAD_UNNAMED union { GlProc_glUniform1i glUniform1i, gl_slot_glUniform1i; };
    GLLOAD_UNNAMED union { GlProc_glUniform1iv glUniform1iv, gl_slot_glUniform1iv; };
    GLLOAD_UNNAMED union { GlProc_glUniform1ui glUniform1ui, gl_slot_glUniform1ui; };
    GLLOAD_UNNAMED union { GlProc_glUniform1uiv glUniform1uiv, gl_slot_glUniform1uiv; };
    GLLOAD_UNNAMED union { GlProc_glUniform2f glUniform2f, gl_slot_glUniform2f; };
    GLLOAD_UNNAMED union { GlProc_glUniform2fv glUniform2fv, gl_slot_glUniform2fv; };
    GLLOAD_UNNAMED union { GlProc_glUniform2i glUniform2i, gl_slot_glUniform2i; };
    GLLOAD_UNNAMED union { GlProc_glUniform2iv glUniform2iv, gl_slot_glUniform2iv; };
    GLLOAD_UNNAMED union { GlProc_glUniform2ui glUniform2ui, gl_slot_glUniform2ui; };
    GLLOAD_UNNAMED union { GlProc_glUniform2uiv glUniform2uiv, gl_slot_glUniform2uiv; };
    GLLOAD_UNNAMED union { GlProc_glUniform3f glUniform3f, gl_slot_glUniform3f; };
    GLLOAD_UNNAMED union { GlProc_glUniform3fv glUniform3fv, gl_slot_glUniform3fv; };
    GLLOAD_UNNAMED union { GlProc_glUniform3i glUniform3i, gl_slot_glUniform3i; };
    GLLOAD_UNNAMED union { GlProc_glUniform3iv glUniform3iv, gl_slot_glUniform3iv; };
    GLLOAD_UNNAMED union { GlProc_glUniform3ui glUniform3ui, gl_slot_glUniform3ui; };
    GLLOAD_UNNAMED union { GlProc_glUniform3uiv glUniform3uiv, gl_slot_glUniform3uiv; };
    GLLOAD_UNNAMED union { GlProc_glUniform4f glUniform4f, gl_slot_glUniform4f; };
    GLLOAD_UNNAMED union { GlProc_glUniform4fv glUniform4fv, gl_slot_glUniform4fv; };
    GLLOAD_UNNAMED union { GlProc_glUniform4i glUniform4i, gl_slot_glUniform4i; };
    GLLOAD_UNNAMED union { GlProc_glUniform4iv glUniform4iv, gl_slot_glUniform4iv; };
    GLLOAD_UNNAMED union { GlProc_glUniform4ui glUniform4ui, gl_slot_glUniform4ui; };
    GLLOAD_UNNAMED union { GlProc_glUniform4uiv glUniform4uiv, gl_slot_glUniform4uiv; };
    GLLOAD_UNNAMED union { GlProc_glUniformBlockBinding glUniformBlockBinding, gl_slot_glUniformBlockBinding; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix2fv glUniformMatrix2fv, gl_slot_glUniformMatrix2fv; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix2x3fv glUniformMatrix2x3fv, gl_slot_glUniformMatrix2x3fv; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix2x4fv glUniformMatrix2x4fv, gl_slot_glUniformMatrix2x4fv; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix3fv glUniformMatrix3fv, gl_slot_glUniformMatrix3fv; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix3x2fv glUniformMatrix3x2fv, gl_slot_glUniformMatrix3x2fv; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix3x4fv glUniformMatrix3x4fv, gl_slot_glUniformMatrix3x4fv; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix4fv glUniformMatrix4fv, gl_slot_glUniformMatrix4fv; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix4x2fv glUniformMatrix4x2fv, gl_slot_glUniformMatrix4x2fv; };
    GLLOAD_UNNAMED union { GlProc_glUniformMatrix4x3fv glUniformMatrix4x3fv, gl_slot_glUniformMatrix4x3fv; };
    GLLOAD_UNNAMED union { GlProc_glUnmapBuffer glUnmapBuffer, gl_slot_glUnmapBuffer; };
    GLLOAD_UNNAMED union { GlProc_glUseProgram glUseProgram, gl_slot_glUseProgram; };
    GLLOAD_UNNAMED union { GlProc_glValidateProgram glValidateProgram, gl_slot_glValidateProgram; };
    GLLOAD_UNNAMED union { GlProc_glVertex2d glVertex2d, gl_slot_glVertex2d; };
    GLLOAD_UNNAMED union { GlProc_glVertex2dv glVertex2dv, gl_slot_glVertex2dv; };
    GLLOAD_UNNAMED union { GlProc_glVertex2f glVertex2f, gl_slot_glVertex2f; };
    GLLOAD_UNNAMED union { GlProc_glVertex2fv glVertex2fv, gl_slot_glVertex2fv; };
    GLLOAD_UNNAMED union { GlProc_glVertex2i glVertex2i, gl_slot_glVertex2i; };
    GLLOAD_UNNAMED union { GlProc_glVertex2iv glVertex2iv, gl_slot_glVertex2iv; };
    GLLOAD_UNNAMED union { GlProc_glVertex2s glVertex2s, gl_slot_glVertex2s; };
    GLLOAD_UNNAMED union { GlProc_glVertex2sv glVertex2sv, gl_slot_glVertex2sv; };
    GLLOAD_UNNAMED union { GlProc_glVertex3d glVertex3d, gl_slot_glVertex3d; };
    GLLOAD_UNNAMED union { GlProc_glVertex3dv glVertex3dv, gl_slot_glVertex3dv; };
    GLLOAD_UNNAMED union { GlProc_glVertex3f glVertex3f, gl_slot_glVertex3f; };
    GLLOAD_UNNAMED union { GlProc_glVertex3fv glVertex3fv, gl_slot_glVertex3fv; };
    GLLOAD_UNNAMED union { GlProc_glVertex3i glVertex3i, gl_slot_glVertex3i; };
    GLLOAD_UNNAMED union { GlProc_glVertex3iv glVertex3iv, gl_slot_glVertex3iv; };
    GLLOAD_UNNAMED union { GlProc_glVertex3s glVertex3s, gl_slot_glVertex3s; };
    GLLOAD_UNNAMED union { GlProc_glVertex3sv glVertex3sv, gl_slot_glVertex3sv; };
    GLLOAD_UNNAMED union { GlProc_glVertex4d glVertex4d, gl_slot_glVertex4d; };
    GLLOAD_UNNAMED union { GlProc_glVertex4dv glVertex4dv, gl_slot_glVertex4dv; };
    GLLOAD_UNNAMED union { GlProc_glVertex4f glVertex4f, gl_slot_glVertex4f; };
    GLLOAD_UNNAMED union { GlProc_glVertex4fv glVertex4fv, gl_slot_glVertex4fv; };
    GLLOAD_UNNAMED union { GlProc_glVertex4i glVertex4i, gl_slot_glVertex4i; };
    GLLOAD_UNNAMED union { GlProc_glVertex4iv glVertex4iv, gl_slot_glVertex4iv; };
    GLLOAD_UNNAMED union { GlProc_glVertex4s glVertex4s, gl_slot_glVertex4s; };
    GLLOAD_UNNAMED union { GlProc_glVertex4sv glVertex4sv, gl_slot_glVertex4sv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib1d glVertexAttrib1d, gl_slot_glVertexAttrib1d; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib1dv glVertexAttrib1dv, gl_slot_glVertexAttrib1dv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib1f glVertexAttrib1f, gl_slot_glVertexAttrib1f; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib1fv glVertexAttrib1fv, gl_slot_glVertexAttrib1fv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib1s glVertexAttrib1s, gl_slot_glVertexAttrib1s; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib1sv glVertexAttrib1sv, gl_slot_glVertexAttrib1sv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib2d glVertexAttrib2d, gl_slot_glVertexAttrib2d; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib2dv glVertexAttrib2dv, gl_slot_glVertexAttrib2dv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib2f glVertexAttrib2f, gl_slot_glVertexAttrib2f; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib2fv glVertexAttrib2fv, gl_slot_glVertexAttrib2fv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib2s glVertexAttrib2s, gl_slot_glVertexAttrib2s; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib2sv glVertexAttrib2sv, gl_slot_glVertexAttrib2sv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib3d glVertexAttrib3d, gl_slot_glVertexAttrib3d; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib3dv glVertexAttrib3dv, gl_slot_glVertexAttrib3dv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib3f glVertexAttrib3f, gl_slot_glVertexAttrib3f; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib3fv glVertexAttrib3fv, gl_slot_glVertexAttrib3fv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib3s glVertexAttrib3s, gl_slot_glVertexAttrib3s; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib3sv glVertexAttrib3sv, gl_slot_glVertexAttrib3sv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4Nbv glVertexAttrib4Nbv, gl_slot_glVertexAttrib4Nbv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4Niv glVertexAttrib4Niv, gl_slot_glVertexAttrib4Niv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4Nsv glVertexAttrib4Nsv, gl_slot_glVertexAttrib4Nsv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4Nub glVertexAttrib4Nub, gl_slot_glVertexAttrib4Nub; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4Nubv glVertexAttrib4Nubv, gl_slot_glVertexAttrib4Nubv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4Nuiv glVertexAttrib4Nuiv, gl_slot_glVertexAttrib4Nuiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4Nusv glVertexAttrib4Nusv, gl_slot_glVertexAttrib4Nusv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4bv glVertexAttrib4bv, gl_slot_glVertexAttrib4bv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4d glVertexAttrib4d, gl_slot_glVertexAttrib4d; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4dv glVertexAttrib4dv, gl_slot_glVertexAttrib4dv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4f glVertexAttrib4f, gl_slot_glVertexAttrib4f; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4fv glVertexAttrib4fv, gl_slot_glVertexAttrib4fv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4iv glVertexAttrib4iv, gl_slot_glVertexAttrib4iv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4s glVertexAttrib4s, gl_slot_glVertexAttrib4s; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4sv glVertexAttrib4sv, gl_slot_glVertexAttrib4sv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4ubv glVertexAttrib4ubv, gl_slot_glVertexAttrib4ubv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4uiv glVertexAttrib4uiv, gl_slot_glVertexAttrib4uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttrib4usv glVertexAttrib4usv, gl_slot_glVertexAttrib4usv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribDivisor glVertexAttribDivisor, gl_slot_glVertexAttribDivisor; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI1i glVertexAttribI1i, gl_slot_glVertexAttribI1i; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI1iv glVertexAttribI1iv, gl_slot_glVertexAttribI1iv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI1ui glVertexAttribI1ui, gl_slot_glVertexAttribI1ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI1uiv glVertexAttribI1uiv, gl_slot_glVertexAttribI1uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI2i glVertexAttribI2i, gl_slot_glVertexAttribI2i; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI2iv glVertexAttribI2iv, gl_slot_glVertexAttribI2iv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI2ui glVertexAttribI2ui, gl_slot_glVertexAttribI2ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI2uiv glVertexAttribI2uiv, gl_slot_glVertexAttribI2uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI3i glVertexAttribI3i, gl_slot_glVertexAttribI3i; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI3iv glVertexAttribI3iv, gl_slot_glVertexAttribI3iv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI3ui glVertexAttribI3ui, gl_slot_glVertexAttribI3ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI3uiv glVertexAttribI3uiv, gl_slot_glVertexAttribI3uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI4bv glVertexAttribI4bv, gl_slot_glVertexAttribI4bv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI4i glVertexAttribI4i, gl_slot_glVertexAttribI4i; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI4iv glVertexAttribI4iv, gl_slot_glVertexAttribI4iv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI4sv glVertexAttribI4sv, gl_slot_glVertexAttribI4sv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI4ubv glVertexAttribI4ubv, gl_slot_glVertexAttribI4ubv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI4ui glVertexAttribI4ui, gl_slot_glVertexAttribI4ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI4uiv glVertexAttribI4uiv, gl_slot_glVertexAttribI4uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribI4usv glVertexAttribI4usv, gl_slot_glVertexAttribI4usv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribIPointer glVertexAttribIPointer, gl_slot_glVertexAttribIPointer; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribP1ui glVertexAttribP1ui, gl_slot_glVertexAttribP1ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribP1uiv glVertexAttribP1uiv, gl_slot_glVertexAttribP1uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribP2ui glVertexAttribP2ui, gl_slot_glVertexAttribP2ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribP2uiv glVertexAttribP2uiv, gl_slot_glVertexAttribP2uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribP3ui glVertexAttribP3ui, gl_slot_glVertexAttribP3ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribP3uiv glVertexAttribP3uiv, gl_slot_glVertexAttribP3uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribP4ui glVertexAttribP4ui, gl_slot_glVertexAttribP4ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribP4uiv glVertexAttribP4uiv, gl_slot_glVertexAttribP4uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexAttribPointer glVertexAttribPointer, gl_slot_glVertexAttribPointer; };
    GLLOAD_UNNAMED union { GlProc_glVertexP2ui glVertexP2ui, gl_slot_glVertexP2ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexP2uiv glVertexP2uiv, gl_slot_glVertexP2uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexP3ui glVertexP3ui, gl_slot_glVertexP3ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexP3uiv glVertexP3uiv, gl_slot_glVertexP3uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexP4ui glVertexP4ui, gl_slot_glVertexP4ui; };
    GLLOAD_UNNAMED union { GlProc_glVertexP4uiv glVertexP4uiv, gl_slot_glVertexP4uiv; };
    GLLOAD_UNNAMED union { GlProc_glVertexPointer glVertexPointer, gl_slot_glVertexPointer; };
    GLLOAD_UNNAMED union { GlProc_glViewport glViewport, gl_slot_glViewport; };
    GLLOAD_UNNAMED union { GlProc_glWaitSync glWaitSync, gl_slot_glWaitSync; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos2d glWindowPos2d, gl_slot_glWindowPos2d; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos2dv glWindowPos2dv, gl_slot_glWindowPos2dv; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos2f glWindowPos2f, gl_slot_glWindowPos2f; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos2fv glWindowPos2fv, gl_slot_glWindowPos2fv; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos2i glWindowPos2i, gl_slot_glWindowPos2i; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos2iv glWindowPos2iv, gl_slot_glWindowPos2iv; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos2s glWindowPos2s, gl_slot_glWindowPos2s; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos2sv glWindowPos2sv, gl_slot_glWindowPos2sv; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos3d glWindowPos3d, gl_slot_glWindowPos3d; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos3dv glWindowPos3dv, gl_slot_glWindowPos3dv; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos3f glWindowPos3f, gl_slot_glWindowPos3f; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos3fv glWindowPos3fv, gl_slot_glWindowPos3fv; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos3i glWindowPos3i, gl_slot_glWindowPos3i; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos3iv glWindowPos3iv, gl_slot_glWindowPos3iv; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos3s glWindowPos3s, gl_slot_glWindowPos3s; };
    GLLOAD_UNNAMED union { GlProc_glWindowPos3sv glWindowPos3sv, gl_slot_glWindowPos3sv; };
#if GLLOAD_ON_DEMAND
    /* The query the table's stubs resolve through, kept by its load. */
    GlUserProcQuery kept_query;
    void *kept_user;
    GlProcQuery kept_proc_query;
#endif
};

#ifdef __cplusplus
}
#endif

#endif /* no system GL header before this one */
#endif /* GLLOAD_GL_LOADER_H */
