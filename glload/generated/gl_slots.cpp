// Generated from gl.xml by gen_glload.py --api gl --version 3.3 --profile compatibility --extensions GL_ARB_multisample,GL_ARB_robustness,GL_KHR_debug --add GL_ARB_multisample:glSampleCoverage --add GL_ARB_robustness:glReadnPixels; do not edit.
// clang-format off
// Selection: OpenGL 3.3 compatibility profile with GL_ARB_multisample, GL_ARB_robustness, GL_KHR_debug,
//   from templates/gl_slots.cpp.in.
// Registry: gl.xml with SHA-256 8a94d21200a2ebc8aae39db0fd445c8ecfff4a424d8fb8cddf37ce770f81defc.
// glload is under the zlib licence (LICENSE). Declarations and values derived from gl.xml: Copyright 2013-2020 The Khronos Group Inc. SPDX-License-Identifier: Apache-2.0.
// The slot table: the flags, every slot, the group loaders, and what the loader core walks.
// A load's work is in tables rather than in code: each group's names, compressed, its queries'
// slots, and a hash table of the extensions' names for detection.

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Where slots and flags cannot be taken over by another module (a static build, or a DLL) and
// the assembler is GNU's, the tables reach them by 32-bit offsets from the table entry itself,
// which the linker fixes, so that a position-independent program needs no relocation for them.
// An ELF shared library's slots may be copied into the program that uses them, so there, and
// with other compilers, the tables hold addresses, each relocated when the library is loaded.
#if defined(__GNUC__) && (defined(_WIN32) || (defined(__ELF__) && !defined(GLLOAD_SHARED)))
#define GLLOAD_RELATIVE_TABLES 1
#endif

// The flags and slots stay as they are named, for the tables' assembly, whatever the optimizer
// sees of them (across a link-time optimization too).
#ifdef GLLOAD_RELATIVE_TABLES
#define GLLOAD_IN_TABLES __attribute__((used))
#else
#define GLLOAD_IN_TABLES
#endif

// A static build keeps its symbols inside what links it, as the offsets need (the standard
// headers come before, and keep their own).
#if defined(GLLOAD_RELATIVE_TABLES) && defined(__ELF__)
#pragma GCC visibility push(hidden)
#endif

#include <glload/gl_loader.h>
#include "gl_selection.h"

// The slot of each query in load order, and the flag of each group.
#define GLLOAD_QUERY_SLOTS(X) \
    X(gl_slot_glAccum) \
    X(gl_slot_glAlphaFunc) \
    X(gl_slot_glBegin) \
    X(gl_slot_glBitmap) \
    X(gl_slot_glBlendFunc) \
    X(gl_slot_glCallList) \
    X(gl_slot_glCallLists) \
    X(gl_slot_glClear) \
    X(gl_slot_glClearAccum) \
    X(gl_slot_glClearColor) \
    X(gl_slot_glClearDepth) \
    X(gl_slot_glClearIndex) \
    X(gl_slot_glClearStencil) \
    X(gl_slot_glClipPlane) \
    X(gl_slot_glColor3b) \
    X(gl_slot_glColor3bv) \
    X(gl_slot_glColor3d) \
    X(gl_slot_glColor3dv) \
    X(gl_slot_glColor3f) \
    X(gl_slot_glColor3fv) \
    X(gl_slot_glColor3i) \
    X(gl_slot_glColor3iv) \
    X(gl_slot_glColor3s) \
    X(gl_slot_glColor3sv) \
    X(gl_slot_glColor3ub) \
    X(gl_slot_glColor3ubv) \
    X(gl_slot_glColor3ui) \
    X(gl_slot_glColor3uiv) \
    X(gl_slot_glColor3us) \
    X(gl_slot_glColor3usv) \
    X(gl_slot_glColor4b) \
    X(gl_slot_glColor4bv) \
    X(gl_slot_glColor4d) \
    X(gl_slot_glColor4dv) \
    X(gl_slot_glColor4f) \
    X(gl_slot_glColor4fv) \
    X(gl_slot_glColor4i) \
    X(gl_slot_glColor4iv) \
    X(gl_slot_glColor4s) \
    X(gl_slot_glColor4sv) \
    X(gl_slot_glColor4ub) \
    X(gl_slot_glColor4ubv) \
    X(gl_slot_glColor4ui) \
    X(gl_slot_glColor4uiv) \
    X(gl_slot_glColor4us) \
    X(gl_slot_glColor4usv) \
    X(gl_slot_glColorMask) \
    X(gl_slot_glColorMaterial) \
    X(gl_slot_glCopyPixels) \
    X(gl_slot_glCullFace) \
    X(gl_slot_glDeleteLists) \
    X(gl_slot_glDepthFunc) \
    X(gl_slot_glDepthMask) \
    X(gl_slot_glDepthRange) \
    X(gl_slot_glDisable) \
    X(gl_slot_glDrawBuffer) \
    X(gl_slot_glDrawPixels) \
    X(gl_slot_glEdgeFlag) \
    X(gl_slot_glEdgeFlagv) \
    X(gl_slot_glEnable) \
    X(gl_slot_glEnd) \
    X(gl_slot_glEndList) \
    X(gl_slot_glEvalCoord1d) \
    X(gl_slot_glEvalCoord1dv) \
    X(gl_slot_glEvalCoord1f) \
    X(gl_slot_glEvalCoord1fv) \
    X(gl_slot_glEvalCoord2d) \
    X(gl_slot_glEvalCoord2dv) \
    X(gl_slot_glEvalCoord2f) \
    X(gl_slot_glEvalCoord2fv) \
    X(gl_slot_glEvalMesh1) \
    X(gl_slot_glEvalMesh2) \
    X(gl_slot_glEvalPoint1) \
    X(gl_slot_glEvalPoint2) \
    X(gl_slot_glFeedbackBuffer) \
    X(gl_slot_glFinish) \
    X(gl_slot_glFlush) \
    X(gl_slot_glFogf) \
    X(gl_slot_glFogfv) \
    X(gl_slot_glFogi) \
    X(gl_slot_glFogiv) \
    X(gl_slot_glFrontFace) \
    X(gl_slot_glFrustum) \
    X(gl_slot_glGenLists) \
    X(gl_slot_glGetBooleanv) \
    X(gl_slot_glGetClipPlane) \
    X(gl_slot_glGetDoublev) \
    X(gl_slot_glGetError) \
    X(gl_slot_glGetFloatv) \
    X(gl_slot_glGetIntegerv) \
    X(gl_slot_glGetLightfv) \
    X(gl_slot_glGetLightiv) \
    X(gl_slot_glGetMapdv) \
    X(gl_slot_glGetMapfv) \
    X(gl_slot_glGetMapiv) \
    X(gl_slot_glGetMaterialfv) \
    X(gl_slot_glGetMaterialiv) \
    X(gl_slot_glGetPixelMapfv) \
    X(gl_slot_glGetPixelMapuiv) \
    X(gl_slot_glGetPixelMapusv) \
    X(gl_slot_glGetPolygonStipple) \
    X(gl_slot_glGetString) \
    X(gl_slot_glGetTexEnvfv) \
    X(gl_slot_glGetTexEnviv) \
    X(gl_slot_glGetTexGendv) \
    X(gl_slot_glGetTexGenfv) \
    X(gl_slot_glGetTexGeniv) \
    X(gl_slot_glGetTexImage) \
    X(gl_slot_glGetTexLevelParameterfv) \
    X(gl_slot_glGetTexLevelParameteriv) \
    X(gl_slot_glGetTexParameterfv) \
    X(gl_slot_glGetTexParameteriv) \
    X(gl_slot_glHint) \
    X(gl_slot_glIndexMask) \
    X(gl_slot_glIndexd) \
    X(gl_slot_glIndexdv) \
    X(gl_slot_glIndexf) \
    X(gl_slot_glIndexfv) \
    X(gl_slot_glIndexi) \
    X(gl_slot_glIndexiv) \
    X(gl_slot_glIndexs) \
    X(gl_slot_glIndexsv) \
    X(gl_slot_glInitNames) \
    X(gl_slot_glIsEnabled) \
    X(gl_slot_glIsList) \
    X(gl_slot_glLightModelf) \
    X(gl_slot_glLightModelfv) \
    X(gl_slot_glLightModeli) \
    X(gl_slot_glLightModeliv) \
    X(gl_slot_glLightf) \
    X(gl_slot_glLightfv) \
    X(gl_slot_glLighti) \
    X(gl_slot_glLightiv) \
    X(gl_slot_glLineStipple) \
    X(gl_slot_glLineWidth) \
    X(gl_slot_glListBase) \
    X(gl_slot_glLoadIdentity) \
    X(gl_slot_glLoadMatrixd) \
    X(gl_slot_glLoadMatrixf) \
    X(gl_slot_glLoadName) \
    X(gl_slot_glLogicOp) \
    X(gl_slot_glMap1d) \
    X(gl_slot_glMap1f) \
    X(gl_slot_glMap2d) \
    X(gl_slot_glMap2f) \
    X(gl_slot_glMapGrid1d) \
    X(gl_slot_glMapGrid1f) \
    X(gl_slot_glMapGrid2d) \
    X(gl_slot_glMapGrid2f) \
    X(gl_slot_glMaterialf) \
    X(gl_slot_glMaterialfv) \
    X(gl_slot_glMateriali) \
    X(gl_slot_glMaterialiv) \
    X(gl_slot_glMatrixMode) \
    X(gl_slot_glMultMatrixd) \
    X(gl_slot_glMultMatrixf) \
    X(gl_slot_glNewList) \
    X(gl_slot_glNormal3b) \
    X(gl_slot_glNormal3bv) \
    X(gl_slot_glNormal3d) \
    X(gl_slot_glNormal3dv) \
    X(gl_slot_glNormal3f) \
    X(gl_slot_glNormal3fv) \
    X(gl_slot_glNormal3i) \
    X(gl_slot_glNormal3iv) \
    X(gl_slot_glNormal3s) \
    X(gl_slot_glNormal3sv) \
    X(gl_slot_glOrtho) \
    X(gl_slot_glPassThrough) \
    X(gl_slot_glPixelMapfv) \
    X(gl_slot_glPixelMapuiv) \
    X(gl_slot_glPixelMapusv) \
    X(gl_slot_glPixelStoref) \
    X(gl_slot_glPixelStorei) \
    X(gl_slot_glPixelTransferf) \
    X(gl_slot_glPixelTransferi) \
    X(gl_slot_glPixelZoom) \
    X(gl_slot_glPointSize) \
    X(gl_slot_glPolygonMode) \
    X(gl_slot_glPolygonStipple) \
    X(gl_slot_glPopAttrib) \
    X(gl_slot_glPopMatrix) \
    X(gl_slot_glPopName) \
    X(gl_slot_glPushAttrib) \
    X(gl_slot_glPushMatrix) \
    X(gl_slot_glPushName) \
    X(gl_slot_glRasterPos2d) \
    X(gl_slot_glRasterPos2dv) \
    X(gl_slot_glRasterPos2f) \
    X(gl_slot_glRasterPos2fv) \
    X(gl_slot_glRasterPos2i) \
    X(gl_slot_glRasterPos2iv) \
    X(gl_slot_glRasterPos2s) \
    X(gl_slot_glRasterPos2sv) \
    X(gl_slot_glRasterPos3d) \
    X(gl_slot_glRasterPos3dv) \
    X(gl_slot_glRasterPos3f) \
    X(gl_slot_glRasterPos3fv) \
    X(gl_slot_glRasterPos3i) \
    X(gl_slot_glRasterPos3iv) \
    X(gl_slot_glRasterPos3s) \
    X(gl_slot_glRasterPos3sv) \
    X(gl_slot_glRasterPos4d) \
    X(gl_slot_glRasterPos4dv) \
    X(gl_slot_glRasterPos4f) \
    X(gl_slot_glRasterPos4fv) \
    X(gl_slot_glRasterPos4i) \
    X(gl_slot_glRasterPos4iv) \
    X(gl_slot_glRasterPos4s) \
    X(gl_slot_glRasterPos4sv) \
    X(gl_slot_glReadBuffer) \
    X(gl_slot_glReadPixels) \
    X(gl_slot_glRectd) \
    X(gl_slot_glRectdv) \
    X(gl_slot_glRectf) \
    X(gl_slot_glRectfv) \
    X(gl_slot_glRecti) \
    X(gl_slot_glRectiv) \
    X(gl_slot_glRects) \
    X(gl_slot_glRectsv) \
    X(gl_slot_glRenderMode) \
    X(gl_slot_glRotated) \
    X(gl_slot_glRotatef) \
    X(gl_slot_glScaled) \
    X(gl_slot_glScalef) \
    X(gl_slot_glScissor) \
    X(gl_slot_glSelectBuffer) \
    X(gl_slot_glShadeModel) \
    X(gl_slot_glStencilFunc) \
    X(gl_slot_glStencilMask) \
    X(gl_slot_glStencilOp) \
    X(gl_slot_glTexCoord1d) \
    X(gl_slot_glTexCoord1dv) \
    X(gl_slot_glTexCoord1f) \
    X(gl_slot_glTexCoord1fv) \
    X(gl_slot_glTexCoord1i) \
    X(gl_slot_glTexCoord1iv) \
    X(gl_slot_glTexCoord1s) \
    X(gl_slot_glTexCoord1sv) \
    X(gl_slot_glTexCoord2d) \
    X(gl_slot_glTexCoord2dv) \
    X(gl_slot_glTexCoord2f) \
    X(gl_slot_glTexCoord2fv) \
    X(gl_slot_glTexCoord2i) \
    X(gl_slot_glTexCoord2iv) \
    X(gl_slot_glTexCoord2s) \
    X(gl_slot_glTexCoord2sv) \
    X(gl_slot_glTexCoord3d) \
    X(gl_slot_glTexCoord3dv) \
    X(gl_slot_glTexCoord3f) \
    X(gl_slot_glTexCoord3fv) \
    X(gl_slot_glTexCoord3i) \
    X(gl_slot_glTexCoord3iv) \
    X(gl_slot_glTexCoord3s) \
    X(gl_slot_glTexCoord3sv) \
    X(gl_slot_glTexCoord4d) \
    X(gl_slot_glTexCoord4dv) \
    X(gl_slot_glTexCoord4f) \
    X(gl_slot_glTexCoord4fv) \
    X(gl_slot_glTexCoord4i) \
    X(gl_slot_glTexCoord4iv) \
    X(gl_slot_glTexCoord4s) \
    X(gl_slot_glTexCoord4sv) \
    X(gl_slot_glTexEnvf) \
    X(gl_slot_glTexEnvfv) \
    X(gl_slot_glTexEnvi) \
    X(gl_slot_glTexEnviv) \
    X(gl_slot_glTexGend) \
    X(gl_slot_glTexGendv) \
    X(gl_slot_glTexGenf) \
    X(gl_slot_glTexGenfv) \
    X(gl_slot_glTexGeni) \
    X(gl_slot_glTexGeniv) \
    X(gl_slot_glTexImage1D) \
    X(gl_slot_glTexImage2D) \
    X(gl_slot_glTexParameterf) \
    X(gl_slot_glTexParameterfv) \
    X(gl_slot_glTexParameteri) \
    X(gl_slot_glTexParameteriv) \
    X(gl_slot_glTranslated) \
    X(gl_slot_glTranslatef) \
    X(gl_slot_glVertex2d) \
    X(gl_slot_glVertex2dv) \
    X(gl_slot_glVertex2f) \
    X(gl_slot_glVertex2fv) \
    X(gl_slot_glVertex2i) \
    X(gl_slot_glVertex2iv) \
    X(gl_slot_glVertex2s) \
    X(gl_slot_glVertex2sv) \
    X(gl_slot_glVertex3d) \
    X(gl_slot_glVertex3dv) \
    X(gl_slot_glVertex3f) \
    X(gl_slot_glVertex3fv) \
    X(gl_slot_glVertex3i) \
    X(gl_slot_glVertex3iv) \
    X(gl_slot_glVertex3s) \
    X(gl_slot_glVertex3sv) \
    X(gl_slot_glVertex4d) \
    X(gl_slot_glVertex4dv) \
    X(gl_slot_glVertex4f) \
    X(gl_slot_glVertex4fv) \
    X(gl_slot_glVertex4i) \
    X(gl_slot_glVertex4iv) \
    X(gl_slot_glVertex4s) \
    X(gl_slot_glVertex4sv) \
    X(gl_slot_glViewport) \
    X(gl_slot_glAreTexturesResident) \
    X(gl_slot_glArrayElement) \
    X(gl_slot_glBindTexture) \
    X(gl_slot_glColorPointer) \
    X(gl_slot_glCopyTexImage1D) \
    X(gl_slot_glCopyTexImage2D) \
    X(gl_slot_glCopyTexSubImage1D) \
    X(gl_slot_glCopyTexSubImage2D) \
    X(gl_slot_glDeleteTextures) \
    X(gl_slot_glDisableClientState) \
    X(gl_slot_glDrawArrays) \
    X(gl_slot_glDrawElements) \
    X(gl_slot_glEdgeFlagPointer) \
    X(gl_slot_glEnableClientState) \
    X(gl_slot_glGenTextures) \
    X(gl_slot_glGetPointerv) \
    X(gl_slot_glIndexPointer) \
    X(gl_slot_glIndexub) \
    X(gl_slot_glIndexubv) \
    X(gl_slot_glInterleavedArrays) \
    X(gl_slot_glIsTexture) \
    X(gl_slot_glNormalPointer) \
    X(gl_slot_glPolygonOffset) \
    X(gl_slot_glPopClientAttrib) \
    X(gl_slot_glPrioritizeTextures) \
    X(gl_slot_glPushClientAttrib) \
    X(gl_slot_glTexCoordPointer) \
    X(gl_slot_glTexSubImage1D) \
    X(gl_slot_glTexSubImage2D) \
    X(gl_slot_glVertexPointer) \
    X(gl_slot_glCopyTexSubImage3D) \
    X(gl_slot_glDrawRangeElements) \
    X(gl_slot_glTexImage3D) \
    X(gl_slot_glTexSubImage3D) \
    X(gl_slot_glActiveTexture) \
    X(gl_slot_glClientActiveTexture) \
    X(gl_slot_glCompressedTexImage1D) \
    X(gl_slot_glCompressedTexImage2D) \
    X(gl_slot_glCompressedTexImage3D) \
    X(gl_slot_glCompressedTexSubImage1D) \
    X(gl_slot_glCompressedTexSubImage2D) \
    X(gl_slot_glCompressedTexSubImage3D) \
    X(gl_slot_glGetCompressedTexImage) \
    X(gl_slot_glLoadTransposeMatrixd) \
    X(gl_slot_glLoadTransposeMatrixf) \
    X(gl_slot_glMultTransposeMatrixd) \
    X(gl_slot_glMultTransposeMatrixf) \
    X(gl_slot_glMultiTexCoord1d) \
    X(gl_slot_glMultiTexCoord1dv) \
    X(gl_slot_glMultiTexCoord1f) \
    X(gl_slot_glMultiTexCoord1fv) \
    X(gl_slot_glMultiTexCoord1i) \
    X(gl_slot_glMultiTexCoord1iv) \
    X(gl_slot_glMultiTexCoord1s) \
    X(gl_slot_glMultiTexCoord1sv) \
    X(gl_slot_glMultiTexCoord2d) \
    X(gl_slot_glMultiTexCoord2dv) \
    X(gl_slot_glMultiTexCoord2f) \
    X(gl_slot_glMultiTexCoord2fv) \
    X(gl_slot_glMultiTexCoord2i) \
    X(gl_slot_glMultiTexCoord2iv) \
    X(gl_slot_glMultiTexCoord2s) \
    X(gl_slot_glMultiTexCoord2sv) \
    X(gl_slot_glMultiTexCoord3d) \
    X(gl_slot_glMultiTexCoord3dv) \
    X(gl_slot_glMultiTexCoord3f) \
    X(gl_slot_glMultiTexCoord3fv) \
    X(gl_slot_glMultiTexCoord3i) \
    X(gl_slot_glMultiTexCoord3iv) \
    X(gl_slot_glMultiTexCoord3s) \
    X(gl_slot_glMultiTexCoord3sv) \
    X(gl_slot_glMultiTexCoord4d) \
    X(gl_slot_glMultiTexCoord4dv) \
    X(gl_slot_glMultiTexCoord4f) \
    X(gl_slot_glMultiTexCoord4fv) \
    X(gl_slot_glMultiTexCoord4i) \
    X(gl_slot_glMultiTexCoord4iv) \
    X(gl_slot_glMultiTexCoord4s) \
    X(gl_slot_glMultiTexCoord4sv) \
    X(gl_slot_glSampleCoverage) \
    X(gl_slot_glBlendColor) \
    X(gl_slot_glBlendEquation) \
    X(gl_slot_glBlendFuncSeparate) \
    X(gl_slot_glFogCoordPointer) \
    X(gl_slot_glFogCoordd) \
    X(gl_slot_glFogCoorddv) \
    X(gl_slot_glFogCoordf) \
    X(gl_slot_glFogCoordfv) \
    X(gl_slot_glMultiDrawArrays) \
    X(gl_slot_glMultiDrawElements) \
    X(gl_slot_glPointParameterf) \
    X(gl_slot_glPointParameterfv) \
    X(gl_slot_glPointParameteri) \
    X(gl_slot_glPointParameteriv) \
    X(gl_slot_glSecondaryColor3b) \
    X(gl_slot_glSecondaryColor3bv) \
    X(gl_slot_glSecondaryColor3d) \
    X(gl_slot_glSecondaryColor3dv) \
    X(gl_slot_glSecondaryColor3f) \
    X(gl_slot_glSecondaryColor3fv) \
    X(gl_slot_glSecondaryColor3i) \
    X(gl_slot_glSecondaryColor3iv) \
    X(gl_slot_glSecondaryColor3s) \
    X(gl_slot_glSecondaryColor3sv) \
    X(gl_slot_glSecondaryColor3ub) \
    X(gl_slot_glSecondaryColor3ubv) \
    X(gl_slot_glSecondaryColor3ui) \
    X(gl_slot_glSecondaryColor3uiv) \
    X(gl_slot_glSecondaryColor3us) \
    X(gl_slot_glSecondaryColor3usv) \
    X(gl_slot_glSecondaryColorPointer) \
    X(gl_slot_glWindowPos2d) \
    X(gl_slot_glWindowPos2dv) \
    X(gl_slot_glWindowPos2f) \
    X(gl_slot_glWindowPos2fv) \
    X(gl_slot_glWindowPos2i) \
    X(gl_slot_glWindowPos2iv) \
    X(gl_slot_glWindowPos2s) \
    X(gl_slot_glWindowPos2sv) \
    X(gl_slot_glWindowPos3d) \
    X(gl_slot_glWindowPos3dv) \
    X(gl_slot_glWindowPos3f) \
    X(gl_slot_glWindowPos3fv) \
    X(gl_slot_glWindowPos3i) \
    X(gl_slot_glWindowPos3iv) \
    X(gl_slot_glWindowPos3s) \
    X(gl_slot_glWindowPos3sv) \
    X(gl_slot_glBeginQuery) \
    X(gl_slot_glBindBuffer) \
    X(gl_slot_glBufferData) \
    X(gl_slot_glBufferSubData) \
    X(gl_slot_glDeleteBuffers) \
    X(gl_slot_glDeleteQueries) \
    X(gl_slot_glEndQuery) \
    X(gl_slot_glGenBuffers) \
    X(gl_slot_glGenQueries) \
    X(gl_slot_glGetBufferParameteriv) \
    X(gl_slot_glGetBufferPointerv) \
    X(gl_slot_glGetBufferSubData) \
    X(gl_slot_glGetQueryObjectiv) \
    X(gl_slot_glGetQueryObjectuiv) \
    X(gl_slot_glGetQueryiv) \
    X(gl_slot_glIsBuffer) \
    X(gl_slot_glIsQuery) \
    X(gl_slot_glMapBuffer) \
    X(gl_slot_glUnmapBuffer) \
    X(gl_slot_glAttachShader) \
    X(gl_slot_glBindAttribLocation) \
    X(gl_slot_glBlendEquationSeparate) \
    X(gl_slot_glCompileShader) \
    X(gl_slot_glCreateProgram) \
    X(gl_slot_glCreateShader) \
    X(gl_slot_glDeleteProgram) \
    X(gl_slot_glDeleteShader) \
    X(gl_slot_glDetachShader) \
    X(gl_slot_glDisableVertexAttribArray) \
    X(gl_slot_glDrawBuffers) \
    X(gl_slot_glEnableVertexAttribArray) \
    X(gl_slot_glGetActiveAttrib) \
    X(gl_slot_glGetActiveUniform) \
    X(gl_slot_glGetAttachedShaders) \
    X(gl_slot_glGetAttribLocation) \
    X(gl_slot_glGetProgramInfoLog) \
    X(gl_slot_glGetProgramiv) \
    X(gl_slot_glGetShaderInfoLog) \
    X(gl_slot_glGetShaderSource) \
    X(gl_slot_glGetShaderiv) \
    X(gl_slot_glGetUniformLocation) \
    X(gl_slot_glGetUniformfv) \
    X(gl_slot_glGetUniformiv) \
    X(gl_slot_glGetVertexAttribPointerv) \
    X(gl_slot_glGetVertexAttribdv) \
    X(gl_slot_glGetVertexAttribfv) \
    X(gl_slot_glGetVertexAttribiv) \
    X(gl_slot_glIsProgram) \
    X(gl_slot_glIsShader) \
    X(gl_slot_glLinkProgram) \
    X(gl_slot_glShaderSource) \
    X(gl_slot_glStencilFuncSeparate) \
    X(gl_slot_glStencilMaskSeparate) \
    X(gl_slot_glStencilOpSeparate) \
    X(gl_slot_glUniform1f) \
    X(gl_slot_glUniform1fv) \
    X(gl_slot_glUniform1i) \
    X(gl_slot_glUniform1iv) \
    X(gl_slot_glUniform2f) \
    X(gl_slot_glUniform2fv) \
    X(gl_slot_glUniform2i) \
    X(gl_slot_glUniform2iv) \
    X(gl_slot_glUniform3f) \
    X(gl_slot_glUniform3fv) \
    X(gl_slot_glUniform3i) \
    X(gl_slot_glUniform3iv) \
    X(gl_slot_glUniform4f) \
    X(gl_slot_glUniform4fv) \
    X(gl_slot_glUniform4i) \
    X(gl_slot_glUniform4iv) \
    X(gl_slot_glUniformMatrix2fv) \
    X(gl_slot_glUniformMatrix3fv) \
    X(gl_slot_glUniformMatrix4fv) \
    X(gl_slot_glUseProgram) \
    X(gl_slot_glValidateProgram) \
    X(gl_slot_glVertexAttrib1d) \
    X(gl_slot_glVertexAttrib1dv) \
    X(gl_slot_glVertexAttrib1f) \
    X(gl_slot_glVertexAttrib1fv) \
    X(gl_slot_glVertexAttrib1s) \
    X(gl_slot_glVertexAttrib1sv) \
    X(gl_slot_glVertexAttrib2d) \
    X(gl_slot_glVertexAttrib2dv) \
    X(gl_slot_glVertexAttrib2f) \
    X(gl_slot_glVertexAttrib2fv) \
    X(gl_slot_glVertexAttrib2s) \
    X(gl_slot_glVertexAttrib2sv) \
    X(gl_slot_glVertexAttrib3d) \
    X(gl_slot_glVertexAttrib3dv) \
    X(gl_slot_glVertexAttrib3f) \
    X(gl_slot_glVertexAttrib3fv) \
    X(gl_slot_glVertexAttrib3s) \
    X(gl_slot_glVertexAttrib3sv) \
    X(gl_slot_glVertexAttrib4Nbv) \
    X(gl_slot_glVertexAttrib4Niv) \
    X(gl_slot_glVertexAttrib4Nsv) \
    X(gl_slot_glVertexAttrib4Nub) \
    X(gl_slot_glVertexAttrib4Nubv) \
    X(gl_slot_glVertexAttrib4Nuiv) \
    X(gl_slot_glVertexAttrib4Nusv) \
    X(gl_slot_glVertexAttrib4bv) \
    X(gl_slot_glVertexAttrib4d) \
    X(gl_slot_glVertexAttrib4dv) \
    X(gl_slot_glVertexAttrib4f) \
    X(gl_slot_glVertexAttrib4fv) \
    X(gl_slot_glVertexAttrib4iv) \
    X(gl_slot_glVertexAttrib4s) \
    X(gl_slot_glVertexAttrib4sv) \
    X(gl_slot_glVertexAttrib4ubv) \
    X(gl_slot_glVertexAttrib4uiv) \
    X(gl_slot_glVertexAttrib4usv) \
    X(gl_slot_glVertexAttribPointer) \
    X(gl_slot_glUniformMatrix2x3fv) \
    X(gl_slot_glUniformMatrix2x4fv) \
    X(gl_slot_glUniformMatrix3x2fv) \
    X(gl_slot_glUniformMatrix3x4fv) \
    X(gl_slot_glUniformMatrix4x2fv) \
    X(gl_slot_glUniformMatrix4x3fv) \
    X(gl_slot_glBeginConditionalRender) \
    X(gl_slot_glBeginTransformFeedback) \
    X(gl_slot_glBindBufferBase) \
    X(gl_slot_glBindBufferRange) \
    X(gl_slot_glBindFragDataLocation) \
    X(gl_slot_glBindFramebuffer) \
    X(gl_slot_glBindRenderbuffer) \
    X(gl_slot_glBindVertexArray) \
    X(gl_slot_glBlitFramebuffer) \
    X(gl_slot_glCheckFramebufferStatus) \
    X(gl_slot_glClampColor) \
    X(gl_slot_glClearBufferfi) \
    X(gl_slot_glClearBufferfv) \
    X(gl_slot_glClearBufferiv) \
    X(gl_slot_glClearBufferuiv) \
    X(gl_slot_glColorMaski) \
    X(gl_slot_glDeleteFramebuffers) \
    X(gl_slot_glDeleteRenderbuffers) \
    X(gl_slot_glDeleteVertexArrays) \
    X(gl_slot_glDisablei) \
    X(gl_slot_glEnablei) \
    X(gl_slot_glEndConditionalRender) \
    X(gl_slot_glEndTransformFeedback) \
    X(gl_slot_glFlushMappedBufferRange) \
    X(gl_slot_glFramebufferRenderbuffer) \
    X(gl_slot_glFramebufferTexture1D) \
    X(gl_slot_glFramebufferTexture2D) \
    X(gl_slot_glFramebufferTexture3D) \
    X(gl_slot_glFramebufferTextureLayer) \
    X(gl_slot_glGenFramebuffers) \
    X(gl_slot_glGenRenderbuffers) \
    X(gl_slot_glGenVertexArrays) \
    X(gl_slot_glGenerateMipmap) \
    X(gl_slot_glGetBooleani_v) \
    X(gl_slot_glGetFragDataLocation) \
    X(gl_slot_glGetFramebufferAttachmentParameteriv) \
    X(gl_slot_glGetIntegeri_v) \
    X(gl_slot_glGetRenderbufferParameteriv) \
    X(gl_slot_glGetStringi) \
    X(gl_slot_glGetTexParameterIiv) \
    X(gl_slot_glGetTexParameterIuiv) \
    X(gl_slot_glGetTransformFeedbackVarying) \
    X(gl_slot_glGetUniformuiv) \
    X(gl_slot_glGetVertexAttribIiv) \
    X(gl_slot_glGetVertexAttribIuiv) \
    X(gl_slot_glIsEnabledi) \
    X(gl_slot_glIsFramebuffer) \
    X(gl_slot_glIsRenderbuffer) \
    X(gl_slot_glIsVertexArray) \
    X(gl_slot_glMapBufferRange) \
    X(gl_slot_glRenderbufferStorage) \
    X(gl_slot_glRenderbufferStorageMultisample) \
    X(gl_slot_glTexParameterIiv) \
    X(gl_slot_glTexParameterIuiv) \
    X(gl_slot_glTransformFeedbackVaryings) \
    X(gl_slot_glUniform1ui) \
    X(gl_slot_glUniform1uiv) \
    X(gl_slot_glUniform2ui) \
    X(gl_slot_glUniform2uiv) \
    X(gl_slot_glUniform3ui) \
    X(gl_slot_glUniform3uiv) \
    X(gl_slot_glUniform4ui) \
    X(gl_slot_glUniform4uiv) \
    X(gl_slot_glVertexAttribI1i) \
    X(gl_slot_glVertexAttribI1iv) \
    X(gl_slot_glVertexAttribI1ui) \
    X(gl_slot_glVertexAttribI1uiv) \
    X(gl_slot_glVertexAttribI2i) \
    X(gl_slot_glVertexAttribI2iv) \
    X(gl_slot_glVertexAttribI2ui) \
    X(gl_slot_glVertexAttribI2uiv) \
    X(gl_slot_glVertexAttribI3i) \
    X(gl_slot_glVertexAttribI3iv) \
    X(gl_slot_glVertexAttribI3ui) \
    X(gl_slot_glVertexAttribI3uiv) \
    X(gl_slot_glVertexAttribI4bv) \
    X(gl_slot_glVertexAttribI4i) \
    X(gl_slot_glVertexAttribI4iv) \
    X(gl_slot_glVertexAttribI4sv) \
    X(gl_slot_glVertexAttribI4ubv) \
    X(gl_slot_glVertexAttribI4ui) \
    X(gl_slot_glVertexAttribI4uiv) \
    X(gl_slot_glVertexAttribI4usv) \
    X(gl_slot_glVertexAttribIPointer) \
    X(gl_slot_glBindBufferBase) \
    X(gl_slot_glBindBufferRange) \
    X(gl_slot_glCopyBufferSubData) \
    X(gl_slot_glDrawArraysInstanced) \
    X(gl_slot_glDrawElementsInstanced) \
    X(gl_slot_glGetActiveUniformBlockName) \
    X(gl_slot_glGetActiveUniformBlockiv) \
    X(gl_slot_glGetActiveUniformName) \
    X(gl_slot_glGetActiveUniformsiv) \
    X(gl_slot_glGetIntegeri_v) \
    X(gl_slot_glGetUniformBlockIndex) \
    X(gl_slot_glGetUniformIndices) \
    X(gl_slot_glPrimitiveRestartIndex) \
    X(gl_slot_glTexBuffer) \
    X(gl_slot_glUniformBlockBinding) \
    X(gl_slot_glClientWaitSync) \
    X(gl_slot_glDeleteSync) \
    X(gl_slot_glDrawElementsBaseVertex) \
    X(gl_slot_glDrawElementsInstancedBaseVertex) \
    X(gl_slot_glDrawRangeElementsBaseVertex) \
    X(gl_slot_glFenceSync) \
    X(gl_slot_glFramebufferTexture) \
    X(gl_slot_glGetBufferParameteri64v) \
    X(gl_slot_glGetInteger64i_v) \
    X(gl_slot_glGetInteger64v) \
    X(gl_slot_glGetMultisamplefv) \
    X(gl_slot_glGetSynciv) \
    X(gl_slot_glIsSync) \
    X(gl_slot_glMultiDrawElementsBaseVertex) \
    X(gl_slot_glProvokingVertex) \
    X(gl_slot_glSampleMaski) \
    X(gl_slot_glTexImage2DMultisample) \
    X(gl_slot_glTexImage3DMultisample) \
    X(gl_slot_glWaitSync) \
    X(gl_slot_glBindFragDataLocationIndexed) \
    X(gl_slot_glBindSampler) \
    X(gl_slot_glColorP3ui) \
    X(gl_slot_glColorP3uiv) \
    X(gl_slot_glColorP4ui) \
    X(gl_slot_glColorP4uiv) \
    X(gl_slot_glDeleteSamplers) \
    X(gl_slot_glGenSamplers) \
    X(gl_slot_glGetFragDataIndex) \
    X(gl_slot_glGetQueryObjecti64v) \
    X(gl_slot_glGetQueryObjectui64v) \
    X(gl_slot_glGetSamplerParameterIiv) \
    X(gl_slot_glGetSamplerParameterIuiv) \
    X(gl_slot_glGetSamplerParameterfv) \
    X(gl_slot_glGetSamplerParameteriv) \
    X(gl_slot_glIsSampler) \
    X(gl_slot_glMultiTexCoordP1ui) \
    X(gl_slot_glMultiTexCoordP1uiv) \
    X(gl_slot_glMultiTexCoordP2ui) \
    X(gl_slot_glMultiTexCoordP2uiv) \
    X(gl_slot_glMultiTexCoordP3ui) \
    X(gl_slot_glMultiTexCoordP3uiv) \
    X(gl_slot_glMultiTexCoordP4ui) \
    X(gl_slot_glMultiTexCoordP4uiv) \
    X(gl_slot_glNormalP3ui) \
    X(gl_slot_glNormalP3uiv) \
    X(gl_slot_glQueryCounter) \
    X(gl_slot_glSamplerParameterIiv) \
    X(gl_slot_glSamplerParameterIuiv) \
    X(gl_slot_glSamplerParameterf) \
    X(gl_slot_glSamplerParameterfv) \
    X(gl_slot_glSamplerParameteri) \
    X(gl_slot_glSamplerParameteriv) \
    X(gl_slot_glSecondaryColorP3ui) \
    X(gl_slot_glSecondaryColorP3uiv) \
    X(gl_slot_glTexCoordP1ui) \
    X(gl_slot_glTexCoordP1uiv) \
    X(gl_slot_glTexCoordP2ui) \
    X(gl_slot_glTexCoordP2uiv) \
    X(gl_slot_glTexCoordP3ui) \
    X(gl_slot_glTexCoordP3uiv) \
    X(gl_slot_glTexCoordP4ui) \
    X(gl_slot_glTexCoordP4uiv) \
    X(gl_slot_glVertexAttribDivisor) \
    X(gl_slot_glVertexAttribP1ui) \
    X(gl_slot_glVertexAttribP1uiv) \
    X(gl_slot_glVertexAttribP2ui) \
    X(gl_slot_glVertexAttribP2uiv) \
    X(gl_slot_glVertexAttribP3ui) \
    X(gl_slot_glVertexAttribP3uiv) \
    X(gl_slot_glVertexAttribP4ui) \
    X(gl_slot_glVertexAttribP4uiv) \
    X(gl_slot_glVertexP2ui) \
    X(gl_slot_glVertexP2uiv) \
    X(gl_slot_glVertexP3ui) \
    X(gl_slot_glVertexP3uiv) \
    X(gl_slot_glVertexP4ui) \
    X(gl_slot_glVertexP4uiv) \
    X(gl_slot_glSampleCoverage) \
    X(gl_slot_glSampleCoverageARB) \
    X(gl_slot_glGetGraphicsResetStatusARB) \
    X(gl_slot_glGetnColorTableARB) \
    X(gl_slot_glGetnCompressedTexImageARB) \
    X(gl_slot_glGetnConvolutionFilterARB) \
    X(gl_slot_glGetnHistogramARB) \
    X(gl_slot_glGetnMapdvARB) \
    X(gl_slot_glGetnMapfvARB) \
    X(gl_slot_glGetnMapivARB) \
    X(gl_slot_glGetnMinmaxARB) \
    X(gl_slot_glGetnPixelMapfvARB) \
    X(gl_slot_glGetnPixelMapuivARB) \
    X(gl_slot_glGetnPixelMapusvARB) \
    X(gl_slot_glGetnPolygonStippleARB) \
    X(gl_slot_glGetnSeparableFilterARB) \
    X(gl_slot_glGetnTexImageARB) \
    X(gl_slot_glGetnUniformdvARB) \
    X(gl_slot_glGetnUniformfvARB) \
    X(gl_slot_glGetnUniformivARB) \
    X(gl_slot_glGetnUniformuivARB) \
    X(gl_slot_glReadnPixels) \
    X(gl_slot_glReadnPixelsARB) \
    X(gl_slot_glDebugMessageCallback) \
    X(gl_slot_glDebugMessageControl) \
    X(gl_slot_glDebugMessageInsert) \
    X(gl_slot_glGetDebugMessageLog) \
    X(gl_slot_glGetObjectLabel) \
    X(gl_slot_glGetObjectPtrLabel) \
    X(gl_slot_glGetPointerv) \
    X(gl_slot_glObjectLabel) \
    X(gl_slot_glObjectPtrLabel) \
    X(gl_slot_glPopDebugGroup) \
    X(gl_slot_glPushDebugGroup) \

