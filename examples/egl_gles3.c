/*
 * An OpenGL ES 3 context through EGL with glload alone: EGL through <glload/egl.h>, OpenGL ES
 * through <glload/gl.h> of a gles2 selection. Of libEGL it takes only its query,
 * eglGetProcAddress. The display is the X11 platform's where DISPLAY names a server, else Mesa's
 * surfaceless one, both through eglGetPlatformDisplayEXT. It clears a pbuffer to a colour, reads a
 * pixel back and waits on a fence (EGL_KHR_fence_sync). Prints what it made; exits 0 when all of
 * that worked, 1 with a line on stderr otherwise.
 */
#include <glload/egl.h>
#include <glload/gl.h>

#include <X11/Xlib.h>

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

static GlProcQuery query;

/* Whether a pixel is the colour cleared to, within the rounding of one step. */
static int is_cleared_colour(const GLubyte *pixel) {
    const int wanted[3] = {64, 128, 191};
    for (int i = 0; i < 3; ++i)
        if (pixel[i] + 1 < wanted[i] || pixel[i] > wanted[i] + 1)
            return 0;
    return 1;
}

static int fail(const char *what) {
    fprintf(stderr, "Error: %s\n", what);
    return 1;
}

int main(void) {
    /* The library stays loaded: the slots point into it. */
    void *libegl = dlopen("libEGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void *symbol = libegl ? dlsym(libegl, "eglGetProcAddress") : NULL;
    if (!symbol)
        return fail("no libEGL.so.1 with eglGetProcAddress");
    memcpy(&query, &symbol, sizeof query);

    /* The client first: what it offers before there is a display. */
    const int client = egl_load(EGL_NO_DISPLAY, query);
    printf("EGL client %d.%d: EGL_EXT_platform_base=%d EGL_KHR_platform_x11=%d "
           "EGL_MESA_platform_surfaceless=%d\n",
           client / 10000, client % 10000, egl_has_EXT_platform_base, egl_has_KHR_platform_x11,
           egl_has_MESA_platform_surfaceless);
    if (!egl_has_EXT_platform_base)
        return fail("the EGL client offers no EGL_EXT_platform_base");

    Display *x_display = egl_has_KHR_platform_x11 ? XOpenDisplay(NULL) : NULL;
    EGLDisplay display = EGL_NO_DISPLAY;
    const char *platform = x_display ? "X11" : "surfaceless";
    if (x_display)
        display = eglGetPlatformDisplayEXT(EGL_PLATFORM_X11_KHR, x_display, NULL);
    else if (egl_has_MESA_platform_surfaceless)
        display =
            eglGetPlatformDisplayEXT(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, NULL);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, NULL, NULL))
        return fail("no EGL display of the X11 or the surfaceless platform");
    const int egl = egl_load(display, query);
    printf("EGL %d.%d on the %s platform: EGL_KHR_create_context=%d EGL_KHR_fence_sync=%d "
           "EGL_KHR_image_base=%d\n",
           egl / 10000, egl % 10000, platform, egl_has_KHR_create_context, egl_has_KHR_fence_sync,
           egl_has_KHR_image_base);
    if (!egl_has_1_5)
        return fail("the display offers no EGL 1.5");

    const EGLint config_attributes[] = {EGL_RENDERABLE_TYPE,
                                        EGL_OPENGL_ES3_BIT,
                                        EGL_SURFACE_TYPE,
                                        EGL_PBUFFER_BIT,
                                        EGL_RED_SIZE,
                                        8,
                                        EGL_GREEN_SIZE,
                                        8,
                                        EGL_BLUE_SIZE,
                                        8,
                                        EGL_NONE};
    EGLConfig config;
    EGLint count = 0;
    if (!eglChooseConfig(display, config_attributes, &config, 1, &count) || count == 0)
        return fail("no configuration for OpenGL ES 3 on a pbuffer");
    const EGLint surface_attributes[] = {EGL_WIDTH, 64, EGL_HEIGHT, 64, EGL_NONE};
    const EGLSurface surface = eglCreatePbufferSurface(display, config, surface_attributes);
    const EGLint context_attributes[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    eglBindAPI(EGL_OPENGL_ES_API);
    const EGLContext context =
        eglCreateContext(display, config, EGL_NO_CONTEXT, context_attributes);
    if (surface == EGL_NO_SURFACE || context == EGL_NO_CONTEXT ||
        !eglMakeCurrent(display, surface, surface, context))
        return fail("cannot make an OpenGL ES 3 context current on a pbuffer");

    const int gles = gl_load(query);
    printf("OpenGL ES %d.%d: %s\n", gles / 10000, gles % 10000,
           (const char *)glGetString(GL_VERSION));
    if (!gl_has_3_0)
        return fail("the context is not OpenGL ES 3");

    GLubyte pixel[4] = {0, 0, 0, 0};
    glViewport(0, 0, 64, 64);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("cleared to %d %d %d %d\n", pixel[0], pixel[1], pixel[2], pixel[3]);

    if (egl_has_KHR_fence_sync) {
        const EGLSyncKHR fence = eglCreateSyncKHR(display, EGL_SYNC_FENCE_KHR, NULL);
        const EGLint waited =
            fence != EGL_NO_SYNC_KHR
                ? eglClientWaitSyncKHR(display, fence, EGL_SYNC_FLUSH_COMMANDS_BIT_KHR,
                                       EGL_FOREVER_KHR)
                : EGL_FALSE;
        printf("fence %s\n", waited == EGL_CONDITION_SATISFIED_KHR ? "signalled" : "not signalled");
        if (fence != EGL_NO_SYNC_KHR)
            eglDestroySyncKHR(display, fence);
    }

    const int read_back = is_cleared_colour(pixel);
    eglMakeCurrent(display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display, context);
    eglDestroySurface(display, surface);
    eglTerminate(display);
    if (x_display)
        XCloseDisplay(x_display);
    return read_back ? 0 : fail("the pixel read back is not the colour cleared to");
}