#define GLLOAD_GROUP_FLAGS(X) \
    X(gl_has_1_0) \
    X(gl_has_1_1) \
    X(gl_has_1_2) \
    X(gl_has_1_3) \
    X(gl_has_1_4) \
    X(gl_has_1_5) \
    X(gl_has_2_0) \
    X(gl_has_2_1) \
    X(gl_has_3_0) \
    X(gl_has_3_1) \
    X(gl_has_3_2) \
    X(gl_has_3_3) \
    X(gl_has_ARB_multisample) \
    X(gl_has_ARB_robustness) \
    X(gl_has_KHR_debug) \

#ifdef GLLOAD_RELATIVE_TABLES
#define GLLOAD_STRING(text) #text
#define GLLOAD_EXPANDED_STRING(text) GLLOAD_STRING(text)
#define GLLOAD_SYMBOL(name) GLLOAD_EXPANDED_STRING(__USER_LABEL_PREFIX__) #name
#define GLLOAD_OFFSET(name) ".long " GLLOAD_SYMBOL(name) " - .\n"
// Each table is a global symbol, so that a link-time optimization may put the code that reads it
// in another part than this; hidden, on ELF, like the rest of a static build. They are named
// glload_, apart from the interface's gl_ names.
#ifdef __ELF__
#define GLLOAD_CONSTANTS ".pushsection .rodata\n"
#define GLLOAD_CONSTANTS_END ".popsection\n"
#define GLLOAD_TABLE(name) ".globl " GLLOAD_SYMBOL(name) "\n.hidden " GLLOAD_SYMBOL(name) "\n" \
    GLLOAD_SYMBOL(name) ":\n"
#else // COFF has no section stack; this comes before anything the compiler puts in a section
#define GLLOAD_CONSTANTS ".section .rdata,\"dr\"\n"
#define GLLOAD_CONSTANTS_END ".text\n"
#define GLLOAD_TABLE(name) ".globl " GLLOAD_SYMBOL(name) "\n" GLLOAD_SYMBOL(name) ":\n"
#endif

extern "C" const int32_t glload_query_slot_offsets[];
extern "C" const int32_t glload_group_flag_offsets[];
// A large selection's tables are a longer string than the least that C++ compilers must take;
// the assemblers this is for, GNU's through GCC and clang, take any length.
#ifdef __clang__
#pragma clang diagnostic push
#pragma clang diagnostic ignored "-Woverlength-strings"
#endif
asm(GLLOAD_CONSTANTS ".balign 4\n"
    GLLOAD_TABLE(glload_query_slot_offsets) GLLOAD_QUERY_SLOTS(GLLOAD_OFFSET)
    GLLOAD_TABLE(glload_group_flag_offsets) GLLOAD_GROUP_FLAGS(GLLOAD_OFFSET)
    GLLOAD_CONSTANTS_END);
#ifdef __clang__
#pragma clang diagnostic pop
#endif
#endif

extern "C" {

GLLOAD_IN_TABLES int gl_has_1_0;
GLLOAD_IN_TABLES int gl_has_1_1;
GLLOAD_IN_TABLES int gl_has_1_2;
GLLOAD_IN_TABLES int gl_has_1_3;
GLLOAD_IN_TABLES int gl_has_1_4;
GLLOAD_IN_TABLES int gl_has_1_5;
GLLOAD_IN_TABLES int gl_has_2_0;
GLLOAD_IN_TABLES int gl_has_2_1;
GLLOAD_IN_TABLES int gl_has_3_0;
GLLOAD_IN_TABLES int gl_has_3_1;
GLLOAD_IN_TABLES int gl_has_3_2;
GLLOAD_IN_TABLES int gl_has_3_3;
GLLOAD_IN_TABLES int gl_has_ARB_multisample;
GLLOAD_IN_TABLES int gl_has_ARB_robustness;
GLLOAD_IN_TABLES int gl_has_KHR_debug;

GLLOAD_IN_TABLES GlProc_glAccum gl_slot_glAccum;
GLLOAD_IN_TABLES GlProc_glActiveTexture gl_slot_glActiveTexture;
GLLOAD_IN_TABLES GlProc_glAlphaFunc gl_slot_glAlphaFunc;
GLLOAD_IN_TABLES GlProc_glAreTexturesResident gl_slot_glAreTexturesResident;
GLLOAD_IN_TABLES GlProc_glArrayElement gl_slot_glArrayElement;
GLLOAD_IN_TABLES GlProc_glAttachShader gl_slot_glAttachShader;
GLLOAD_IN_TABLES GlProc_glBegin gl_slot_glBegin;
GLLOAD_IN_TABLES GlProc_glBeginConditionalRender gl_slot_glBeginConditionalRender;
GLLOAD_IN_TABLES GlProc_glBeginQuery gl_slot_glBeginQuery;
GLLOAD_IN_TABLES GlProc_glBeginTransformFeedback gl_slot_glBeginTransformFeedback;
GLLOAD_IN_TABLES GlProc_glBindAttribLocation gl_slot_glBindAttribLocation;
GLLOAD_IN_TABLES GlProc_glBindBuffer gl_slot_glBindBuffer;
GLLOAD_IN_TABLES GlProc_glBindBufferBase gl_slot_glBindBufferBase;
GLLOAD_IN_TABLES GlProc_glBindBufferRange gl_slot_glBindBufferRange;
GLLOAD_IN_TABLES GlProc_glBindFragDataLocation gl_slot_glBindFragDataLocation;
GLLOAD_IN_TABLES GlProc_glBindFragDataLocationIndexed gl_slot_glBindFragDataLocationIndexed;
GLLOAD_IN_TABLES GlProc_glBindFramebuffer gl_slot_glBindFramebuffer;
GLLOAD_IN_TABLES GlProc_glBindRenderbuffer gl_slot_glBindRenderbuffer;
GLLOAD_IN_TABLES GlProc_glBindSampler gl_slot_glBindSampler;
GLLOAD_IN_TABLES GlProc_glBindTexture gl_slot_glBindTexture;
GLLOAD_IN_TABLES GlProc_glBindVertexArray gl_slot_glBindVertexArray;
GLLOAD_IN_TABLES GlProc_glBitmap gl_slot_glBitmap;
GLLOAD_IN_TABLES GlProc_glBlendColor gl_slot_glBlendColor;
GLLOAD_IN_TABLES GlProc_glBlendEquation gl_slot_glBlendEquation;
GLLOAD_IN_TABLES GlProc_glBlendEquationSeparate gl_slot_glBlendEquationSeparate;
GLLOAD_IN_TABLES GlProc_glBlendFunc gl_slot_glBlendFunc;
GLLOAD_IN_TABLES GlProc_glBlendFuncSeparate gl_slot_glBlendFuncSeparate;
GLLOAD_IN_TABLES GlProc_glBlitFramebuffer gl_slot_glBlitFramebuffer;
GLLOAD_IN_TABLES GlProc_glBufferData gl_slot_glBufferData;
GLLOAD_IN_TABLES GlProc_glBufferSubData gl_slot_glBufferSubData;
GLLOAD_IN_TABLES GlProc_glCallList gl_slot_glCallList;
GLLOAD_IN_TABLES GlProc_glCallLists gl_slot_glCallLists;
GLLOAD_IN_TABLES GlProc_glCheckFramebufferStatus gl_slot_glCheckFramebufferStatus;
GLLOAD_IN_TABLES GlProc_glClampColor gl_slot_glClampColor;
GLLOAD_IN_TABLES GlProc_glClear gl_slot_glClear;
GLLOAD_IN_TABLES GlProc_glClearAccum gl_slot_glClearAccum;
GLLOAD_IN_TABLES GlProc_glClearBufferfi gl_slot_glClearBufferfi;
GLLOAD_IN_TABLES GlProc_glClearBufferfv gl_slot_glClearBufferfv;
GLLOAD_IN_TABLES GlProc_glClearBufferiv gl_slot_glClearBufferiv;
GLLOAD_IN_TABLES GlProc_glClearBufferuiv gl_slot_glClearBufferuiv;
GLLOAD_IN_TABLES GlProc_glClearColor gl_slot_glClearColor;
GLLOAD_IN_TABLES GlProc_glClearDepth gl_slot_glClearDepth;
GLLOAD_IN_TABLES GlProc_glClearIndex gl_slot_glClearIndex;
GLLOAD_IN_TABLES GlProc_glClearStencil gl_slot_glClearStencil;
GLLOAD_IN_TABLES GlProc_glClientActiveTexture gl_slot_glClientActiveTexture;
GLLOAD_IN_TABLES GlProc_glClientWaitSync gl_slot_glClientWaitSync;
GLLOAD_IN_TABLES GlProc_glClipPlane gl_slot_glClipPlane;
GLLOAD_IN_TABLES GlProc_glColor3b gl_slot_glColor3b;
GLLOAD_IN_TABLES GlProc_glColor3bv gl_slot_glColor3bv;
GLLOAD_IN_TABLES GlProc_glColor3d gl_slot_glColor3d;
GLLOAD_IN_TABLES GlProc_glColor3dv gl_slot_glColor3dv;
GLLOAD_IN_TABLES GlProc_glColor3f gl_slot_glColor3f;
GLLOAD_IN_TABLES GlProc_glColor3fv gl_slot_glColor3fv;
GLLOAD_IN_TABLES GlProc_glColor3i gl_slot_glColor3i;
GLLOAD_IN_TABLES GlProc_glColor3iv gl_slot_glColor3iv;
GLLOAD_IN_TABLES GlProc_glColor3s gl_slot_glColor3s;
GLLOAD_IN_TABLES GlProc_glColor3sv gl_slot_glColor3sv;
GLLOAD_IN_TABLES GlProc_glColor3ub gl_slot_glColor3ub;
GLLOAD_IN_TABLES GlProc_glColor3ubv gl_slot_glColor3ubv;
GLLOAD_IN_TABLES GlProc_glColor3ui gl_slot_glColor3ui;
GLLOAD_IN_TABLES GlProc_glColor3uiv gl_slot_glColor3uiv;
GLLOAD_IN_TABLES GlProc_glColor3us gl_slot_glColor3us;
GLLOAD_IN_TABLES GlProc_glColor3usv gl_slot_glColor3usv;
GLLOAD_IN_TABLES GlProc_glColor4b gl_slot_glColor4b;
GLLOAD_IN_TABLES GlProc_glColor4bv gl_slot_glColor4bv;
GLLOAD_IN_TABLES GlProc_glColor4d gl_slot_glColor4d;
GLLOAD_IN_TABLES GlProc_glColor4dv gl_slot_glColor4dv;
GLLOAD_IN_TABLES GlProc_glColor4f gl_slot_glColor4f;
GLLOAD_IN_TABLES GlProc_glColor4fv gl_slot_glColor4fv;
GLLOAD_IN_TABLES GlProc_glColor4i gl_slot_glColor4i;
GLLOAD_IN_TABLES GlProc_glColor4iv gl_slot_glColor4iv;
GLLOAD_IN_TABLES GlProc_glColor4s gl_slot_glColor4s;
GLLOAD_IN_TABLES GlProc_glColor4sv gl_slot_glColor4sv;
GLLOAD_IN_TABLES GlProc_glColor4ub gl_slot_glColor4ub;
GLLOAD_IN_TABLES GlProc_glColor4ubv gl_slot_glColor4ubv;
GLLOAD_IN_TABLES GlProc_glColor4ui gl_slot_glColor4ui;
GLLOAD_IN_TABLES GlProc_glColor4uiv gl_slot_glColor4uiv;
GLLOAD_IN_TABLES GlProc_glColor4us gl_slot_glColor4us;
GLLOAD_IN_TABLES GlProc_glColor4usv gl_slot_glColor4usv;
GLLOAD_IN_TABLES GlProc_glColorMask gl_slot_glColorMask;
GLLOAD_IN_TABLES GlProc_glColorMaski gl_slot_glColorMaski;
GLLOAD_IN_TABLES GlProc_glColorMaterial gl_slot_glColorMaterial;
GLLOAD_IN_TABLES GlProc_glColorP3ui gl_slot_glColorP3ui;
GLLOAD_IN_TABLES GlProc_glColorP3uiv gl_slot_glColorP3uiv;
GLLOAD_IN_TABLES GlProc_glColorP4ui gl_slot_glColorP4ui;
GLLOAD_IN_TABLES GlProc_glColorP4uiv gl_slot_glColorP4uiv;
GLLOAD_IN_TABLES GlProc_glColorPointer gl_slot_glColorPointer;
GLLOAD_IN_TABLES GlProc_glCompileShader gl_slot_glCompileShader;
GLLOAD_IN_TABLES GlProc_glCompressedTexImage1D gl_slot_glCompressedTexImage1D;
GLLOAD_IN_TABLES GlProc_glCompressedTexImage2D gl_slot_glCompressedTexImage2D;
GLLOAD_IN_TABLES GlProc_glCompressedTexImage3D gl_slot_glCompressedTexImage3D;
GLLOAD_IN_TABLES GlProc_glCompressedTexSubImage1D gl_slot_glCompressedTexSubImage1D;
GLLOAD_IN_TABLES GlProc_glCompressedTexSubImage2D gl_slot_glCompressedTexSubImage2D;
GLLOAD_IN_TABLES GlProc_glCompressedTexSubImage3D gl_slot_glCompressedTexSubImage3D;
GLLOAD_IN_TABLES GlProc_glCopyBufferSubData gl_slot_glCopyBufferSubData;
GLLOAD_IN_TABLES GlProc_glCopyPixels gl_slot_glCopyPixels;
GLLOAD_IN_TABLES GlProc_glCopyTexImage1D gl_slot_glCopyTexImage1D;
GLLOAD_IN_TABLES GlProc_glCopyTexImage2D gl_slot_glCopyTexImage2D;
GLLOAD_IN_TABLES GlProc_glCopyTexSubImage1D gl_slot_glCopyTexSubImage1D;
GLLOAD_IN_TABLES GlProc_glCopyTexSubImage2D gl_slot_glCopyTexSubImage2D;
GLLOAD_IN_TABLES GlProc_glCopyTexSubImage3D gl_slot_glCopyTexSubImage3D;
GLLOAD_IN_TABLES GlProc_glCreateProgram gl_slot_glCreateProgram;
GLLOAD_IN_TABLES GlProc_glCreateShader gl_slot_glCreateShader;
GLLOAD_IN_TABLES GlProc_glCullFace gl_slot_glCullFace;
GLLOAD_IN_TABLES GlProc_glDebugMessageCallback gl_slot_glDebugMessageCallback;
GLLOAD_IN_TABLES GlProc_glDebugMessageControl gl_slot_glDebugMessageControl;
GLLOAD_IN_TABLES GlProc_glDebugMessageInsert gl_slot_glDebugMessageInsert;
GLLOAD_IN_TABLES GlProc_glDeleteBuffers gl_slot_glDeleteBuffers;
GLLOAD_IN_TABLES GlProc_glDeleteFramebuffers gl_slot_glDeleteFramebuffers;
GLLOAD_IN_TABLES GlProc_glDeleteLists gl_slot_glDeleteLists;
GLLOAD_IN_TABLES GlProc_glDeleteProgram gl_slot_glDeleteProgram;
GLLOAD_IN_TABLES GlProc_glDeleteQueries gl_slot_glDeleteQueries;
GLLOAD_IN_TABLES GlProc_glDeleteRenderbuffers gl_slot_glDeleteRenderbuffers;
GLLOAD_IN_TABLES GlProc_glDeleteSamplers gl_slot_glDeleteSamplers;
GLLOAD_IN_TABLES GlProc_glDeleteShader gl_slot_glDeleteShader;
GLLOAD_IN_TABLES GlProc_glDeleteSync gl_slot_glDeleteSync;
GLLOAD_IN_TABLES GlProc_glDeleteTextures gl_slot_glDeleteTextures;
GLLOAD_IN_TABLES GlProc_glDeleteVertexArrays gl_slot_glDeleteVertexArrays;
GLLOAD_IN_TABLES GlProc_glDepthFunc gl_slot_glDepthFunc;
GLLOAD_IN_TABLES GlProc_glDepthMask gl_slot_glDepthMask;
GLLOAD_IN_TABLES GlProc_glDepthRange gl_slot_glDepthRange;
GLLOAD_IN_TABLES GlProc_glDetachShader gl_slot_glDetachShader;
GLLOAD_IN_TABLES GlProc_glDisable gl_slot_glDisable;
GLLOAD_IN_TABLES GlProc_glDisableClientState gl_slot_glDisableClientState;
GLLOAD_IN_TABLES GlProc_glDisableVertexAttribArray gl_slot_glDisableVertexAttribArray;
GLLOAD_IN_TABLES GlProc_glDisablei gl_slot_glDisablei;
GLLOAD_IN_TABLES GlProc_glDrawArrays gl_slot_glDrawArrays;
GLLOAD_IN_TABLES GlProc_glDrawArraysInstanced gl_slot_glDrawArraysInstanced;
GLLOAD_IN_TABLES GlProc_glDrawBuffer gl_slot_glDrawBuffer;
GLLOAD_IN_TABLES GlProc_glDrawBuffers gl_slot_glDrawBuffers;
GLLOAD_IN_TABLES GlProc_glDrawElements gl_slot_glDrawElements;
GLLOAD_IN_TABLES GlProc_glDrawElementsBaseVertex gl_slot_glDrawElementsBaseVertex;
GLLOAD_IN_TABLES GlProc_glDrawElementsInstanced gl_slot_glDrawElementsInstanced;
GLLOAD_IN_TABLES GlProc_glDrawElementsInstancedBaseVertex gl_slot_glDrawElementsInstancedBaseVertex;
GLLOAD_IN_TABLES GlProc_glDrawPixels gl_slot_glDrawPixels;
GLLOAD_IN_TABLES GlProc_glDrawRangeElements gl_slot_glDrawRangeElements;
GLLOAD_IN_TABLES GlProc_glDrawRangeElementsBaseVertex gl_slot_glDrawRangeElementsBaseVertex;
GLLOAD_IN_TABLES GlProc_glEdgeFlag gl_slot_glEdgeFlag;
GLLOAD_IN_TABLES GlProc_glEdgeFlagPointer gl_slot_glEdgeFlagPointer;
GLLOAD_IN_TABLES GlProc_glEdgeFlagv gl_slot_glEdgeFlagv;
GLLOAD_IN_TABLES GlProc_glEnable gl_slot_glEnable;
GLLOAD_IN_TABLES GlProc_glEnableClientState gl_slot_glEnableClientState;
GLLOAD_IN_TABLES GlProc_glEnableVertexAttribArray gl_slot_glEnableVertexAttribArray;
GLLOAD_IN_TABLES GlProc_glEnablei gl_slot_glEnablei;
GLLOAD_IN_TABLES GlProc_glEnd gl_slot_glEnd;
GLLOAD_IN_TABLES GlProc_glEndConditionalRender gl_slot_glEndConditionalRender;
GLLOAD_IN_TABLES GlProc_glEndList gl_slot_glEndList;
GLLOAD_IN_TABLES GlProc_glEndQuery gl_slot_glEndQuery;
GLLOAD_IN_TABLES GlProc_glEndTransformFeedback gl_slot_glEndTransformFeedback;
GLLOAD_IN_TABLES GlProc_glEvalCoord1d gl_slot_glEvalCoord1d;
GLLOAD_IN_TABLES GlProc_glEvalCoord1dv gl_slot_glEvalCoord1dv;
GLLOAD_IN_TABLES GlProc_glEvalCoord1f gl_slot_glEvalCoord1f;
GLLOAD_IN_TABLES GlProc_glEvalCoord1fv gl_slot_glEvalCoord1fv;
GLLOAD_IN_TABLES GlProc_glEvalCoord2d gl_slot_glEvalCoord2d;
GLLOAD_IN_TABLES GlProc_glEvalCoord2dv gl_slot_glEvalCoord2dv;
GLLOAD_IN_TABLES GlProc_glEvalCoord2f gl_slot_glEvalCoord2f;
GLLOAD_IN_TABLES GlProc_glEvalCoord2fv gl_slot_glEvalCoord2fv;
GLLOAD_IN_TABLES GlProc_glEvalMesh1 gl_slot_glEvalMesh1;
GLLOAD_IN_TABLES GlProc_glEvalMesh2 gl_slot_glEvalMesh2;
GLLOAD_IN_TABLES GlProc_glEvalPoint1 gl_slot_glEvalPoint1;
GLLOAD_IN_TABLES GlProc_glEvalPoint2 gl_slot_glEvalPoint2;
GLLOAD_IN_TABLES GlProc_glFeedbackBuffer gl_slot_glFeedbackBuffer;
GLLOAD_IN_TABLES GlProc_glFenceSync gl_slot_glFenceSync;
GLLOAD_IN_TABLES GlProc_glFinish gl_slot_glFinish;
GLLOAD_IN_TABLES GlProc_glFlush gl_slot_glFlush;
GLLOAD_IN_TABLES GlProc_glFlushMappedBufferRange gl_slot_glFlushMappedBufferRange;
GLLOAD_IN_TABLES GlProc_glFogCoordPointer gl_slot_glFogCoordPointer;
GLLOAD_IN_TABLES GlProc_glFogCoordd gl_slot_glFogCoordd;
GLLOAD_IN_TABLES GlProc_glFogCoorddv gl_slot_glFogCoorddv;
GLLOAD_IN_TABLES GlProc_glFogCoordf gl_slot_glFogCoordf;
GLLOAD_IN_TABLES GlProc_glFogCoordfv gl_slot_glFogCoordfv;
GLLOAD_IN_TABLES GlProc_glFogf gl_slot_glFogf;
GLLOAD_IN_TABLES GlProc_glFogfv gl_slot_glFogfv;
GLLOAD_IN_TABLES GlProc_glFogi gl_slot_glFogi;
GLLOAD_IN_TABLES GlProc_glFogiv gl_slot_glFogiv;
GLLOAD_IN_TABLES GlProc_glFramebufferRenderbuffer gl_slot_glFramebufferRenderbuffer;
GLLOAD_IN_TABLES GlProc_glFramebufferTexture gl_slot_glFramebufferTexture;
GLLOAD_IN_TABLES GlProc_glFramebufferTexture1D gl_slot_glFramebufferTexture1D;
GLLOAD_IN_TABLES GlProc_glFramebufferTexture2D gl_slot_glFramebufferTexture2D;
GLLOAD_IN_TABLES GlProc_glFramebufferTexture3D gl_slot_glFramebufferTexture3D;
GLLOAD_IN_TABLES GlProc_glFramebufferTextureLayer gl_slot_glFramebufferTextureLayer;
GLLOAD_IN_TABLES GlProc_glFrontFace gl_slot_glFrontFace;
GLLOAD_IN_TABLES GlProc_glFrustum gl_slot_glFrustum;
GLLOAD_IN_TABLES GlProc_glGenBuffers gl_slot_glGenBuffers;
GLLOAD_IN_TABLES GlProc_glGenFramebuffers gl_slot_glGenFramebuffers;
GLLOAD_IN_TABLES GlProc_glGenLists gl_slot_glGenLists;
GLLOAD_IN_TABLES GlProc_glGenQueries gl_slot_glGenQueries;
GLLOAD_IN_TABLES GlProc_glGenRenderbuffers gl_slot_glGenRenderbuffers;
GLLOAD_IN_TABLES GlProc_glGenSamplers gl_slot_glGenSamplers;
GLLOAD_IN_TABLES GlProc_glGenTextures gl_slot_glGenTextures;
GLLOAD_IN_TABLES GlProc_glGenVertexArrays gl_slot_glGenVertexArrays;
GLLOAD_IN_TABLES GlProc_glGenerateMipmap gl_slot_glGenerateMipmap;
GLLOAD_IN_TABLES GlProc_glGetActiveAttrib gl_slot_glGetActiveAttrib;
GLLOAD_IN_TABLES GlProc_glGetActiveUniform gl_slot_glGetActiveUniform;
GLLOAD_IN_TABLES GlProc_glGetActiveUniformBlockName gl_slot_glGetActiveUniformBlockName;
GLLOAD_IN_TABLES GlProc_glGetActiveUniformBlockiv gl_slot_glGetActiveUniformBlockiv;
GLLOAD_IN_TABLES GlProc_glGetActiveUniformName gl_slot_glGetActiveUniformName;
GLLOAD_IN_TABLES GlProc_glGetActiveUniformsiv gl_slot_glGetActiveUniformsiv;
GLLOAD_IN_TABLES GlProc_glGetAttachedShaders gl_slot_glGetAttachedShaders;
GLLOAD_IN_TABLES GlProc_glGetAttribLocation gl_slot_glGetAttribLocation;
GLLOAD_IN_TABLES GlProc_glGetBooleani_v gl_slot_glGetBooleani_v;
GLLOAD_IN_TABLES GlProc_glGetBooleanv gl_slot_glGetBooleanv;
GLLOAD_IN_TABLES GlProc_glGetBufferParameteri64v gl_slot_glGetBufferParameteri64v;
GLLOAD_IN_TABLES GlProc_glGetBufferParameteriv gl_slot_glGetBufferParameteriv;
GLLOAD_IN_TABLES GlProc_glGetBufferPointerv gl_slot_glGetBufferPointerv;
GLLOAD_IN_TABLES GlProc_glGetBufferSubData gl_slot_glGetBufferSubData;
GLLOAD_IN_TABLES GlProc_glGetClipPlane gl_slot_glGetClipPlane;
GLLOAD_IN_TABLES GlProc_glGetCompressedTexImage gl_slot_glGetCompressedTexImage;
GLLOAD_IN_TABLES GlProc_glGetDebugMessageLog gl_slot_glGetDebugMessageLog;
GLLOAD_IN_TABLES GlProc_glGetDoublev gl_slot_glGetDoublev;
GLLOAD_IN_TABLES GlProc_glGetError gl_slot_glGetError;
GLLOAD_IN_TABLES GlProc_glGetFloatv gl_slot_glGetFloatv;
GLLOAD_IN_TABLES GlProc_glGetFragDataIndex gl_slot_glGetFragDataIndex;
GLLOAD_IN_TABLES GlProc_glGetFragDataLocation gl_slot_glGetFragDataLocation;
GLLOAD_IN_TABLES GlProc_glGetFramebufferAttachmentParameteriv gl_slot_glGetFramebufferAttachmentParameteriv;
GLLOAD_IN_TABLES GlProc_glGetGraphicsResetStatusARB gl_slot_glGetGraphicsResetStatusARB;
GLLOAD_IN_TABLES GlProc_glGetInteger64i_v gl_slot_glGetInteger64i_v;
GLLOAD_IN_TABLES GlProc_glGetInteger64v gl_slot_glGetInteger64v;
GLLOAD_IN_TABLES GlProc_glGetIntegeri_v gl_slot_glGetIntegeri_v;
GLLOAD_IN_TABLES GlProc_glGetIntegerv gl_slot_glGetIntegerv;
GLLOAD_IN_TABLES GlProc_glGetLightfv gl_slot_glGetLightfv;
GLLOAD_IN_TABLES GlProc_glGetLightiv gl_slot_glGetLightiv;
GLLOAD_IN_TABLES GlProc_glGetMapdv gl_slot_glGetMapdv;
GLLOAD_IN_TABLES GlProc_glGetMapfv gl_slot_glGetMapfv;
GLLOAD_IN_TABLES GlProc_glGetMapiv gl_slot_glGetMapiv;
GLLOAD_IN_TABLES GlProc_glGetMaterialfv gl_slot_glGetMaterialfv;
GLLOAD_IN_TABLES GlProc_glGetMaterialiv gl_slot_glGetMaterialiv;
GLLOAD_IN_TABLES GlProc_glGetMultisamplefv gl_slot_glGetMultisamplefv;
GLLOAD_IN_TABLES GlProc_glGetObjectLabel gl_slot_glGetObjectLabel;
GLLOAD_IN_TABLES GlProc_glGetObjectPtrLabel gl_slot_glGetObjectPtrLabel;
GLLOAD_IN_TABLES GlProc_glGetPixelMapfv gl_slot_glGetPixelMapfv;
GLLOAD_IN_TABLES GlProc_glGetPixelMapuiv gl_slot_glGetPixelMapuiv;
GLLOAD_IN_TABLES GlProc_glGetPixelMapusv gl_slot_glGetPixelMapusv;
GLLOAD_IN_TABLES GlProc_glGetPointerv gl_slot_glGetPointerv;
GLLOAD_IN_TABLES GlProc_glGetPolygonStipple gl_slot_glGetPolygonStipple;
GLLOAD_IN_TABLES GlProc_glGetProgramInfoLog gl_slot_glGetProgramInfoLog;
GLLOAD_IN_TABLES GlProc_glGetProgramiv gl_slot_glGetProgramiv;
GLLOAD_IN_TABLES GlProc_glGetQueryObjecti64v gl_slot_glGetQueryObjecti64v;
GLLOAD_IN_TABLES GlProc_glGetQueryObjectiv gl_slot_glGetQueryObjectiv;
GLLOAD_IN_TABLES GlProc_glGetQueryObjectui64v gl_slot_glGetQueryObjectui64v;
GLLOAD_IN_TABLES GlProc_glGetQueryObjectuiv gl_slot_glGetQueryObjectuiv;
GLLOAD_IN_TABLES GlProc_glGetQueryiv gl_slot_glGetQueryiv;
GLLOAD_IN_TABLES GlProc_glGetRenderbufferParameteriv gl_slot_glGetRenderbufferParameteriv;
GLLOAD_IN_TABLES GlProc_glGetSamplerParameterIiv gl_slot_glGetSamplerParameterIiv;
GLLOAD_IN_TABLES GlProc_glGetSamplerParameterIuiv gl_slot_glGetSamplerParameterIuiv;
GLLOAD_IN_TABLES GlProc_glGetSamplerParameterfv gl_slot_glGetSamplerParameterfv;
GLLOAD_IN_TABLES GlProc_glGetSamplerParameteriv gl_slot_glGetSamplerParameteriv;
GLLOAD_IN_TABLES GlProc_glGetShaderInfoLog gl_slot_glGetShaderInfoLog;
GLLOAD_IN_TABLES GlProc_glGetShaderSource gl_slot_glGetShaderSource;
GLLOAD_IN_TABLES GlProc_glGetShaderiv gl_slot_glGetShaderiv;
GLLOAD_IN_TABLES GlProc_glGetString gl_slot_glGetString;
GLLOAD_IN_TABLES GlProc_glGetStringi gl_slot_glGetStringi;
GLLOAD_IN_TABLES GlProc_glGetSynciv gl_slot_glGetSynciv;
GLLOAD_IN_TABLES GlProc_glGetTexEnvfv gl_slot_glGetTexEnvfv;
GLLOAD_IN_TABLES GlProc_glGetTexEnviv gl_slot_glGetTexEnviv;
GLLOAD_IN_TABLES GlProc_glGetTexGendv gl_slot_glGetTexGendv;
GLLOAD_IN_TABLES GlProc_glGetTexGenfv gl_slot_glGetTexGenfv;
GLLOAD_IN_TABLES GlProc_glGetTexGeniv gl_slot_glGetTexGeniv;
GLLOAD_IN_TABLES GlProc_glGetTexImage gl_slot_glGetTexImage;
GLLOAD_IN_TABLES GlProc_glGetTexLevelParameterfv gl_slot_glGetTexLevelParameterfv;
GLLOAD_IN_TABLES GlProc_glGetTexLevelParameteriv gl_slot_glGetTexLevelParameteriv;
GLLOAD_IN_TABLES GlProc_glGetTexParameterIiv gl_slot_glGetTexParameterIiv;
GLLOAD_IN_TABLES GlProc_glGetTexParameterIuiv gl_slot_glGetTexParameterIuiv;
GLLOAD_IN_TABLES GlProc_glGetTexParameterfv gl_slot_glGetTexParameterfv;
GLLOAD_IN_TABLES GlProc_glGetTexParameteriv gl_slot_glGetTexParameteriv;
GLLOAD_IN_TABLES GlProc_glGetTransformFeedbackVarying gl_slot_glGetTransformFeedbackVarying;
GLLOAD_IN_TABLES GlProc_glGetUniformBlockIndex gl_slot_glGetUniformBlockIndex;
GLLOAD_IN_TABLES GlProc_glGetUniformIndices gl_slot_glGetUniformIndices;
GLLOAD_IN_TABLES GlProc_glGetUniformLocation gl_slot_glGetUniformLocation;
GLLOAD_IN_TABLES GlProc_glGetUniformfv gl_slot_glGetUniformfv;
GLLOAD_IN_TABLES GlProc_glGetUniformiv gl_slot_glGetUniformiv;
GLLOAD_IN_TABLES GlProc_glGetUniformuiv gl_slot_glGetUniformuiv;
GLLOAD_IN_TABLES GlProc_glGetVertexAttribIiv gl_slot_glGetVertexAttribIiv;
GLLOAD_IN_TABLES GlProc_glGetVertexAttribIuiv gl_slot_glGetVertexAttribIuiv;
GLLOAD_IN_TABLES GlProc_glGetVertexAttribPointerv gl_slot_glGetVertexAttribPointerv;
GLLOAD_IN_TABLES GlProc_glGetVertexAttribdv gl_slot_glGetVertexAttribdv;
GLLOAD_IN_TABLES GlProc_glGetVertexAttribfv gl_slot_glGetVertexAttribfv;
GLLOAD_IN_TABLES GlProc_glGetVertexAttribiv gl_slot_glGetVertexAttribiv;
GLLOAD_IN_TABLES GlProc_glGetnColorTableARB gl_slot_glGetnColorTableARB;
GLLOAD_IN_TABLES GlProc_glGetnCompressedTexImageARB gl_slot_glGetnCompressedTexImageARB;
GLLOAD_IN_TABLES GlProc_glGetnConvolutionFilterARB gl_slot_glGetnConvolutionFilterARB;
GLLOAD_IN_TABLES GlProc_glGetnHistogramARB gl_slot_glGetnHistogramARB;
GLLOAD_IN_TABLES GlProc_glGetnMapdvARB gl_slot_glGetnMapdvARB;
GLLOAD_IN_TABLES GlProc_glGetnMapfvARB gl_slot_glGetnMapfvARB;
GLLOAD_IN_TABLES GlProc_glGetnMapivARB gl_slot_glGetnMapivARB;
GLLOAD_IN_TABLES GlProc_glGetnMinmaxARB gl_slot_glGetnMinmaxARB;
GLLOAD_IN_TABLES GlProc_glGetnPixelMapfvARB gl_slot_glGetnPixelMapfvARB;
GLLOAD_IN_TABLES GlProc_glGetnPixelMapuivARB gl_slot_glGetnPixelMapuivARB;
GLLOAD_IN_TABLES GlProc_glGetnPixelMapusvARB gl_slot_glGetnPixelMapusvARB;
GLLOAD_IN_TABLES GlProc_glGetnPolygonStippleARB gl_slot_glGetnPolygonStippleARB;
GLLOAD_IN_TABLES GlProc_glGetnSeparableFilterARB gl_slot_glGetnSeparableFilterARB;
GLLOAD_IN_TABLES GlProc_glGetnTexImageARB gl_slot_glGetnTexImageARB;
GLLOAD_IN_TABLES GlProc_glGetnUniformdvARB gl_slot_glGetnUniformdvARB;
GLLOAD_IN_TABLES GlProc_glGetnUniformfvARB gl_slot_glGetnUniformfvARB;
GLLOAD_IN_TABLES GlProc_glGetnUniformivARB gl_slot_glGetnUniformivARB;
GLLOAD_IN_TABLES GlProc_glGetnUniformuivARB gl_slot_glGetnUniformuivARB;
GLLOAD_IN_TABLES GlProc_glHint gl_slot_glHint;
GLLOAD_IN_TABLES GlProc_glIndexMask gl_slot_glIndexMask;
GLLOAD_IN_TABLES GlProc_glIndexPointer gl_slot_glIndexPointer;
GLLOAD_IN_TABLES GlProc_glIndexd gl_slot_glIndexd;
GLLOAD_IN_TABLES GlProc_glIndexdv gl_slot_glIndexdv;
GLLOAD_IN_TABLES GlProc_glIndexf gl_slot_glIndexf;
GLLOAD_IN_TABLES GlProc_glIndexfv gl_slot_glIndexfv;
GLLOAD_IN_TABLES GlProc_glIndexi gl_slot_glIndexi;
GLLOAD_IN_TABLES GlProc_glIndexiv gl_slot_glIndexiv;
GLLOAD_IN_TABLES GlProc_glIndexs gl_slot_glIndexs;
GLLOAD_IN_TABLES GlProc_glIndexsv gl_slot_glIndexsv;
GLLOAD_IN_TABLES GlProc_glIndexub gl_slot_glIndexub;
GLLOAD_IN_TABLES GlProc_glIndexubv gl_slot_glIndexubv;
GLLOAD_IN_TABLES GlProc_glInitNames gl_slot_glInitNames;
GLLOAD_IN_TABLES GlProc_glInterleavedArrays gl_slot_glInterleavedArrays;
GLLOAD_IN_TABLES GlProc_glIsBuffer gl_slot_glIsBuffer;
GLLOAD_IN_TABLES GlProc_glIsEnabled gl_slot_glIsEnabled;
GLLOAD_IN_TABLES GlProc_glIsEnabledi gl_slot_glIsEnabledi;
GLLOAD_IN_TABLES GlProc_glIsFramebuffer gl_slot_glIsFramebuffer;
GLLOAD_IN_TABLES GlProc_glIsList gl_slot_glIsList;
GLLOAD_IN_TABLES GlProc_glIsProgram gl_slot_glIsProgram;
GLLOAD_IN_TABLES GlProc_glIsQuery gl_slot_glIsQuery;
GLLOAD_IN_TABLES GlProc_glIsRenderbuffer gl_slot_glIsRenderbuffer;
GLLOAD_IN_TABLES GlProc_glIsSampler gl_slot_glIsSampler;
GLLOAD_IN_TABLES GlProc_glIsShader gl_slot_glIsShader;
GLLOAD_IN_TABLES GlProc_glIsSync gl_slot_glIsSync;
GLLOAD_IN_TABLES GlProc_glIsTexture gl_slot_glIsTexture;
GLLOAD_IN_TABLES GlProc_glIsVertexArray gl_slot_glIsVertexArray;
GLLOAD_IN_TABLES GlProc_glLightModelf gl_slot_glLightModelf;
GLLOAD_IN_TABLES GlProc_glLightModelfv gl_slot_glLightModelfv;
GLLOAD_IN_TABLES GlProc_glLightModeli gl_slot_glLightModeli;
GLLOAD_IN_TABLES GlProc_glLightModeliv gl_slot_glLightModeliv;
GLLOAD_IN_TABLES GlProc_glLightf gl_slot_glLightf;
GLLOAD_IN_TABLES GlProc_glLightfv gl_slot_glLightfv;
GLLOAD_IN_TABLES GlProc_glLighti gl_slot_glLighti;
GLLOAD_IN_TABLES GlProc_glLightiv gl_slot_glLightiv;
GLLOAD_IN_TABLES GlProc_glLineStipple gl_slot_glLineStipple;
GLLOAD_IN_TABLES GlProc_glLineWidth gl_slot_glLineWidth;
GLLOAD_IN_TABLES GlProc_glLinkProgram gl_slot_glLinkProgram;
GLLOAD_IN_TABLES GlProc_glListBase gl_slot_glListBase;
GLLOAD_IN_TABLES GlProc_glLoadIdentity gl_slot_glLoadIdentity;
GLLOAD_IN_TABLES GlProc_glLoadMatrixd gl_slot_glLoadMatrixd;
GLLOAD_IN_TABLES GlProc_glLoadMatrixf gl_slot_glLoadMatrixf;
GLLOAD_IN_TABLES GlProc_glLoadName gl_slot_glLoadName;
GLLOAD_IN_TABLES GlProc_glLoadTransposeMatrixd gl_slot_glLoadTransposeMatrixd;
GLLOAD_IN_TABLES GlProc_glLoadTransposeMatrixf gl_slot_glLoadTransposeMatrixf;
GLLOAD_IN_TABLES GlProc_glLogicOp gl_slot_glLogicOp;
GLLOAD_IN_TABLES GlProc_glMap1d gl_slot_glMap1d;
GLLOAD_IN_TABLES GlProc_glMap1f gl_slot_glMap1f;
GLLOAD_IN_TABLES GlProc_glMap2d gl_slot_glMap2d;
GLLOAD_IN_TABLES GlProc_glMap2f gl_slot_glMap2f;
GLLOAD_IN_TABLES GlProc_glMapBuffer gl_slot_glMapBuffer;
GLLOAD_IN_TABLES GlProc_glMapBufferRange gl_slot_glMapBufferRange;
GLLOAD_IN_TABLES GlProc_glMapGrid1d gl_slot_glMapGrid1d;
GLLOAD_IN_TABLES GlProc_glMapGrid1f gl_slot_glMapGrid1f;
GLLOAD_IN_TABLES GlProc_glMapGrid2d gl_slot_glMapGrid2d;
GLLOAD_IN_TABLES GlProc_glMapGrid2f gl_slot_glMapGrid2f;
GLLOAD_IN_TABLES GlProc_glMaterialf gl_slot_glMaterialf;
GLLOAD_IN_TABLES GlProc_glMaterialfv gl_slot_glMaterialfv;
GLLOAD_IN_TABLES GlProc_glMateriali gl_slot_glMateriali;
GLLOAD_IN_TABLES GlProc_glMaterialiv gl_slot_glMaterialiv;
GLLOAD_IN_TABLES GlProc_glMatrixMode gl_slot_glMatrixMode;
GLLOAD_IN_TABLES GlProc_glMultMatrixd gl_slot_glMultMatrixd;
GLLOAD_IN_TABLES GlProc_glMultMatrixf gl_slot_glMultMatrixf;
GLLOAD_IN_TABLES GlProc_glMultTransposeMatrixd gl_slot_glMultTransposeMatrixd;
GLLOAD_IN_TABLES GlProc_glMultTransposeMatrixf gl_slot_glMultTransposeMatrixf;
GLLOAD_IN_TABLES GlProc_glMultiDrawArrays gl_slot_glMultiDrawArrays;
GLLOAD_IN_TABLES GlProc_glMultiDrawElements gl_slot_glMultiDrawElements;
GLLOAD_IN_TABLES GlProc_glMultiDrawElementsBaseVertex gl_slot_glMultiDrawElementsBaseVertex;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord1d gl_slot_glMultiTexCoord1d;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord1dv gl_slot_glMultiTexCoord1dv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord1f gl_slot_glMultiTexCoord1f;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord1fv gl_slot_glMultiTexCoord1fv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord1i gl_slot_glMultiTexCoord1i;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord1iv gl_slot_glMultiTexCoord1iv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord1s gl_slot_glMultiTexCoord1s;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord1sv gl_slot_glMultiTexCoord1sv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord2d gl_slot_glMultiTexCoord2d;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord2dv gl_slot_glMultiTexCoord2dv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord2f gl_slot_glMultiTexCoord2f;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord2fv gl_slot_glMultiTexCoord2fv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord2i gl_slot_glMultiTexCoord2i;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord2iv gl_slot_glMultiTexCoord2iv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord2s gl_slot_glMultiTexCoord2s;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord2sv gl_slot_glMultiTexCoord2sv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord3d gl_slot_glMultiTexCoord3d;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord3dv gl_slot_glMultiTexCoord3dv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord3f gl_slot_glMultiTexCoord3f;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord3fv gl_slot_glMultiTexCoord3fv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord3i gl_slot_glMultiTexCoord3i;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord3iv gl_slot_glMultiTexCoord3iv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord3s gl_slot_glMultiTexCoord3s;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord3sv gl_slot_glMultiTexCoord3sv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord4d gl_slot_glMultiTexCoord4d;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord4dv gl_slot_glMultiTexCoord4dv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord4f gl_slot_glMultiTexCoord4f;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord4fv gl_slot_glMultiTexCoord4fv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord4i gl_slot_glMultiTexCoord4i;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord4iv gl_slot_glMultiTexCoord4iv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord4s gl_slot_glMultiTexCoord4s;
GLLOAD_IN_TABLES GlProc_glMultiTexCoord4sv gl_slot_glMultiTexCoord4sv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoordP1ui gl_slot_glMultiTexCoordP1ui;
GLLOAD_IN_TABLES GlProc_glMultiTexCoordP1uiv gl_slot_glMultiTexCoordP1uiv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoordP2ui gl_slot_glMultiTexCoordP2ui;
GLLOAD_IN_TABLES GlProc_glMultiTexCoordP2uiv gl_slot_glMultiTexCoordP2uiv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoordP3ui gl_slot_glMultiTexCoordP3ui;
GLLOAD_IN_TABLES GlProc_glMultiTexCoordP3uiv gl_slot_glMultiTexCoordP3uiv;
GLLOAD_IN_TABLES GlProc_glMultiTexCoordP4ui gl_slot_glMultiTexCoordP4ui;
GLLOAD_IN_TABLES GlProc_glMultiTexCoordP4uiv gl_slot_glMultiTexCoordP4uiv;
GLLOAD_IN_TABLES GlProc_glNewList gl_slot_glNewList;
GLLOAD_IN_TABLES GlProc_glNormal3b gl_slot_glNormal3b;
GLLOAD_IN_TABLES GlProc_glNormal3bv gl_slot_glNormal3bv;
GLLOAD_IN_TABLES GlProc_glNormal3d gl_slot_glNormal3d;
GLLOAD_IN_TABLES GlProc_glNormal3dv gl_slot_glNormal3dv;
GLLOAD_IN_TABLES GlProc_glNormal3f gl_slot_glNormal3f;
GLLOAD_IN_TABLES GlProc_glNormal3fv gl_slot_glNormal3fv;
GLLOAD_IN_TABLES GlProc_glNormal3i gl_slot_glNormal3i;
GLLOAD_IN_TABLES GlProc_glNormal3iv gl_slot_glNormal3iv;
GLLOAD_IN_TABLES GlProc_glNormal3s gl_slot_glNormal3s;
GLLOAD_IN_TABLES GlProc_glNormal3sv gl_slot_glNormal3sv;
GLLOAD_IN_TABLES GlProc_glNormalP3ui gl_slot_glNormalP3ui;
GLLOAD_IN_TABLES GlProc_glNormalP3uiv gl_slot_glNormalP3uiv;
GLLOAD_IN_TABLES GlProc_glNormalPointer gl_slot_glNormalPointer;
GLLOAD_IN_TABLES GlProc_glObjectLabel gl_slot_glObjectLabel;
GLLOAD_IN_TABLES GlProc_glObjectPtrLabel gl_slot_glObjectPtrLabel;
GLLOAD_IN_TABLES GlProc_glOrtho gl_slot_glOrtho;
GLLOAD_IN_TABLES GlProc_glPassThrough gl_slot_glPassThrough;
GLLOAD_IN_TABLES GlProc_glPixelMapfv gl_slot_glPixelMapfv;
GLLOAD_IN_TABLES GlProc_glPixelMapuiv gl_slot_glPixelMapuiv;
GLLOAD_IN_TABLES GlProc_glPixelMapusv gl_slot_glPixelMapusv;
GLLOAD_IN_TABLES GlProc_glPixelStoref gl_slot_glPixelStoref;
GLLOAD_IN_TABLES GlProc_glPixelStorei gl_slot_glPixelStorei;
GLLOAD_IN_TABLES GlProc_glPixelTransferf gl_slot_glPixelTransferf;
GLLOAD_IN_TABLES GlProc_glPixelTransferi gl_slot_glPixelTransferi;
GLLOAD_IN_TABLES GlProc_glPixelZoom gl_slot_glPixelZoom;
GLLOAD_IN_TABLES GlProc_glPointParameterf gl_slot_glPointParameterf;
GLLOAD_IN_TABLES GlProc_glPointParameterfv gl_slot_glPointParameterfv;
GLLOAD_IN_TABLES GlProc_glPointParameteri gl_slot_glPointParameteri;
GLLOAD_IN_TABLES GlProc_glPointParameteriv gl_slot_glPointParameteriv;
GLLOAD_IN_TABLES GlProc_glPointSize gl_slot_glPointSize;
GLLOAD_IN_TABLES GlProc_glPolygonMode gl_slot_glPolygonMode;
GLLOAD_IN_TABLES GlProc_glPolygonOffset gl_slot_glPolygonOffset;
GLLOAD_IN_TABLES GlProc_glPolygonStipple gl_slot_glPolygonStipple;
GLLOAD_IN_TABLES GlProc_glPopAttrib gl_slot_glPopAttrib;
GLLOAD_IN_TABLES GlProc_glPopClientAttrib gl_slot_glPopClientAttrib;
GLLOAD_IN_TABLES GlProc_glPopDebugGroup gl_slot_glPopDebugGroup;
GLLOAD_IN_TABLES GlProc_glPopMatrix gl_slot_glPopMatrix;
GLLOAD_IN_TABLES GlProc_glPopName gl_slot_glPopName;
GLLOAD_IN_TABLES GlProc_glPrimitiveRestartIndex gl_slot_glPrimitiveRestartIndex;
GLLOAD_IN_TABLES GlProc_glPrioritizeTextures gl_slot_glPrioritizeTextures;
GLLOAD_IN_TABLES GlProc_glProvokingVertex gl_slot_glProvokingVertex;
GLLOAD_IN_TABLES GlProc_glPushAttrib gl_slot_glPushAttrib;
GLLOAD_IN_TABLES GlProc_glPushClientAttrib gl_slot_glPushClientAttrib;
GLLOAD_IN_TABLES GlProc_glPushDebugGroup gl_slot_glPushDebugGroup;
GLLOAD_IN_TABLES GlProc_glPushMatrix gl_slot_glPushMatrix;
GLLOAD_IN_TABLES GlProc_glPushName gl_slot_glPushName;
GLLOAD_IN_TABLES GlProc_glQueryCounter gl_slot_glQueryCounter;
GLLOAD_IN_TABLES GlProc_glRasterPos2d gl_slot_glRasterPos2d;
GLLOAD_IN_TABLES GlProc_glRasterPos2dv gl_slot_glRasterPos2dv;
GLLOAD_IN_TABLES GlProc_glRasterPos2f gl_slot_glRasterPos2f;
GLLOAD_IN_TABLES GlProc_glRasterPos2fv gl_slot_glRasterPos2fv;
GLLOAD_IN_TABLES GlProc_glRasterPos2i gl_slot_glRasterPos2i;
GLLOAD_IN_TABLES GlProc_glRasterPos2iv gl_slot_glRasterPos2iv;
GLLOAD_IN_TABLES GlProc_glRasterPos2s gl_slot_glRasterPos2s;
GLLOAD_IN_TABLES GlProc_glRasterPos2sv gl_slot_glRasterPos2sv;
GLLOAD_IN_TABLES GlProc_glRasterPos3d gl_slot_glRasterPos3d;
GLLOAD_IN_TABLES GlProc_glRasterPos3dv gl_slot_glRasterPos3dv;
GLLOAD_IN_TABLES GlProc_glRasterPos3f gl_slot_glRasterPos3f;
GLLOAD_IN_TABLES GlProc_glRasterPos3fv gl_slot_glRasterPos3fv;
GLLOAD_IN_TABLES GlProc_glRasterPos3i gl_slot_glRasterPos3i;
GLLOAD_IN_TABLES GlProc_glRasterPos3iv gl_slot_glRasterPos3iv;
GLLOAD_IN_TABLES GlProc_glRasterPos3s gl_slot_glRasterPos3s;
GLLOAD_IN_TABLES GlProc_glRasterPos3sv gl_slot_glRasterPos3sv;
GLLOAD_IN_TABLES GlProc_glRasterPos4d gl_slot_glRasterPos4d;
GLLOAD_IN_TABLES GlProc_glRasterPos4dv gl_slot_glRasterPos4dv;
GLLOAD_IN_TABLES GlProc_glRasterPos4f gl_slot_glRasterPos4f;
GLLOAD_IN_TABLES GlProc_glRasterPos4fv gl_slot_glRasterPos4fv;
GLLOAD_IN_TABLES GlProc_glRasterPos4i gl_slot_glRasterPos4i;
GLLOAD_IN_TABLES GlProc_glRasterPos4iv gl_slot_glRasterPos4iv;
GLLOAD_IN_TABLES GlProc_glRasterPos4s gl_slot_glRasterPos4s;
GLLOAD_IN_TABLES GlProc_glRasterPos4sv gl_slot_glRasterPos4sv;
GLLOAD_IN_TABLES GlProc_glReadBuffer gl_slot_glReadBuffer;
GLLOAD_IN_TABLES GlProc_glReadPixels gl_slot_glReadPixels;
GLLOAD_IN_TABLES GlProc_glReadnPixels gl_slot_glReadnPixels;
GLLOAD_IN_TABLES GlProc_glReadnPixelsARB gl_slot_glReadnPixelsARB;
GLLOAD_IN_TABLES GlProc_glRectd gl_slot_glRectd;
GLLOAD_IN_TABLES GlProc_glRectdv gl_slot_glRectdv;
GLLOAD_IN_TABLES GlProc_glRectf gl_slot_glRectf;
GLLOAD_IN_TABLES GlProc_glRectfv gl_slot_glRectfv;
GLLOAD_IN_TABLES GlProc_glRecti gl_slot_glRecti;
GLLOAD_IN_TABLES GlProc_glRectiv gl_slot_glRectiv;
GLLOAD_IN_TABLES GlProc_glRects gl_slot_glRects;
GLLOAD_IN_TABLES GlProc_glRectsv gl_slot_glRectsv;
GLLOAD_IN_TABLES GlProc_glRenderMode gl_slot_glRenderMode;
GLLOAD_IN_TABLES GlProc_glRenderbufferStorage gl_slot_glRenderbufferStorage;
GLLOAD_IN_TABLES GlProc_glRenderbufferStorageMultisample gl_slot_glRenderbufferStorageMultisample;
GLLOAD_IN_TABLES GlProc_glRotated gl_slot_glRotated;
GLLOAD_IN_TABLES GlProc_glRotatef gl_slot_glRotatef;
GLLOAD_IN_TABLES GlProc_glSampleCoverage gl_slot_glSampleCoverage;
GLLOAD_IN_TABLES GlProc_glSampleCoverageARB gl_slot_glSampleCoverageARB;
GLLOAD_IN_TABLES GlProc_glSampleMaski gl_slot_glSampleMaski;
GLLOAD_IN_TABLES GlProc_glSamplerParameterIiv gl_slot_glSamplerParameterIiv;
GLLOAD_IN_TABLES GlProc_glSamplerParameterIuiv gl_slot_glSamplerParameterIuiv;
GLLOAD_IN_TABLES GlProc_glSamplerParameterf gl_slot_glSamplerParameterf;
GLLOAD_IN_TABLES GlProc_glSamplerParameterfv gl_slot_glSamplerParameterfv;
GLLOAD_IN_TABLES GlProc_glSamplerParameteri gl_slot_glSamplerParameteri;
GLLOAD_IN_TABLES GlProc_glSamplerParameteriv gl_slot_glSamplerParameteriv;
GLLOAD_IN_TABLES GlProc_glScaled gl_slot_glScaled;
GLLOAD_IN_TABLES GlProc_glScalef gl_slot_glScalef;
GLLOAD_IN_TABLES GlProc_glScissor gl_slot_glScissor;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3b gl_slot_glSecondaryColor3b;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3bv gl_slot_glSecondaryColor3bv;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3d gl_slot_glSecondaryColor3d;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3dv gl_slot_glSecondaryColor3dv;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3f gl_slot_glSecondaryColor3f;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3fv gl_slot_glSecondaryColor3fv;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3i gl_slot_glSecondaryColor3i;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3iv gl_slot_glSecondaryColor3iv;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3s gl_slot_glSecondaryColor3s;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3sv gl_slot_glSecondaryColor3sv;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3ub gl_slot_glSecondaryColor3ub;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3ubv gl_slot_glSecondaryColor3ubv;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3ui gl_slot_glSecondaryColor3ui;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3uiv gl_slot_glSecondaryColor3uiv;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3us gl_slot_glSecondaryColor3us;
GLLOAD_IN_TABLES GlProc_glSecondaryColor3usv gl_slot_glSecondaryColor3usv;
GLLOAD_IN_TABLES GlProc_glSecondaryColorP3ui gl_slot_glSecondaryColorP3ui;
GLLOAD_IN_TABLES GlProc_glSecondaryColorP3uiv gl_slot_glSecondaryColorP3uiv;
GLLOAD_IN_TABLES GlProc_glSecondaryColorPointer gl_slot_glSecondaryColorPointer;
GLLOAD_IN_TABLES GlProc_glSelectBuffer gl_slot_glSelectBuffer;
GLLOAD_IN_TABLES GlProc_glShadeModel gl_slot_glShadeModel;
GLLOAD_IN_TABLES GlProc_glShaderSource gl_slot_glShaderSource;
GLLOAD_IN_TABLES GlProc_glStencilFunc gl_slot_glStencilFunc;
GLLOAD_IN_TABLES GlProc_glStencilFuncSeparate gl_slot_glStencilFuncSeparate;
GLLOAD_IN_TABLES GlProc_glStencilMask gl_slot_glStencilMask;
GLLOAD_IN_TABLES GlProc_glStencilMaskSeparate gl_slot_glStencilMaskSeparate;
GLLOAD_IN_TABLES GlProc_glStencilOp gl_slot_glStencilOp;
GLLOAD_IN_TABLES GlProc_glStencilOpSeparate gl_slot_glStencilOpSeparate;
GLLOAD_IN_TABLES GlProc_glTexBuffer gl_slot_glTexBuffer;
GLLOAD_IN_TABLES GlProc_glTexCoord1d gl_slot_glTexCoord1d;
GLLOAD_IN_TABLES GlProc_glTexCoord1dv gl_slot_glTexCoord1dv;
GLLOAD_IN_TABLES GlProc_glTexCoord1f gl_slot_glTexCoord1f;
GLLOAD_IN_TABLES GlProc_glTexCoord1fv gl_slot_glTexCoord1fv;
GLLOAD_IN_TABLES GlProc_glTexCoord1i gl_slot_glTexCoord1i;
GLLOAD_IN_TABLES GlProc_glTexCoord1iv gl_slot_glTexCoord1iv;
GLLOAD_IN_TABLES GlProc_glTexCoord1s gl_slot_glTexCoord1s;
GLLOAD_IN_TABLES GlProc_glTexCoord1sv gl_slot_glTexCoord1sv;
GLLOAD_IN_TABLES GlProc_glTexCoord2d gl_slot_glTexCoord2d;
GLLOAD_IN_TABLES GlProc_glTexCoord2dv gl_slot_glTexCoord2dv;
GLLOAD_IN_TABLES GlProc_glTexCoord2f gl_slot_glTexCoord2f;
GLLOAD_IN_TABLES GlProc_glTexCoord2fv gl_slot_glTexCoord2fv;
GLLOAD_IN_TABLES GlProc_glTexCoord2i gl_slot_glTexCoord2i;
GLLOAD_IN_TABLES GlProc_glTexCoord2iv gl_slot_glTexCoord2iv;
GLLOAD_IN_TABLES GlProc_glTexCoord2s gl_slot_glTexCoord2s;
GLLOAD_IN_TABLES GlProc_glTexCoord2sv gl_slot_glTexCoord2sv;
GLLOAD_IN_TABLES GlProc_glTexCoord3d gl_slot_glTexCoord3d;
GLLOAD_IN_TABLES GlProc_glTexCoord3dv gl_slot_glTexCoord3dv;
GLLOAD_IN_TABLES GlProc_glTexCoord3f gl_slot_glTexCoord3f;
GLLOAD_IN_TABLES GlProc_glTexCoord3fv gl_slot_glTexCoord3fv;
GLLOAD_IN_TABLES GlProc_glTexCoord3i gl_slot_glTexCoord3i;
GLLOAD_IN_TABLES GlProc_glTexCoord3iv gl_slot_glTexCoord3iv;
GLLOAD_IN_TABLES GlProc_glTexCoord3s gl_slot_glTexCoord3s;
GLLOAD_IN_TABLES GlProc_glTexCoord3sv gl_slot_glTexCoord3sv;
GLLOAD_IN_TABLES GlProc_glTexCoord4d gl_slot_glTexCoord4d;
GLLOAD_IN_TABLES GlProc_glTexCoord4dv gl_slot_glTexCoord4dv;
GLLOAD_IN_TABLES GlProc_glTexCoord4f gl_slot_glTexCoord4f;
GLLOAD_IN_TABLES GlProc_glTexCoord4fv gl_slot_glTexCoord4fv;
GLLOAD_IN_TABLES GlProc_glTexCoord4i gl_slot_glTexCoord4i;
GLLOAD_IN_TABLES GlProc_glTexCoord4iv gl_slot_glTexCoord4iv;
GLLOAD_IN_TABLES GlProc_glTexCoord4s gl_slot_glTexCoord4s;
GLLOAD_IN_TABLES GlProc_glTexCoord4sv gl_slot_glTexCoord4sv;
GLLOAD_IN_TABLES GlProc_glTexCoordP1ui gl_slot_glTexCoordP1ui;
GLLOAD_IN_TABLES GlProc_glTexCoordP1uiv gl_slot_glTexCoordP1uiv;
GLLOAD_IN_TABLES GlProc_glTexCoordP2ui gl_slot_glTexCoordP2ui;
GLLOAD_IN_TABLES GlProc_glTexCoordP2uiv gl_slot_glTexCoordP2uiv;
GLLOAD_IN_TABLES GlProc_glTexCoordP3ui gl_slot_glTexCoordP3ui;
GLLOAD_IN_TABLES GlProc_glTexCoordP3uiv gl_slot_glTexCoordP3uiv;
GLLOAD_IN_TABLES GlProc_glTexCoordP4ui gl_slot_glTexCoordP4ui;
GLLOAD_IN_TABLES GlProc_glTexCoordP4uiv gl_slot_glTexCoordP4uiv;
GLLOAD_IN_TABLES GlProc_glTexCoordPointer gl_slot_glTexCoordPointer;
GLLOAD_IN_TABLES GlProc_glTexEnvf gl_slot_glTexEnvf;
GLLOAD_IN_TABLES GlProc_glTexEnvfv gl_slot_glTexEnvfv;
GLLOAD_IN_TABLES GlProc_glTexEnvi gl_slot_glTexEnvi;
GLLOAD_IN_TABLES GlProc_glTexEnviv gl_slot_glTexEnviv;
GLLOAD_IN_TABLES GlProc_glTexGend gl_slot_glTexGend;
GLLOAD_IN_TABLES GlProc_glTexGendv gl_slot_glTexGendv;
GLLOAD_IN_TABLES GlProc_glTexGenf gl_slot_glTexGenf;
GLLOAD_IN_TABLES GlProc_glTexGenfv gl_slot_glTexGenfv;
GLLOAD_IN_TABLES GlProc_glTexGeni gl_slot_glTexGeni;
GLLOAD_IN_TABLES GlProc_glTexGeniv gl_slot_glTexGeniv;
GLLOAD_IN_TABLES GlProc_glTexImage1D gl_slot_glTexImage1D;
GLLOAD_IN_TABLES GlProc_glTexImage2D gl_slot_glTexImage2D;
GLLOAD_IN_TABLES GlProc_glTexImage2DMultisample gl_slot_glTexImage2DMultisample;
GLLOAD_IN_TABLES GlProc_glTexImage3D gl_slot_glTexImage3D;
GLLOAD_IN_TABLES GlProc_glTexImage3DMultisample gl_slot_glTexImage3DMultisample;
GLLOAD_IN_TABLES GlProc_glTexParameterIiv gl_slot_glTexParameterIiv;
GLLOAD_IN_TABLES GlProc_glTexParameterIuiv gl_slot_glTexParameterIuiv;
GLLOAD_IN_TABLES GlProc_glTexParameterf gl_slot_glTexParameterf;
GLLOAD_IN_TABLES GlProc_glTexParameterfv gl_slot_glTexParameterfv;
GLLOAD_IN_TABLES GlProc_glTexParameteri gl_slot_glTexParameteri;
GLLOAD_IN_TABLES GlProc_glTexParameteriv gl_slot_glTexParameteriv;
GLLOAD_IN_TABLES GlProc_glTexSubImage1D gl_slot_glTexSubImage1D;
GLLOAD_IN_TABLES GlProc_glTexSubImage2D gl_slot_glTexSubImage2D;
GLLOAD_IN_TABLES GlProc_glTexSubImage3D gl_slot_glTexSubImage3D;
GLLOAD_IN_TABLES GlProc_glTransformFeedbackVaryings gl_slot_glTransformFeedbackVaryings;
GLLOAD_IN_TABLES GlProc_glTranslated gl_slot_glTranslated;
GLLOAD_IN_TABLES GlProc_glTranslatef gl_slot_glTranslatef;
GLLOAD_IN_TABLES GlProc_glUniform1f gl_slot_glUniform1f;
GLLOAD_IN_TABLES GlProc_glUniform1fv gl_slot_glUniform1fv;
GLLOAD_IN_TABLES GlProc_glUniform1i gl_slot_glUniform1i;
GLLOAD_IN_TABLES GlProc_glUniform1iv gl_slot_glUniform1iv;
GLLOAD_IN_TABLES GlProc_glUniform1ui gl_slot_glUniform1ui;
GLLOAD_IN_TABLES GlProc_glUniform1uiv gl_slot_glUniform1uiv;
GLLOAD_IN_TABLES GlProc_glUniform2f gl_slot_glUniform2f;
GLLOAD_IN_TABLES GlProc_glUniform2fv gl_slot_glUniform2fv;
GLLOAD_IN_TABLES GlProc_glUniform2i gl_slot_glUniform2i;
GLLOAD_IN_TABLES GlProc_glUniform2iv gl_slot_glUniform2iv;
GLLOAD_IN_TABLES GlProc_glUniform2ui gl_slot_glUniform2ui;
GLLOAD_IN_TABLES GlProc_glUniform2uiv gl_slot_glUniform2uiv;
GLLOAD_IN_TABLES GlProc_glUniform3f gl_slot_glUniform3f;
GLLOAD_IN_TABLES GlProc_glUniform3fv gl_slot_glUniform3fv;
GLLOAD_IN_TABLES GlProc_glUniform3i gl_slot_glUniform3i;
GLLOAD_IN_TABLES GlProc_glUniform3iv gl_slot_glUniform3iv;
GLLOAD_IN_TABLES GlProc_glUniform3ui gl_slot_glUniform3ui;
GLLOAD_IN_TABLES GlProc_glUniform3uiv gl_slot_glUniform3uiv;
GLLOAD_IN_TABLES GlProc_glUniform4f gl_slot_glUniform4f;
GLLOAD_IN_TABLES GlProc_glUniform4fv gl_slot_glUniform4fv;
GLLOAD_IN_TABLES GlProc_glUniform4i gl_slot_glUniform4i;
GLLOAD_IN_TABLES GlProc_glUniform4iv gl_slot_glUniform4iv;
GLLOAD_IN_TABLES GlProc_glUniform4ui gl_slot_glUniform4ui;
GLLOAD_IN_TABLES GlProc_glUniform4uiv gl_slot_glUniform4uiv;
GLLOAD_IN_TABLES GlProc_glUniformBlockBinding gl_slot_glUniformBlockBinding;
GLLOAD_IN_TABLES GlProc_glUniformMatrix2fv gl_slot_glUniformMatrix2fv;
GLLOAD_IN_TABLES GlProc_glUniformMatrix2x3fv gl_slot_glUniformMatrix2x3fv;
GLLOAD_IN_TABLES GlProc_glUniformMatrix2x4fv gl_slot_glUniformMatrix2x4fv;
GLLOAD_IN_TABLES GlProc_glUniformMatrix3fv gl_slot_glUniformMatrix3fv;
GLLOAD_IN_TABLES GlProc_glUniformMatrix3x2fv gl_slot_glUniformMatrix3x2fv;
GLLOAD_IN_TABLES GlProc_glUniformMatrix3x4fv gl_slot_glUniformMatrix3x4fv;
GLLOAD_IN_TABLES GlProc_glUniformMatrix4fv gl_slot_glUniformMatrix4fv;
GLLOAD_IN_TABLES GlProc_glUniformMatrix4x2fv gl_slot_glUniformMatrix4x2fv;
GLLOAD_IN_TABLES GlProc_glUniformMatrix4x3fv gl_slot_glUniformMatrix4x3fv;
GLLOAD_IN_TABLES GlProc_glUnmapBuffer gl_slot_glUnmapBuffer;
GLLOAD_IN_TABLES GlProc_glUseProgram gl_slot_glUseProgram;
GLLOAD_IN_TABLES GlProc_glValidateProgram gl_slot_glValidateProgram;
GLLOAD_IN_TABLES GlProc_glVertex2d gl_slot_glVertex2d;
GLLOAD_IN_TABLES GlProc_glVertex2dv gl_slot_glVertex2dv;
GLLOAD_IN_TABLES GlProc_glVertex2f gl_slot_glVertex2f;
GLLOAD_IN_TABLES GlProc_glVertex2fv gl_slot_glVertex2fv;
GLLOAD_IN_TABLES GlProc_glVertex2i gl_slot_glVertex2i;
GLLOAD_IN_TABLES GlProc_glVertex2iv gl_slot_glVertex2iv;
GLLOAD_IN_TABLES GlProc_glVertex2s gl_slot_glVertex2s;
GLLOAD_IN_TABLES GlProc_glVertex2sv gl_slot_glVertex2sv;
GLLOAD_IN_TABLES GlProc_glVertex3d gl_slot_glVertex3d;
GLLOAD_IN_TABLES GlProc_glVertex3dv gl_slot_glVertex3dv;
GLLOAD_IN_TABLES GlProc_glVertex3f gl_slot_glVertex3f;
GLLOAD_IN_TABLES GlProc_glVertex3fv gl_slot_glVertex3fv;
GLLOAD_IN_TABLES GlProc_glVertex3i gl_slot_glVertex3i;
GLLOAD_IN_TABLES GlProc_glVertex3iv gl_slot_glVertex3iv;
GLLOAD_IN_TABLES GlProc_glVertex3s gl_slot_glVertex3s;
GLLOAD_IN_TABLES GlProc_glVertex3sv gl_slot_glVertex3sv;
GLLOAD_IN_TABLES GlProc_glVertex4d gl_slot_glVertex4d;
GLLOAD_IN_TABLES GlProc_glVertex4dv gl_slot_glVertex4dv;
GLLOAD_IN_TABLES GlProc_glVertex4f gl_slot_glVertex4f;
GLLOAD_IN_TABLES GlProc_glVertex4fv gl_slot_glVertex4fv;
GLLOAD_IN_TABLES GlProc_glVertex4i gl_slot_glVertex4i;
GLLOAD_IN_TABLES GlProc_glVertex4iv gl_slot_glVertex4iv;
GLLOAD_IN_TABLES GlProc_glVertex4s gl_slot_glVertex4s;
GLLOAD_IN_TABLES GlProc_glVertex4sv gl_slot_glVertex4sv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib1d gl_slot_glVertexAttrib1d;
GLLOAD_IN_TABLES GlProc_glVertexAttrib1dv gl_slot_glVertexAttrib1dv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib1f gl_slot_glVertexAttrib1f;
GLLOAD_IN_TABLES GlProc_glVertexAttrib1fv gl_slot_glVertexAttrib1fv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib1s gl_slot_glVertexAttrib1s;
GLLOAD_IN_TABLES GlProc_glVertexAttrib1sv gl_slot_glVertexAttrib1sv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib2d gl_slot_glVertexAttrib2d;
GLLOAD_IN_TABLES GlProc_glVertexAttrib2dv gl_slot_glVertexAttrib2dv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib2f gl_slot_glVertexAttrib2f;
GLLOAD_IN_TABLES GlProc_glVertexAttrib2fv gl_slot_glVertexAttrib2fv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib2s gl_slot_glVertexAttrib2s;
GLLOAD_IN_TABLES GlProc_glVertexAttrib2sv gl_slot_glVertexAttrib2sv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib3d gl_slot_glVertexAttrib3d;
GLLOAD_IN_TABLES GlProc_glVertexAttrib3dv gl_slot_glVertexAttrib3dv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib3f gl_slot_glVertexAttrib3f;
GLLOAD_IN_TABLES GlProc_glVertexAttrib3fv gl_slot_glVertexAttrib3fv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib3s gl_slot_glVertexAttrib3s;
GLLOAD_IN_TABLES GlProc_glVertexAttrib3sv gl_slot_glVertexAttrib3sv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4Nbv gl_slot_glVertexAttrib4Nbv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4Niv gl_slot_glVertexAttrib4Niv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4Nsv gl_slot_glVertexAttrib4Nsv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4Nub gl_slot_glVertexAttrib4Nub;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4Nubv gl_slot_glVertexAttrib4Nubv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4Nuiv gl_slot_glVertexAttrib4Nuiv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4Nusv gl_slot_glVertexAttrib4Nusv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4bv gl_slot_glVertexAttrib4bv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4d gl_slot_glVertexAttrib4d;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4dv gl_slot_glVertexAttrib4dv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4f gl_slot_glVertexAttrib4f;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4fv gl_slot_glVertexAttrib4fv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4iv gl_slot_glVertexAttrib4iv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4s gl_slot_glVertexAttrib4s;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4sv gl_slot_glVertexAttrib4sv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4ubv gl_slot_glVertexAttrib4ubv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4uiv gl_slot_glVertexAttrib4uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttrib4usv gl_slot_glVertexAttrib4usv;
GLLOAD_IN_TABLES GlProc_glVertexAttribDivisor gl_slot_glVertexAttribDivisor;
GLLOAD_IN_TABLES GlProc_glVertexAttribI1i gl_slot_glVertexAttribI1i;
GLLOAD_IN_TABLES GlProc_glVertexAttribI1iv gl_slot_glVertexAttribI1iv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI1ui gl_slot_glVertexAttribI1ui;
GLLOAD_IN_TABLES GlProc_glVertexAttribI1uiv gl_slot_glVertexAttribI1uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI2i gl_slot_glVertexAttribI2i;
GLLOAD_IN_TABLES GlProc_glVertexAttribI2iv gl_slot_glVertexAttribI2iv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI2ui gl_slot_glVertexAttribI2ui;
GLLOAD_IN_TABLES GlProc_glVertexAttribI2uiv gl_slot_glVertexAttribI2uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI3i gl_slot_glVertexAttribI3i;
GLLOAD_IN_TABLES GlProc_glVertexAttribI3iv gl_slot_glVertexAttribI3iv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI3ui gl_slot_glVertexAttribI3ui;
GLLOAD_IN_TABLES GlProc_glVertexAttribI3uiv gl_slot_glVertexAttribI3uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI4bv gl_slot_glVertexAttribI4bv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI4i gl_slot_glVertexAttribI4i;
GLLOAD_IN_TABLES GlProc_glVertexAttribI4iv gl_slot_glVertexAttribI4iv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI4sv gl_slot_glVertexAttribI4sv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI4ubv gl_slot_glVertexAttribI4ubv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI4ui gl_slot_glVertexAttribI4ui;
GLLOAD_IN_TABLES GlProc_glVertexAttribI4uiv gl_slot_glVertexAttribI4uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttribI4usv gl_slot_glVertexAttribI4usv;
GLLOAD_IN_TABLES GlProc_glVertexAttribIPointer gl_slot_glVertexAttribIPointer;
GLLOAD_IN_TABLES GlProc_glVertexAttribP1ui gl_slot_glVertexAttribP1ui;
GLLOAD_IN_TABLES GlProc_glVertexAttribP1uiv gl_slot_glVertexAttribP1uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttribP2ui gl_slot_glVertexAttribP2ui;
GLLOAD_IN_TABLES GlProc_glVertexAttribP2uiv gl_slot_glVertexAttribP2uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttribP3ui gl_slot_glVertexAttribP3ui;
GLLOAD_IN_TABLES GlProc_glVertexAttribP3uiv gl_slot_glVertexAttribP3uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttribP4ui gl_slot_glVertexAttribP4ui;
GLLOAD_IN_TABLES GlProc_glVertexAttribP4uiv gl_slot_glVertexAttribP4uiv;
GLLOAD_IN_TABLES GlProc_glVertexAttribPointer gl_slot_glVertexAttribPointer;
GLLOAD_IN_TABLES GlProc_glVertexP2ui gl_slot_glVertexP2ui;
GLLOAD_IN_TABLES GlProc_glVertexP2uiv gl_slot_glVertexP2uiv;
GLLOAD_IN_TABLES GlProc_glVertexP3ui gl_slot_glVertexP3ui;
GLLOAD_IN_TABLES GlProc_glVertexP3uiv gl_slot_glVertexP3uiv;
GLLOAD_IN_TABLES GlProc_glVertexP4ui gl_slot_glVertexP4ui;
GLLOAD_IN_TABLES GlProc_glVertexP4uiv gl_slot_glVertexP4uiv;
GLLOAD_IN_TABLES GlProc_glVertexPointer gl_slot_glVertexPointer;
GLLOAD_IN_TABLES GlProc_glViewport gl_slot_glViewport;
GLLOAD_IN_TABLES GlProc_glWaitSync gl_slot_glWaitSync;
GLLOAD_IN_TABLES GlProc_glWindowPos2d gl_slot_glWindowPos2d;
GLLOAD_IN_TABLES GlProc_glWindowPos2dv gl_slot_glWindowPos2dv;
GLLOAD_IN_TABLES GlProc_glWindowPos2f gl_slot_glWindowPos2f;
GLLOAD_IN_TABLES GlProc_glWindowPos2fv gl_slot_glWindowPos2fv;
GLLOAD_IN_TABLES GlProc_glWindowPos2i gl_slot_glWindowPos2i;
GLLOAD_IN_TABLES GlProc_glWindowPos2iv gl_slot_glWindowPos2iv;
GLLOAD_IN_TABLES GlProc_glWindowPos2s gl_slot_glWindowPos2s;
GLLOAD_IN_TABLES GlProc_glWindowPos2sv gl_slot_glWindowPos2sv;
GLLOAD_IN_TABLES GlProc_glWindowPos3d gl_slot_glWindowPos3d;
GLLOAD_IN_TABLES GlProc_glWindowPos3dv gl_slot_glWindowPos3dv;
GLLOAD_IN_TABLES GlProc_glWindowPos3f gl_slot_glWindowPos3f;
GLLOAD_IN_TABLES GlProc_glWindowPos3fv gl_slot_glWindowPos3fv;
GLLOAD_IN_TABLES GlProc_glWindowPos3i gl_slot_glWindowPos3i;
GLLOAD_IN_TABLES GlProc_glWindowPos3iv gl_slot_glWindowPos3iv;
GLLOAD_IN_TABLES GlProc_glWindowPos3s gl_slot_glWindowPos3s;
GLLOAD_IN_TABLES GlProc_glWindowPos3sv gl_slot_glWindowPos3sv;

void GLLOAD_CALL gl_load_group_1_0(GlUserProcQuery query, void *user) { glload::load_group(0, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_1_1(GlUserProcQuery query, void *user) { glload::load_group(1, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_1_2(GlUserProcQuery query, void *user) { glload::load_group(2, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_1_3(GlUserProcQuery query, void *user) { glload::load_group(3, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_1_4(GlUserProcQuery query, void *user) { glload::load_group(4, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_1_5(GlUserProcQuery query, void *user) { glload::load_group(5, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_2_0(GlUserProcQuery query, void *user) { glload::load_group(6, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_2_1(GlUserProcQuery query, void *user) { glload::load_group(7, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_3_0(GlUserProcQuery query, void *user) { glload::load_group(8, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_3_1(GlUserProcQuery query, void *user) { glload::load_group(9, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_3_2(GlUserProcQuery query, void *user) { glload::load_group(10, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_3_3(GlUserProcQuery query, void *user) { glload::load_group(11, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_ARB_multisample(GlUserProcQuery query, void *user) { glload::load_group(12, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_ARB_robustness(GlUserProcQuery query, void *user) { glload::load_group(13, query, user, nullptr); }
void GLLOAD_CALL gl_load_group_KHR_debug(GlUserProcQuery query, void *user) { glload::load_group(14, query, user, nullptr); }

} // extern "C"

namespace glload {
namespace {

#ifdef GLLOAD_RELATIVE_TABLES
// The address an entry leads to. It is made from the entry's address as a number, and hidden from
// the optimizer, which would otherwise take a pointer derived from the constant table to point
// into it, and a store through it for one it may drop.
void *at_offset(const int32_t *entry) {
    uintptr_t address = reinterpret_cast<uintptr_t>(entry) + static_cast<uintptr_t>(*entry);
    asm("" : "+r"(address));
    return reinterpret_cast<void *>(address);
}
void *query_slot(int q) {
    return at_offset(&glload_query_slot_offsets[q]);
}
void *flag_of(int g) {
    return at_offset(&glload_group_flag_offsets[g]);
}
#else
#define GLLOAD_ADDRESS(name) &name,
void *const query_slot_addresses[] = {GLLOAD_QUERY_SLOTS(GLLOAD_ADDRESS) nullptr};
void *const group_flag_addresses[] = {GLLOAD_GROUP_FLAGS(GLLOAD_ADDRESS) nullptr};
void *query_slot(int q) {
    return query_slot_addresses[q];
}
void *flag_of(int g) {
    return group_flag_addresses[g];
}
#endif

// Every group's names in load order, each as a byte of how many bytes it shares with the name
// before it in the group (the first one with "gl"), a byte of how many follow, and those. The
// zeros after them let a copy take whole blocks of copy_block bytes.
constexpr size_t copy_block = 32;
const char names[5838 + copy_block] =
    "\002\005Accum" // glAccum
    "\003\010lphaFunc" // glAlphaFunc
    "\002\005Begin" // glBegin
    "\003\005itmap" // glBitmap
    "\003\010lendFunc" // glBlendFunc
    "\002\010CallList" // glCallList
    "\012\001s" // glCallLists
    "\003\004lear" // glClear
    "\007\005Accum" // glClearAccum
    "\007\005Color" // glClearColor
    "\007\005Depth" // glClearDepth
    "\007\005Index" // glClearIndex
    "\007\007Stencil" // glClearStencil
    "\004\007ipPlane" // glClipPlane
    "\003\006olor3b" // glColor3b
    "\011\001v" // glColor3bv
    "\010\001d" // glColor3d
    "\011\001v" // glColor3dv
    "\010\001f" // glColor3f
    "\011\001v" // glColor3fv
    "\010\001i" // glColor3i
    "\011\001v" // glColor3iv
    "\010\001s" // glColor3s
    "\011\001v" // glColor3sv
    "\010\002ub" // glColor3ub
    "\012\001v" // glColor3ubv
    "\011\001i" // glColor3ui
    "\012\001v" // glColor3uiv
    "\011\001s" // glColor3us
    "\012\001v" // glColor3usv
    "\007\0024b" // glColor4b
    "\011\001v" // glColor4bv
    "\010\001d" // glColor4d
    "\011\001v" // glColor4dv
    "\010\001f" // glColor4f
    "\011\001v" // glColor4fv
    "\010\001i" // glColor4i
    "\011\001v" // glColor4iv
    "\010\001s" // glColor4s
    "\011\001v" // glColor4sv
    "\010\002ub" // glColor4ub
    "\012\001v" // glColor4ubv
    "\011\001i" // glColor4ui
    "\012\001v" // glColor4uiv
    "\011\001s" // glColor4us
    "\012\001v" // glColor4usv
    "\007\004Mask" // glColorMask
    "\011\006terial" // glColorMaterial
    "\004\010pyPixels" // glCopyPixels
    "\003\007ullFace" // glCullFace
    "\002\013DeleteLists" // glDeleteLists
    "\004\007pthFunc" // glDepthFunc
    "\007\004Mask" // glDepthMask
    "\007\005Range" // glDepthRange
    "\003\006isable" // glDisable
    "\003\011rawBuffer" // glDrawBuffer
    "\006\006Pixels" // glDrawPixels
    "\002\010EdgeFlag" // glEdgeFlag
    "\012\001v" // glEdgeFlagv
    "\003\005nable" // glEnable
    "\004\001d" // glEnd
    "\005\004List" // glEndList
    "\003\012valCoord1d" // glEvalCoord1d
    "\015\001v" // glEvalCoord1dv
    "\014\001f" // glEvalCoord1f
    "\015\001v" // glEvalCoord1fv
    "\013\0022d" // glEvalCoord2d
    "\015\001v" // glEvalCoord2dv
    "\014\001f" // glEvalCoord2f
    "\015\001v" // glEvalCoord2fv
    "\006\005Mesh1" // glEvalMesh1
    "\012\0012" // glEvalMesh2
    "\006\006Point1" // glEvalPoint1
    "\013\0012" // glEvalPoint2
    "\002\016FeedbackBuffer" // glFeedbackBuffer
    "\003\005inish" // glFinish
    "\003\004lush" // glFlush
    "\003\003ogf" // glFogf
    "\006\001v" // glFogfv
    "\005\001i" // glFogi
    "\006\001v" // glFogiv
    "\003\010rontFace" // glFrontFace
    "\004\005ustum" // glFrustum
    "\002\010GenLists" // glGenLists
    "\004\011tBooleanv" // glGetBooleanv
    "\005\011ClipPlane" // glGetClipPlane
    "\005\007Doublev" // glGetDoublev
    "\005\005Error" // glGetError
    "\005\006Floatv" // glGetFloatv
    "\005\010Integerv" // glGetIntegerv
    "\005\007Lightfv" // glGetLightfv
    "\012\002iv" // glGetLightiv
    "\005\005Mapdv" // glGetMapdv
    "\010\002fv" // glGetMapfv
    "\010\002iv" // glGetMapiv
    "\007\010terialfv" // glGetMaterialfv
    "\015\002iv" // glGetMaterialiv
    "\005\012PixelMapfv" // glGetPixelMapfv
    "\015\003uiv" // glGetPixelMapuiv
    "\016\002sv" // glGetPixelMapusv
    "\006\015olygonStipple" // glGetPolygonStipple
    "\005\006String" // glGetString
    "\005\010TexEnvfv" // glGetTexEnvfv
    "\013\002iv" // glGetTexEnviv
    "\010\005Gendv" // glGetTexGendv
    "\013\002fv" // glGetTexGenfv
    "\013\002iv" // glGetTexGeniv
    "\010\005Image" // glGetTexImage
    "\010\020LevelParameterfv" // glGetTexLevelParameterfv
    "\026\002iv" // glGetTexLevelParameteriv
    "\010\013Parameterfv" // glGetTexParameterfv
    "\021\002iv" // glGetTexParameteriv
    "\002\004Hint" // glHint
    "\002\011IndexMask" // glIndexMask
    "\007\001d" // glIndexd
    "\010\001v" // glIndexdv
    "\007\001f" // glIndexf
    "\010\001v" // glIndexfv
    "\007\001i" // glIndexi
    "\010\001v" // glIndexiv
    "\007\001s" // glIndexs
    "\010\001v" // glIndexsv
    "\004\007itNames" // glInitNames
    "\003\010sEnabled" // glIsEnabled
    "\004\004List" // glIsList
    "\002\013LightModelf" // glLightModelf
    "\015\001v" // glLightModelfv
    "\014\001i" // glLightModeli
    "\015\001v" // glLightModeliv
    "\007\001f" // glLightf
    "\010\001v" // glLightfv
    "\007\001i" // glLighti
    "\010\001v" // glLightiv
    "\004\011neStipple" // glLineStipple
    "\006\005Width" // glLineWidth
    "\004\006stBase" // glListBase
    "\003\013oadIdentity" // glLoadIdentity
    "\006\007Matrixd" // glLoadMatrixd
    "\014\001f" // glLoadMatrixf
    "\006\004Name" // glLoadName
    "\004\005gicOp" // glLogicOp
    "\002\005Map1d" // glMap1d
    "\006\001f" // glMap1f
    "\005\0022d" // glMap2d
    "\006\001f" // glMap2f
    "\005\006Grid1d" // glMapGrid1d
    "\012\001f" // glMapGrid1f
    "\011\0022d" // glMapGrid2d
    "\012\001f" // glMapGrid2f
    "\004\007terialf" // glMaterialf
    "\013\001v" // glMaterialfv
    "\012\001i" // glMateriali
    "\013\001v" // glMaterialiv
    "\005\007rixMode" // glMatrixMode
    "\003\012ultMatrixd" // glMultMatrixd
    "\014\001f" // glMultMatrixf
    "\002\007NewList" // glNewList
    "\003\007ormal3b" // glNormal3b
    "\012\001v" // glNormal3bv
    "\011\001d" // glNormal3d
    "\012\001v" // glNormal3dv
    "\011\001f" // glNormal3f
    "\012\001v" // glNormal3fv
    "\011\001i" // glNormal3i
    "\012\001v" // glNormal3iv
    "\011\001s" // glNormal3s
    "\012\001v" // glNormal3sv
    "\002\005Ortho" // glOrtho
    "\002\013PassThrough" // glPassThrough
    "\003\011ixelMapfv" // glPixelMapfv
    "\012\003uiv" // glPixelMapuiv
    "\013\002sv" // glPixelMapusv
    "\007\006Storef" // glPixelStoref
    "\014\001i" // glPixelStorei
    "\007\011Transferf" // glPixelTransferf
    "\017\001i" // glPixelTransferi
    "\007\004Zoom" // glPixelZoom
    "\003\010ointSize" // glPointSize
    "\004\011lygonMode" // glPolygonMode
    "\011\007Stipple" // glPolygonStipple
    "\004\007pAttrib" // glPopAttrib
    "\005\006Matrix" // glPopMatrix
    "\005\004Name" // glPopName
    "\003\011ushAttrib" // glPushAttrib
    "\006\006Matrix" // glPushMatrix
    "\006\004Name" // glPushName
    "\002\013RasterPos2d" // glRasterPos2d
    "\015\001v" // glRasterPos2dv
    "\014\001f" // glRasterPos2f
    "\015\001v" // glRasterPos2fv
    "\014\001i" // glRasterPos2i
    "\015\001v" // glRasterPos2iv
    "\014\001s" // glRasterPos2s
    "\015\001v" // glRasterPos2sv
    "\013\0023d" // glRasterPos3d
    "\015\001v" // glRasterPos3dv
    "\014\001f" // glRasterPos3f
    "\015\001v" // glRasterPos3fv
    "\014\001i" // glRasterPos3i
    "\015\001v" // glRasterPos3iv
    "\014\001s" // glRasterPos3s
    "\015\001v" // glRasterPos3sv
    "\013\0024d" // glRasterPos4d
    "\015\001v" // glRasterPos4dv
    "\014\001f" // glRasterPos4f
    "\015\001v" // glRasterPos4fv
    "\014\001i" // glRasterPos4i
    "\015\001v" // glRasterPos4iv
    "\014\001s" // glRasterPos4s
    "\015\001v" // glRasterPos4sv
    "\003\011eadBuffer" // glReadBuffer
    "\006\006Pixels" // glReadPixels
    "\004\003ctd" // glRectd
    "\007\001v" // glRectdv
    "\006\001f" // glRectf
    "\007\001v" // glRectfv
    "\006\001i" // glRecti
    "\007\001v" // glRectiv
    "\006\001s" // glRects
    "\007\001v" // glRectsv
    "\004\010nderMode" // glRenderMode
    "\003\006otated" // glRotated
    "\010\001f" // glRotatef
    "\002\006Scaled" // glScaled
    "\007\001f" // glScalef
    "\004\005issor" // glScissor
    "\003\013electBuffer" // glSelectBuffer
    "\003\011hadeModel" // glShadeModel
    "\003\012tencilFunc" // glStencilFunc
    "\011\004Mask" // glStencilMask
    "\011\002Op" // glStencilOp
    "\002\012TexCoord1d" // glTexCoord1d
    "\014\001v" // glTexCoord1dv
    "\013\001f" // glTexCoord1f
    "\014\001v" // glTexCoord1fv
    "\013\001i" // glTexCoord1i
    "\014\001v" // glTexCoord1iv
    "\013\001s" // glTexCoord1s
    "\014\001v" // glTexCoord1sv
    "\012\0022d" // glTexCoord2d
    "\014\001v" // glTexCoord2dv
    "\013\001f" // glTexCoord2f
    "\014\001v" // glTexCoord2fv
    "\013\001i" // glTexCoord2i
    "\014\001v" // glTexCoord2iv
    "\013\001s" // glTexCoord2s
    "\014\001v" // glTexCoord2sv
    "\012\0023d" // glTexCoord3d
    "\014\001v" // glTexCoord3dv
    "\013\001f" // glTexCoord3f
    "\014\001v" // glTexCoord3fv
    "\013\001i" // glTexCoord3i
    "\014\001v" // glTexCoord3iv
    "\013\001s" // glTexCoord3s
    "\014\001v" // glTexCoord3sv
    "\012\0024d" // glTexCoord4d
    "\014\001v" // glTexCoord4dv
    "\013\001f" // glTexCoord4f
    "\014\001v" // glTexCoord4fv
    "\013\001i" // glTexCoord4i
    "\014\001v" // glTexCoord4iv
    "\013\001s" // glTexCoord4s
    "\014\001v" // glTexCoord4sv
    "\005\004Envf" // glTexEnvf
    "\011\001v" // glTexEnvfv
    "\010\001i" // glTexEnvi
    "\011\001v" // glTexEnviv
    "\005\004Gend" // glTexGend
    "\011\001v" // glTexGendv
    "\010\001f" // glTexGenf
    "\011\001v" // glTexGenfv
    "\010\001i" // glTexGeni
    "\011\001v" // glTexGeniv
    "\005\007Image1D" // glTexImage1D
    "\012\0022D" // glTexImage2D
    "\005\012Parameterf" // glTexParameterf
    "\017\001v" // glTexParameterfv
    "\016\001i" // glTexParameteri
    "\017\001v" // glTexParameteriv
    "\003\011ranslated" // glTranslated
    "\013\001f" // glTranslatef
    "\002\010Vertex2d" // glVertex2d
    "\012\001v" // glVertex2dv
    "\011\001f" // glVertex2f
    "\012\001v" // glVertex2fv
    "\011\001i" // glVertex2i
    "\012\001v" // glVertex2iv
    "\011\001s" // glVertex2s
    "\012\001v" // glVertex2sv
    "\010\0023d" // glVertex3d
    "\012\001v" // glVertex3dv
    "\011\001f" // glVertex3f
    "\012\001v" // glVertex3fv
    "\011\001i" // glVertex3i
    "\012\001v" // glVertex3iv
    "\011\001s" // glVertex3s
    "\012\001v" // glVertex3sv
    "\010\0024d" // glVertex4d
    "\012\001v" // glVertex4dv
    "\011\001f" // glVertex4f
    "\012\001v" // glVertex4fv
    "\011\001i" // glVertex4i
    "\012\001v" // glVertex4iv
    "\011\001s" // glVertex4s
    "\012\001v" // glVertex4sv
    "\003\007iewport" // glViewport
    "\002\023AreTexturesResident" // glAreTexturesResident
    "\004\012rayElement" // glArrayElement
    "\002\013BindTexture" // glBindTexture
    "\002\014ColorPointer" // glColorPointer
    "\004\014pyTexImage1D" // glCopyTexImage1D
    "\016\0022D" // glCopyTexImage2D
    "\011\012SubImage1D" // glCopyTexSubImage1D
    "\021\0022D" // glCopyTexSubImage2D
    "\002\016DeleteTextures" // glDeleteTextures
    "\003\021isableClientState" // glDisableClientState
    "\003\011rawArrays" // glDrawArrays
    "\006\010Elements" // glDrawElements
    "\002\017EdgeFlagPointer" // glEdgeFlagPointer
    "\003\020nableClientState" // glEnableClientState
    "\002\013GenTextures" // glGenTextures
    "\004\011tPointerv" // glGetPointerv
    "\002\014IndexPointer" // glIndexPointer
    "\007\002ub" // glIndexub
    "\011\001v" // glIndexubv
    "\004\017terleavedArrays" // glInterleavedArrays
    "\003\010sTexture" // glIsTexture
    "\002\015NormalPointer" // glNormalPointer
    "\002\015PolygonOffset" // glPolygonOffset
    "\004\015pClientAttrib" // glPopClientAttrib
    "\003\021rioritizeTextures" // glPrioritizeTextures
    "\003\017ushClientAttrib" // glPushClientAttrib
    "\002\017TexCoordPointer" // glTexCoordPointer
    "\005\012SubImage1D" // glTexSubImage1D
    "\015\0022D" // glTexSubImage2D
    "\002\015VertexPointer" // glVertexPointer
    "\002\021CopyTexSubImage3D" // glCopyTexSubImage3D
    "\002\021DrawRangeElements" // glDrawRangeElements
    "\002\012TexImage3D" // glTexImage3D
    "\005\012SubImage3D" // glTexSubImage3D
    "\002\015ActiveTexture" // glActiveTexture
    "\002\023ClientActiveTexture" // glClientActiveTexture
    "\003\023ompressedTexImage1D" // glCompressedTexImage1D
    "\024\0022D" // glCompressedTexImage2D
    "\024\0023D" // glCompressedTexImage3D
    "\017\012SubImage1D" // glCompressedTexSubImage1D
    "\027\0022D" // glCompressedTexSubImage2D
    "\027\0023D" // glCompressedTexSubImage3D
    "\002\025GetCompressedTexImage" // glGetCompressedTexImage
    "\002\024LoadTransposeMatrixd" // glLoadTransposeMatrixd
    "\025\001f" // glLoadTransposeMatrixf
    "\002\024MultTransposeMatrixd" // glMultTransposeMatrixd
    "\025\001f" // glMultTransposeMatrixf
    "\006\013iTexCoord1d" // glMultiTexCoord1d
    "\021\001v" // glMultiTexCoord1dv
    "\020\001f" // glMultiTexCoord1f
    "\021\001v" // glMultiTexCoord1fv
    "\020\001i" // glMultiTexCoord1i
    "\021\001v" // glMultiTexCoord1iv
    "\020\001s" // glMultiTexCoord1s
    "\021\001v" // glMultiTexCoord1sv
    "\017\0022d" // glMultiTexCoord2d
    "\021\001v" // glMultiTexCoord2dv
    "\020\001f" // glMultiTexCoord2f
    "\021\001v" // glMultiTexCoord2fv
    "\020\001i" // glMultiTexCoord2i
    "\021\001v" // glMultiTexCoord2iv
    "\020\001s" // glMultiTexCoord2s
    "\021\001v" // glMultiTexCoord2sv
    "\017\0023d" // glMultiTexCoord3d
    "\021\001v" // glMultiTexCoord3dv
    "\020\001f" // glMultiTexCoord3f
    "\021\001v" // glMultiTexCoord3fv
    "\020\001i" // glMultiTexCoord3i
    "\021\001v" // glMultiTexCoord3iv
    "\020\001s" // glMultiTexCoord3s
    "\021\001v" // glMultiTexCoord3sv
    "\017\0024d" // glMultiTexCoord4d
    "\021\001v" // glMultiTexCoord4dv
    "\020\001f" // glMultiTexCoord4f
    "\021\001v" // glMultiTexCoord4fv
    "\020\001i" // glMultiTexCoord4i
    "\021\001v" // glMultiTexCoord4iv
    "\020\001s" // glMultiTexCoord4s
    "\021\001v" // glMultiTexCoord4sv
    "\002\016SampleCoverage" // glSampleCoverage
    "\002\012BlendColor" // glBlendColor
    "\007\010Equation" // glBlendEquation
    "\007\014FuncSeparate" // glBlendFuncSeparate
    "\002\017FogCoordPointer" // glFogCoordPointer
    "\012\001d" // glFogCoordd
    "\013\001v" // glFogCoorddv
    "\012\001f" // glFogCoordf
    "\013\001v" // glFogCoordfv
    "\002\017MultiDrawArrays" // glMultiDrawArrays
    "\013\010Elements" // glMultiDrawElements
    "\002\017PointParameterf" // glPointParameterf
    "\021\001v" // glPointParameterfv
    "\020\001i" // glPointParameteri
    "\021\001v" // glPointParameteriv
    "\002\020SecondaryColor3b" // glSecondaryColor3b
    "\022\001v" // glSecondaryColor3bv
    "\021\001d" // glSecondaryColor3d
    "\022\001v" // glSecondaryColor3dv
    "\021\001f" // glSecondaryColor3f
    "\022\001v" // glSecondaryColor3fv
    "\021\001i" // glSecondaryColor3i
    "\022\001v" // glSecondaryColor3iv
    "\021\001s" // glSecondaryColor3s
    "\022\001v" // glSecondaryColor3sv
    "\021\002ub" // glSecondaryColor3ub
    "\023\001v" // glSecondaryColor3ubv
    "\022\001i" // glSecondaryColor3ui
    "\023\001v" // glSecondaryColor3uiv
    "\022\001s" // glSecondaryColor3us
    "\023\001v" // glSecondaryColor3usv
    "\020\007Pointer" // glSecondaryColorPointer
    "\002\013WindowPos2d" // glWindowPos2d
    "\015\001v" // glWindowPos2dv
    "\014\001f" // glWindowPos2f
    "\015\001v" // glWindowPos2fv
    "\014\001i" // glWindowPos2i
    "\015\001v" // glWindowPos2iv
    "\014\001s" // glWindowPos2s
    "\015\001v" // glWindowPos2sv
    "\013\0023d" // glWindowPos3d
    "\015\001v" // glWindowPos3dv
    "\014\001f" // glWindowPos3f
    "\015\001v" // glWindowPos3fv
    "\014\001i" // glWindowPos3i
    "\015\001v" // glWindowPos3iv
    "\014\001s" // glWindowPos3s
    "\015\001v" // glWindowPos3sv
    "\002\012BeginQuery" // glBeginQuery
    "\003\011indBuffer" // glBindBuffer
    "\003\011ufferData" // glBufferData
    "\010\007SubData" // glBufferSubData
    "\002\015DeleteBuffers" // glDeleteBuffers
    "\010\007Queries" // glDeleteQueries
    "\002\010EndQuery" // glEndQuery
    "\002\012GenBuffers" // glGenBuffers
    "\005\007Queries" // glGenQueries
    "\004\022tBufferParameteriv" // glGetBufferParameteriv
    "\014\007ointerv" // glGetBufferPointerv
    "\013\007SubData" // glGetBufferSubData
    "\005\015QueryObjectiv" // glGetQueryObjectiv
    "\020\003uiv" // glGetQueryObjectuiv
    "\012\002iv" // glGetQueryiv
    "\002\010IsBuffer" // glIsBuffer
    "\004\005Query" // glIsQuery
    "\002\011MapBuffer" // glMapBuffer
    "\002\013UnmapBuffer" // glUnmapBuffer
    "\002\014AttachShader" // glAttachShader
    "\002\022BindAttribLocation" // glBindAttribLocation
    "\003\024lendEquationSeparate" // glBlendEquationSeparate
    "\002\015CompileShader" // glCompileShader
    "\003\014reateProgram" // glCreateProgram
    "\010\006Shader" // glCreateShader
    "\002\015DeleteProgram" // glDeleteProgram
    "\010\006Shader" // glDeleteShader
    "\004\012tachShader" // glDetachShader
    "\003\027isableVertexAttribArray" // glDisableVertexAttribArray
    "\003\012rawBuffers" // glDrawBuffers
    "\002\027EnableVertexAttribArray" // glEnableVertexAttribArray
    "\002\017GetActiveAttrib" // glGetActiveAttrib
    "\013\007Uniform" // glGetActiveUniform
    "\006\016ttachedShaders" // glGetAttachedShaders
    "\010\013ribLocation" // glGetAttribLocation
    "\005\016ProgramInfoLog" // glGetProgramInfoLog
    "\014\002iv" // glGetProgramiv
    "\005\015ShaderInfoLog" // glGetShaderInfoLog
    "\013\006Source" // glGetShaderSource
    "\013\002iv" // glGetShaderiv
    "\005\017UniformLocation" // glGetUniformLocation
    "\014\002fv" // glGetUniformfv
    "\014\002iv" // glGetUniformiv
    "\005\024VertexAttribPointerv" // glGetVertexAttribPointerv
    "\021\002dv" // glGetVertexAttribdv
    "\021\002fv" // glGetVertexAttribfv
    "\021\002iv" // glGetVertexAttribiv
    "\002\011IsProgram" // glIsProgram
    "\004\006Shader" // glIsShader
    "\002\013LinkProgram" // glLinkProgram
    "\002\014ShaderSource" // glShaderSource
    "\003\022tencilFuncSeparate" // glStencilFuncSeparate
    "\011\014MaskSeparate" // glStencilMaskSeparate
    "\011\012OpSeparate" // glStencilOpSeparate
    "\002\011Uniform1f" // glUniform1f
    "\013\001v" // glUniform1fv
    "\012\001i" // glUniform1i
    "\013\001v" // glUniform1iv
    "\011\0022f" // glUniform2f
    "\013\001v" // glUniform2fv
    "\012\001i" // glUniform2i
    "\013\001v" // glUniform2iv
    "\011\0023f" // glUniform3f
    "\013\001v" // glUniform3fv
    "\012\001i" // glUniform3i
    "\013\001v" // glUniform3iv
    "\011\0024f" // glUniform4f
    "\013\001v" // glUniform4fv
    "\012\001i" // glUniform4i
    "\013\001v" // glUniform4iv
    "\011\011Matrix2fv" // glUniformMatrix2fv
    "\017\0033fv" // glUniformMatrix3fv
    "\017\0034fv" // glUniformMatrix4fv
    "\003\011seProgram" // glUseProgram
    "\002\017ValidateProgram" // glValidateProgram
    "\003\015ertexAttrib1d" // glVertexAttrib1d
    "\020\001v" // glVertexAttrib1dv
    "\017\001f" // glVertexAttrib1f
    "\020\001v" // glVertexAttrib1fv
    "\017\001s" // glVertexAttrib1s
    "\020\001v" // glVertexAttrib1sv
    "\016\0022d" // glVertexAttrib2d
    "\020\001v" // glVertexAttrib2dv
    "\017\001f" // glVertexAttrib2f
    "\020\001v" // glVertexAttrib2fv
    "\017\001s" // glVertexAttrib2s
    "\020\001v" // glVertexAttrib2sv
    "\016\0023d" // glVertexAttrib3d
    "\020\001v" // glVertexAttrib3dv
    "\017\001f" // glVertexAttrib3f
    "\020\001v" // glVertexAttrib3fv
    "\017\001s" // glVertexAttrib3s
    "\020\001v" // glVertexAttrib3sv
    "\016\0044Nbv" // glVertexAttrib4Nbv
    "\020\002iv" // glVertexAttrib4Niv
    "\020\002sv" // glVertexAttrib4Nsv
    "\020\002ub" // glVertexAttrib4Nub
    "\022\001v" // glVertexAttrib4Nubv
    "\021\002iv" // glVertexAttrib4Nuiv
    "\021\002sv" // glVertexAttrib4Nusv
    "\017\002bv" // glVertexAttrib4bv
    "\017\001d" // glVertexAttrib4d
    "\020\001v" // glVertexAttrib4dv
    "\017\001f" // glVertexAttrib4f
    "\020\001v" // glVertexAttrib4fv
    "\017\002iv" // glVertexAttrib4iv
    "\017\001s" // glVertexAttrib4s
    "\020\001v" // glVertexAttrib4sv
    "\017\003ubv" // glVertexAttrib4ubv
    "\020\002iv" // glVertexAttrib4uiv
    "\020\002sv" // glVertexAttrib4usv
    "\016\007Pointer" // glVertexAttribPointer
    "\002\022UniformMatrix2x3fv" // glUniformMatrix2x3fv
    "\021\0034fv" // glUniformMatrix2x4fv
    "\017\0053x2fv" // glUniformMatrix3x2fv
    "\021\0034fv" // glUniformMatrix3x4fv
    "\017\0054x2fv" // glUniformMatrix4x2fv
    "\021\0033fv" // glUniformMatrix4x3fv
    "\002\026BeginConditionalRender" // glBeginConditionalRender
    "\007\021TransformFeedback" // glBeginTransformFeedback
    "\003\015indBufferBase" // glBindBufferBase
    "\014\005Range" // glBindBufferRange
    "\006\020FragDataLocation" // glBindFragDataLocation
    "\011\010mebuffer" // glBindFramebuffer
    "\006\014Renderbuffer" // glBindRenderbuffer
    "\006\013VertexArray" // glBindVertexArray
    "\003\016litFramebuffer" // glBlitFramebuffer
    "\002\026CheckFramebufferStatus" // glCheckFramebufferStatus
    "\003\011lampColor" // glClampColor
    "\004\013earBufferfi" // glClearBufferfi
    "\016\001v" // glClearBufferfv
    "\015\002iv" // glClearBufferiv
    "\015\003uiv" // glClearBufferuiv
    "\003\011olorMaski" // glColorMaski
    "\002\022DeleteFramebuffers" // glDeleteFramebuffers
    "\010\015Renderbuffers" // glDeleteRenderbuffers
    "\010\014VertexArrays" // glDeleteVertexArrays
    "\003\007isablei" // glDisablei
    "\002\007Enablei" // glEnablei
    "\004\022dConditionalRender" // glEndConditionalRender
    "\005\021TransformFeedback" // glEndTransformFeedback
    "\002\026FlushMappedBufferRange" // glFlushMappedBufferRange
    "\003\026ramebufferRenderbuffer" // glFramebufferRenderbuffer
    "\015\011Texture1D" // glFramebufferTexture1D
    "\024\0022D" // glFramebufferTexture2D
    "\024\0023D" // glFramebufferTexture3D
    "\024\005Layer" // glFramebufferTextureLayer
    "\002\017GenFramebuffers" // glGenFramebuffers
    "\005\015Renderbuffers" // glGenRenderbuffers
    "\005\014VertexArrays" // glGenVertexArrays
    "\005\013erateMipmap" // glGenerateMipmap
    "\004\013tBooleani_v" // glGetBooleani_v
    "\005\020FragDataLocation" // glGetFragDataLocation
    "\010\035mebufferAttachmentParameteriv" // glGetFramebufferAttachmentParameteriv
    "\005\012Integeri_v" // glGetIntegeri_v
    "\005\027RenderbufferParameteriv" // glGetRenderbufferParameteriv
    "\005\007Stringi" // glGetStringi
    "\005\017TexParameterIiv" // glGetTexParameterIiv
    "\022\003uiv" // glGetTexParameterIuiv
    "\006\027ransformFeedbackVarying" // glGetTransformFeedbackVarying
    "\005\012Uniformuiv" // glGetUniformuiv
    "\005\017VertexAttribIiv" // glGetVertexAttribIiv
    "\022\003uiv" // glGetVertexAttribIuiv
    "\002\012IsEnabledi" // glIsEnabledi
    "\004\013Framebuffer" // glIsFramebuffer
    "\004\014Renderbuffer" // glIsRenderbuffer
    "\004\013VertexArray" // glIsVertexArray
    "\002\016MapBufferRange" // glMapBufferRange
    "\002\023RenderbufferStorage" // glRenderbufferStorage
    "\025\013Multisample" // glRenderbufferStorageMultisample
    "\002\017TexParameterIiv" // glTexParameterIiv
    "\017\003uiv" // glTexParameterIuiv
    "\003\030ransformFeedbackVaryings" // glTransformFeedbackVaryings
    "\002\012Uniform1ui" // glUniform1ui
    "\014\001v" // glUniform1uiv
    "\011\0032ui" // glUniform2ui
    "\014\001v" // glUniform2uiv
    "\011\0033ui" // glUniform3ui
    "\014\001v" // glUniform3uiv
    "\011\0034ui" // glUniform4ui
    "\014\001v" // glUniform4uiv
    "\002\017VertexAttribI1i" // glVertexAttribI1i
    "\021\001v" // glVertexAttribI1iv
    "\020\002ui" // glVertexAttribI1ui
    "\022\001v" // glVertexAttribI1uiv
    "\017\0022i" // glVertexAttribI2i
    "\021\001v" // glVertexAttribI2iv
    "\020\002ui" // glVertexAttribI2ui
    "\022\001v" // glVertexAttribI2uiv
    "\017\0023i" // glVertexAttribI3i
    "\021\001v" // glVertexAttribI3iv
    "\020\002ui" // glVertexAttribI3ui
    "\022\001v" // glVertexAttribI3uiv
    "\017\0034bv" // glVertexAttribI4bv
    "\020\001i" // glVertexAttribI4i
    "\021\001v" // glVertexAttribI4iv
    "\020\002sv" // glVertexAttribI4sv
    "\020\003ubv" // glVertexAttribI4ubv
    "\021\001i" // glVertexAttribI4ui
    "\022\001v" // glVertexAttribI4uiv
    "\021\002sv" // glVertexAttribI4usv
    "\017\007Pointer" // glVertexAttribIPointer
    "\002\016BindBufferBase" // glBindBufferBase
    "\014\005Range" // glBindBufferRange
    "\002\021CopyBufferSubData" // glCopyBufferSubData
    "\002\023DrawArraysInstanced" // glDrawArraysInstanced
    "\006\021ElementsInstanced" // glDrawElementsInstanced
    "\002\031GetActiveUniformBlockName" // glGetActiveUniformBlockName
    "\027\002iv" // glGetActiveUniformBlockiv
    "\022\004Name" // glGetActiveUniformName
    "\022\003siv" // glGetActiveUniformsiv
    "\005\012Integeri_v" // glGetIntegeri_v
    "\005\021UniformBlockIndex" // glGetUniformBlockIndex
    "\014\007Indices" // glGetUniformIndices
    "\002\025PrimitiveRestartIndex" // glPrimitiveRestartIndex
    "\002\011TexBuffer" // glTexBuffer
    "\002\023UniformBlockBinding" // glUniformBlockBinding
    "\002\016ClientWaitSync" // glClientWaitSync
    "\002\012DeleteSync" // glDeleteSync
    "\003\025rawElementsBaseVertex" // glDrawElementsBaseVertex
    "\016\023InstancedBaseVertex" // glDrawElementsInstancedBaseVertex
    "\006\027RangeElementsBaseVertex" // glDrawRangeElementsBaseVertex
    "\002\011FenceSync" // glFenceSync
    "\003\021ramebufferTexture" // glFramebufferTexture
    "\002\026GetBufferParameteri64v" // glGetBufferParameteri64v
    "\005\014Integer64i_v" // glGetInteger64i_v
    "\016\001v" // glGetInteger64v
    "\005\015Multisamplefv" // glGetMultisamplefv
    "\005\006Synciv" // glGetSynciv
    "\002\006IsSync" // glIsSync
    "\002\033MultiDrawElementsBaseVertex" // glMultiDrawElementsBaseVertex
    "\002\017ProvokingVertex" // glProvokingVertex
    "\002\013SampleMaski" // glSampleMaski
    "\002\025TexImage2DMultisample" // glTexImage2DMultisample
    "\012\0153DMultisample" // glTexImage3DMultisample
    "\002\010WaitSync" // glWaitSync
    "\002\033BindFragDataLocationIndexed" // glBindFragDataLocationIndexed
    "\006\007Sampler" // glBindSampler
    "\002\011ColorP3ui" // glColorP3ui
    "\013\001v" // glColorP3uiv
    "\010\0034ui" // glColorP4ui
    "\013\001v" // glColorP4uiv
    "\002\016DeleteSamplers" // glDeleteSamplers
    "\002\013GenSamplers" // glGenSamplers
    "\004\016tFragDataIndex" // glGetFragDataIndex
    "\005\017QueryObjecti64v" // glGetQueryObjecti64v
    "\020\005ui64v" // glGetQueryObjectui64v
    "\005\023SamplerParameterIiv" // glGetSamplerParameterIiv
    "\026\003uiv" // glGetSamplerParameterIuiv
    "\025\002fv" // glGetSamplerParameterfv
    "\025\002iv" // glGetSamplerParameteriv
    "\002\011IsSampler" // glIsSampler
    "\002\021MultiTexCoordP1ui" // glMultiTexCoordP1ui
    "\023\001v" // glMultiTexCoordP1uiv
    "\020\0032ui" // glMultiTexCoordP2ui
    "\023\001v" // glMultiTexCoordP2uiv
    "\020\0033ui" // glMultiTexCoordP3ui
    "\023\001v" // glMultiTexCoordP3uiv
    "\020\0034ui" // glMultiTexCoordP4ui
    "\023\001v" // glMultiTexCoordP4uiv
    "\002\012NormalP3ui" // glNormalP3ui
    "\014\001v" // glNormalP3uiv
    "\002\014QueryCounter" // glQueryCounter
    "\002\023SamplerParameterIiv" // glSamplerParameterIiv
    "\023\003uiv" // glSamplerParameterIuiv
    "\022\001f" // glSamplerParameterf
    "\023\001v" // glSamplerParameterfv
    "\022\001i" // glSamplerParameteri
    "\023\001v" // glSamplerParameteriv
    "\003\021econdaryColorP3ui" // glSecondaryColorP3ui
    "\024\001v" // glSecondaryColorP3uiv
    "\002\014TexCoordP1ui" // glTexCoordP1ui
    "\016\001v" // glTexCoordP1uiv
    "\013\0032ui" // glTexCoordP2ui
    "\016\001v" // glTexCoordP2uiv
    "\013\0033ui" // glTexCoordP3ui
    "\016\001v" // glTexCoordP3uiv
    "\013\0034ui" // glTexCoordP4ui
    "\016\001v" // glTexCoordP4uiv
    "\002\023VertexAttribDivisor" // glVertexAttribDivisor
    "\016\004P1ui" // glVertexAttribP1ui
    "\022\001v" // glVertexAttribP1uiv
    "\017\0032ui" // glVertexAttribP2ui
    "\022\001v" // glVertexAttribP2uiv
    "\017\0033ui" // glVertexAttribP3ui
    "\022\001v" // glVertexAttribP3uiv
    "\017\0034ui" // glVertexAttribP4ui
    "\022\001v" // glVertexAttribP4uiv
    "\010\004P2ui" // glVertexP2ui
    "\014\001v" // glVertexP2uiv
    "\011\0033ui" // glVertexP3ui
    "\014\001v" // glVertexP3uiv
    "\011\0034ui" // glVertexP4ui
    "\014\001v" // glVertexP4uiv
    "\002\016SampleCoverage" // glSampleCoverage
    "\020\003ARB" // glSampleCoverageARB
    "\002\031GetGraphicsResetStatusARB" // glGetGraphicsResetStatusARB
    "\005\016nColorTableARB" // glGetnColorTableARB
    "\010\023mpressedTexImageARB" // glGetnCompressedTexImageARB
    "\010\022nvolutionFilterARB" // glGetnConvolutionFilterARB
    "\006\014HistogramARB" // glGetnHistogramARB
    "\006\010MapdvARB" // glGetnMapdvARB
    "\011\005fvARB" // glGetnMapfvARB
    "\011\005ivARB" // glGetnMapivARB
    "\007\010inmaxARB" // glGetnMinmaxARB
    "\006\015PixelMapfvARB" // glGetnPixelMapfvARB
    "\016\006uivARB" // glGetnPixelMapuivARB
    "\017\005svARB" // glGetnPixelMapusvARB
    "\007\020olygonStippleARB" // glGetnPolygonStippleARB
    "\006\022SeparableFilterARB" // glGetnSeparableFilterARB
    "\006\013TexImageARB" // glGetnTexImageARB
    "\006\014UniformdvARB" // glGetnUniformdvARB
    "\015\005fvARB" // glGetnUniformfvARB
    "\015\005ivARB" // glGetnUniformivARB
    "\015\006uivARB" // glGetnUniformuivARB
    "\002\013ReadnPixels" // glReadnPixels
    "\015\003ARB" // glReadnPixelsARB
    "\002\024DebugMessageCallback" // glDebugMessageCallback
    "\017\006ontrol" // glDebugMessageControl
    "\016\006Insert" // glDebugMessageInsert
    "\002\022GetDebugMessageLog" // glGetDebugMessageLog
    "\005\013ObjectLabel" // glGetObjectLabel
    "\013\010PtrLabel" // glGetObjectPtrLabel
    "\005\010Pointerv" // glGetPointerv
    "\002\013ObjectLabel" // glObjectLabel
    "\010\010PtrLabel" // glObjectPtrLabel
    "\002\015PopDebugGroup" // glPopDebugGroup
    "\003\015ushDebugGroup" // glPushDebugGroup
    "";

struct Group {
    uint32_t names;   // where its first name is in names
    uint16_t first;   // its first query
    uint16_t queries; // how many it makes
};

const Group groups[] = {
    {0, 0, 306}, // 1.0
    {1607, 306, 30}, // 1.1
    {1993, 336, 4}, // 1.2
    {2055, 340, 46}, // 1.3
    {2338, 386, 47}, // 1.4
    {2588, 433, 19}, // 1.5
    {2789, 452, 93}, // 2.0
    {3485, 545, 6}, // 2.1
    {3534, 551, 84}, // 3.0
    {4452, 635, 15}, // 3.1
    {4671, 650, 19}, // 3.2
    {4977, 669, 58}, // 3.3
    {5406, 727, 2}, // GL_ARB_multisample
    {5427, 729, 21}, // GL_ARB_robustness
    {5694, 750, 11}, // GL_KHR_debug
};

// What a core knows of each group besides its names and its flag: for Vulkan's, the level its
// commands are found at and whether it is a device extension's; 0 where an API has one level.
const unsigned char group_kinds[] = {
    0, // 1.0
    0, // 1.1
    0, // 1.2
    0, // 1.3
    0, // 1.4
    0, // 1.5
    0, // 2.0
    0, // 2.1
    0, // 3.0
    0, // 3.1
    0, // 3.2
    0, // 3.3
    0, // GL_ARB_multisample
    0, // GL_ARB_robustness
    0, // GL_KHR_debug
};

// Each query's slot in a table of the API's (Vulkan's GlVkDeviceTable), from the table's start;
// 0 for a query that no table holds.
const uint32_t table_offsets[] = {
    0};

// Whether a table of the API's holds flags of its own and each slot in the command order (OpenGL's
// GlContext), or slots alone, each at its offset (Vulkan's device table).
constexpr bool tables_hold_flags = true;

// Each query's command, by its index in the command order: where its slot is in a table.
const uint16_t query_commands[] = {
    0, 2, 6, 21, 25, 30, 31, 34, 35, 40, 41, 42, 43, 46, 47, 48,
    49, 50, 51, 52, 53, 54, 55, 56, 57, 58, 59, 60, 61, 62, 63, 64,
    65, 66, 67, 68, 69, 70, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81,
    95, 103, 109, 118, 119, 120, 122, 128, 134, 137, 139, 140, 144, 146, 149, 150,
    151, 152, 153, 154, 155, 156, 157, 158, 159, 160, 161, 163, 164, 171, 172, 173,
    174, 181, 182, 185, 201, 206, 209, 210, 211, 219, 220, 221, 222, 223, 224, 225,
    226, 230, 231, 232, 234, 250, 253, 254, 255, 256, 257, 258, 259, 260, 263, 264,
    296, 297, 299, 300, 301, 302, 303, 304, 305, 306, 309, 312, 315, 324, 325, 326,
    327, 328, 329, 330, 331, 332, 333, 335, 336, 337, 338, 339, 342, 343, 344, 345,
    346, 349, 350, 351, 352, 353, 354, 355, 356, 357, 358, 359, 405, 406, 407, 408,
    409, 410, 411, 412, 413, 414, 415, 421, 422, 423, 424, 425, 426, 427, 428, 429,
    430, 435, 436, 438, 439, 442, 443, 447, 450, 451, 453, 454, 455, 456, 457, 458,
    459, 460, 461, 462, 463, 464, 465, 466, 467, 468, 469, 470, 471, 472, 473, 474,
    475, 476, 477, 478, 481, 482, 483, 484, 485, 486, 487, 488, 489, 492, 493, 503,
    504, 505, 525, 526, 528, 530, 532, 535, 536, 537, 538, 539, 540, 541, 542, 543,
    544, 545, 546, 547, 548, 549, 550, 551, 552, 553, 554, 555, 556, 557, 558, 559,
    560, 561, 562, 563, 564, 565, 566, 576, 577, 578, 579, 580, 581, 582, 583, 584,
    585, 586, 587, 593, 594, 595, 596, 601, 602, 640, 641, 642, 643, 644, 645, 646,
    647, 648, 649, 650, 651, 652, 653, 654, 655, 656, 657, 658, 659, 660, 661, 662,
    663, 738, 3, 4, 19, 86, 96, 97, 98, 99, 116, 123, 126, 130, 138, 141,
    189, 233, 298, 307, 308, 310, 322, 418, 437, 440, 445, 448, 575, 597, 598, 737,
    100, 135, 589, 599, 1, 44, 88, 89, 90, 91, 92, 93, 207, 340, 341, 360,
    361, 365, 366, 367, 368, 369, 370, 371, 372, 373, 374, 375, 376, 377, 378, 379,
    380, 381, 382, 383, 384, 385, 386, 387, 388, 389, 390, 391, 392, 393, 394, 395,
    396, 494, 22, 23, 26, 166, 167, 168, 169, 170, 362, 363, 431, 432, 433, 434,
    506, 507, 508, 509, 510, 511, 512, 513, 514, 515, 516, 517, 518, 519, 520, 521,
    524, 740, 741, 742, 743, 744, 745, 746, 747, 748, 749, 750, 751, 752, 753, 754,
    755, 8, 11, 28, 29, 107, 111, 147, 183, 186, 203, 204, 205, 238, 240, 241,
    311, 317, 347, 637, 5, 10, 24, 87, 101, 102, 110, 114, 121, 124, 129, 142,
    192, 193, 198, 199, 235, 236, 247, 248, 249, 268, 269, 270, 274, 275, 276, 277,
    316, 320, 334, 527, 529, 531, 533, 603, 604, 605, 606, 609, 610, 611, 612, 615,
    616, 617, 618, 621, 622, 623, 624, 628, 631, 634, 638, 639, 664, 665, 666, 667,
    668, 669, 670, 671, 672, 673, 674, 675, 676, 677, 678, 679, 680, 681, 682, 683,
    684, 685, 686, 687, 688, 689, 690, 691, 692, 693, 694, 695, 696, 697, 698, 699,
    730, 629, 630, 632, 633, 635, 636, 7, 9, 12, 13, 14, 16, 17, 20, 27,
    32, 33, 36, 37, 38, 39, 80, 108, 112, 117, 125, 143, 145, 148, 165, 175,
    177, 178, 179, 180, 184, 187, 190, 191, 200, 213, 214, 218, 242, 251, 261, 262,
    265, 271, 272, 273, 313, 314, 318, 323, 348, 490, 491, 591, 592, 600, 607, 608,
    613, 614, 619, 620, 625, 626, 701, 702, 703, 704, 705, 706, 707, 708, 709, 710,
    711, 712, 713, 714, 715, 716, 717, 718, 719, 720, 721, 12, 13, 94, 127, 132,
    194, 195, 196, 197, 218, 266, 267, 444, 534, 627, 45, 115, 131, 133, 136, 162,
    176, 202, 216, 217, 227, 252, 321, 364, 446, 496, 588, 590, 739, 15, 18, 82,
    83, 84, 85, 113, 188, 212, 237, 239, 243, 244, 245, 246, 319, 397, 398, 399,
    400, 401, 402, 403, 404, 416, 417, 452, 497, 498, 499, 500, 501, 502, 522, 523,
    567, 568, 569, 570, 571, 572, 573, 574, 700, 722, 723, 724, 725, 726, 727, 728,
    729, 731, 732, 733, 734, 735, 736, 494, 495, 215, 278, 279, 280, 281, 282, 283,
    284, 285, 286, 287, 288, 289, 290, 291, 292, 293, 294, 295, 479, 480, 104, 105,
    106, 208, 228, 229, 233, 419, 420, 441, 449,
};

// The queries a load skips, in order: each a name that an earlier group holds too, with the
// first such group. Where that group ran, this load has already stored the name's answer; the
// group 0xFFFF stands for the load's first query (OpenGL's glGetString), made before any group.
struct Repeat {
    uint16_t query;
    uint16_t group;
};
const Repeat repeats[] = {
    {0xFFFF, 0}};

const Version versions[] = {
    {1, 0},
    {1, 1},
    {1, 2},
    {1, 3},
    {1, 4},
    {1, 5},
    {2, 0},
    {2, 1},
    {3, 0},
    {3, 1},
    {3, 2},
    {3, 3},
};

// The extension groups' names, one after the other: extension e's is
// extension_names + extension_at[e], extension_at[e + 1] - extension_at[e] - 1 bytes long.
const char extension_names[] =
    "GL_ARB_multisample\000"
    "GL_ARB_robustness\000"
    "GL_KHR_debug\000"
    "";

const uint32_t extension_at[] = {
    0, 19, 37, 50,
};

// A hash table of the extensions' names, filled by the generator: an entry is 0 where no name
// is, else 1 + the extension's number. A name's search starts at its hash and goes on to the
// next entry while the entries hold other names; at least half of them are empty.
const uint16_t extension_table[] = {
    0, 1, 0, 2, 0, 0, 3, 0,
};
constexpr uint32_t extension_table_mask = 7;

// On demand, each slot starts at a stub of its command's own, which resolves the command at its
// first call (glload::resolve_on_demand) and calls what it got.

// Each command's stub, in the command order; none where the loader resolves every command in
// its load.
const GlProc stub_addresses[] = {
    nullptr};

// The bytes from p on as a little-endian number, whatever the machine's order.
uint64_t little_endian(const unsigned char *p, size_t count) {
    uint64_t word = 0;
    for (size_t i = 0; i < count; ++i)
        word |= uint64_t{p[i]} << (8 * i);
    return word;
}

uint64_t block_at(const unsigned char *p) {
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
    return little_endian(p, 8);
#else
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
#endif
}

// The length and the first and last eight bytes (or all of a shorter name), each mixed in by a
// multiplication; the high half is the hash. Names that share those bytes only probe longer.
uint32_t name_hash(const char *name, size_t length) {
    constexpr uint64_t factor = 0x9E3779B97F4A7C15u;
    const unsigned char *bytes = reinterpret_cast<const unsigned char *>(name);
    uint64_t hash = length;
    if (length >= 8) {
        hash = (hash ^ block_at(bytes)) * factor;
        hash = (hash ^ block_at(bytes + length - 8)) * factor;
    } else {
        hash = (hash ^ little_endian(bytes, length)) * factor;
    }
    return static_cast<uint32_t>(hash >> 32);
}

} // namespace

const Selection selection = {12, 3, versions, &gl_slot_glGetStringi,
                             251};

int *group_flag(int g, void *table) {
    return table && tables_hold_flags ? table_flag(table, g) : static_cast<int *>(flag_of(g));
}

int group_kind(int g) {
    return group_kinds[g];
}

// Kept out of line, so that each group's loader is a jump to it. With a table, each answer goes
// into it instead of the process-wide slot.
#ifdef __GNUC__
__attribute__((noinline))
#endif
void load_group(int g, GlUserProcQuery query, void *user, void *table) {
    if (!*group_flag(g, table))
        return;
    const Group &group = groups[g];
    const unsigned char *code = reinterpret_cast<const unsigned char *>(names) + group.names;
    // Room for the longest name, and for the last block of a copy beyond it; in whole blocks, and
    // at least two, so that a compiler that cannot bound the loop sees room for its first block.
    char name[(38 + copy_block - 1) / copy_block * copy_block + copy_block] = {'g', 'l'};
    const Repeat *repeat = std::lower_bound(
        repeats, repeats + sizeof repeats / sizeof *repeats - 1, group.first,
        [](const Repeat &r, int first) { return r.query < first; });
    for (int q = group.first; q < group.first + group.queries; ++q) {
        const size_t shared = code[0];
        const size_t rest = code[1];
        // Blocks of a fixed size copy fastest: nearly every rest fits in the first.
        std::memcpy(name + shared, code + 2, copy_block);
        for (size_t i = copy_block; i < rest; i += copy_block)
            std::memcpy(name + shared + i, code + 2 + i, copy_block);
        name[shared + rest] = '\0';
        code += 2 + rest;
        if (repeat->query == q) {
            const bool stored = repeat->group == 0xFFFF || *group_flag(repeat->group, table);
            ++repeat;
            if (stored)
                continue;
        }
        // Stored as bytes: the slot is a pointer to a function of the command's own type.
        const GlProc address = query(name, user);
        void *slot = !table             ? query_slot(q)
                     : tables_hold_flags ? table_slot(table, selection, query_commands[q])
                                         : static_cast<char *>(table) + table_offsets[q];
        std::memcpy(slot, &address, sizeof address);
    }
}

void set_every_slot(void *table, bool to_stubs) {
    constexpr int stub_count = sizeof stub_addresses / sizeof *stub_addresses - 1;
    if (stub_count == 0)
        return;
    const GlProc none = nullptr;
    for (size_t q = 0; q < sizeof query_commands / sizeof *query_commands; ++q) {
        const int command = query_commands[q];
        void *slot = table ? table_slot(table, selection, command) : query_slot(static_cast<int>(q));
        std::memcpy(slot, to_stubs ? &stub_addresses[command] : &none, sizeof(GlProc));
    }
}

int find_extension(const char *name, size_t length) {
    for (uint32_t i = name_hash(name, length) & extension_table_mask;;
         i = (i + 1) & extension_table_mask) {
        const int entry = extension_table[i];
        if (entry == 0)
            return -1;
        const uint32_t begin = extension_at[entry - 1];
        if (extension_at[entry] - begin - 1 == length &&
            std::memcmp(extension_names + begin, name, length) == 0)
            return entry - 1;
    }
}

} // namespace glload
