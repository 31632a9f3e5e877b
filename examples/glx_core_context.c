/*
 * An OpenGL 3.3 core-profile context on X11 with glload alone: GLX through <glload/glx.h>,
 * OpenGL through <glload/gl.h>. Of libGL it takes only its query, glXGetProcAddress. It clears
 * a window to a colour, reads a pixel back and sets the swap interval where the display offers
 * it. Prints what it made; exits 0 when all of that worked, 1 with a line on stderr otherwise.
 */
#include <glload/gl.h>
#include <glload/glx.h>

#include <dlfcn.h>
#include <stdio.h>
#include <string.h>

/* Null until main fills it from libGL; query calls through it unchecked, so neither glx_load nor
   gl_load may run before that. */
static GlProc_glXGetProcAddress get_proc_address;

/* glload's queries take names as char; GLX takes them as GLubyte. */
static GlProc query(const char *name) {
    /* An address from glXGetProcAddress is no proof of support, since it may be non-null for a
       function the display lacks. That is why main decides by the glx_has_ and gl_has_ flags. */
    return (GlProc)get_proc_address((const GLubyte *)name);
}

/* Whether a pixel is the colour cleared to, within the rounding of one step. */
static int is_cleared_colour(const GLubyte *pixel) {
    /* The clear values times 255: 0.25 gives 63.75, 0.5 gives 127.5 and 0.75 gives 191.25. With
       one step either way, red passes from 63 to 65. Alpha is not compared, as the configuration
       asks for no alpha bits. */
    const int wanted[3] = {64, 128, 191};
    for (int i = 0; i < 3; ++i)
        if (pixel[i] + 1 < wanted[i] || pixel[i] > wanted[i] + 1)
            return 0;
    return 1;
}

/* Returns the exit status, so that main can report and leave in one statement. */
static int fail(const char *what) {
    fprintf(stderr, "Error: %s\n", what);
    return 1;
}

int main(void) {
    /* The library stays loaded: the slots point into it. */
    void *libgl = dlopen("libGL.so.1", RTLD_NOW | RTLD_LOCAL);
    void *symbol = libgl ? dlsym(libgl, "glXGetProcAddress") : NULL;
    if (!symbol)
        return fail("no libGL.so.1 with glXGetProcAddress");
    /* Copies the bytes because ISO C defines no conversion from an object pointer to a function
       pointer. */
    memcpy(&get_proc_address, &symbol, sizeof get_proc_address);

    Display *display = XOpenDisplay(NULL);
    if (!display)
        return fail("cannot open the X display that DISPLAY names");
    const int screen = DefaultScreen(display);
    /* Must precede the first glX call below, as those go through what it loads. The result packs
       the version as major * 10000 + minor: 10004 prints as 1.4. */
    const int glx = glx_load(display, screen, query);
    printf("GLX %d.%d: GLX_ARB_create_context=%d GLX_ARB_create_context_profile=%d "
           "GLX_EXT_swap_control=%d GLX_MESA_swap_control=%d\n",
           glx / 10000, glx % 10000, glx_has_ARB_create_context, glx_has_ARB_create_context_profile,
           glx_has_EXT_swap_control, glx_has_MESA_swap_control);
    /* GLX 1.3 brings the frame-buffer configurations used below; the two extensions bring
       glXCreateContextAttribsARB and its profile attribute. */
    if (!glx_has_1_3 || !glx_has_ARB_create_context || !glx_has_ARB_create_context_profile)
        return fail("the display offers no GLX 1.3 with GLX_ARB_create_context_profile");

    /* Name and value pairs, ended by None. The colour sizes are minimums; 8 bits keep the pixel
       within the one-step tolerance. */
    const int config_attributes[] = {GLX_X_RENDERABLE,
                                     True,
                                     GLX_DRAWABLE_TYPE,
                                     GLX_WINDOW_BIT,
                                     GLX_RENDER_TYPE,
                                     GLX_RGBA_BIT,
                                     GLX_DOUBLEBUFFER,
                                     True,
                                     GLX_RED_SIZE,
                                     8,
                                     GLX_GREEN_SIZE,
                                     8,
                                     GLX_BLUE_SIZE,
                                     8,
                                     None};
    int count = 0;
    GLXFBConfig *configs = glXChooseFBConfig(display, screen, config_attributes, &count);
    if (!configs || count == 0)
        return fail("no frame-buffer configuration with 8-bit RGB on a window");
    /* XFree releases only the array, so the handle copied out of it remains usable. */
    const GLXFBConfig config = configs[0];
    XFree(configs);
    XVisualInfo *visual = glXGetVisualFromFBConfig(display, config);
    if (!visual)
        return fail("the configuration has no X visual");

    XSetWindowAttributes window_attributes;
    memset(&window_attributes, 0, sizeof window_attributes);
    /* The chosen visual may differ from the root window's, so the window needs a colormap made for
       that same visual. */
    window_attributes.colormap =
        XCreateColormap(display, RootWindow(display, screen), visual->visual, AllocNone);
    const Window window =
        XCreateWindow(display, RootWindow(display, screen), 0, 0, 64, 64, 0, visual->depth,
                      InputOutput, visual->visual, CWColormap, &window_attributes);
    XFree(visual);
    XMapWindow(display, window);

    const int context_attributes[] = {GLX_CONTEXT_MAJOR_VERSION_ARB,
                                      3,
                                      GLX_CONTEXT_MINOR_VERSION_ARB,
                                      3,
                                      GLX_CONTEXT_PROFILE_MASK_ARB,
                                      GLX_CONTEXT_CORE_PROFILE_BIT_ARB,
                                      None};
    /* NULL shares objects with no other context; True asks for direct rendering. */
    const GLXContext context =
        glXCreateContextAttribsARB(display, config, NULL, True, context_attributes);
    if (!context || !glXMakeCurrent(display, window, context))
        return fail("cannot make an OpenGL 3.3 core-profile context current");

    /* Needs the context current, so it follows glXMakeCurrent. */
    const int gl = gl_load(query);
    /* The profile mask can be queried only from OpenGL 3.2 on. On an older context this stays 0
       and the check below fails. */
    GLint profile = 0;
    if (gl_has_3_2)
        glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    printf("OpenGL %d.%d: %s, %s\n", gl / 10000, gl % 10000, (const char *)glGetString(GL_VERSION),
           profile & GL_CONTEXT_CORE_PROFILE_BIT ? "core profile" : "not the core profile");
    if (!gl_has_3_3 || !(profile & GL_CONTEXT_CORE_PROFILE_BIT))
        return fail("the context is not OpenGL 3.3 core profile");

    /* Starts at zero so that a read which writes nothing fails the colour check. */
    GLubyte pixel[4] = {0, 0, 0, 0};
    glViewport(0, 0, 64, 64);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("cleared to %d %d %d %d\n", pixel[0], pixel[1], pixel[2], pixel[3]);

    /* The swap interval: EXT's for a drawable, else MESA's for the current one. */
    if (glx_has_EXT_swap_control) {
        unsigned interval = 0;
        glXSwapIntervalEXT(display, window, 1);
        glXQueryDrawable(display, window, GLX_SWAP_INTERVAL_EXT, &interval);
        printf("swap interval %u through glXSwapIntervalEXT\n", interval);
    } else if (glx_has_MESA_swap_control) {
        /* Takes no display or drawable: it acts on the current context, so it must come before
           that is released. */
        glXSwapIntervalMESA(1);
        printf("swap interval %d through glXSwapIntervalMESA\n", glXGetSwapIntervalMESA());
    } else {
        printf("no swap-interval extension\n");
    }
    /* Swapped only after the read, because the back buffer's contents are undefined after a swap. */
    glXSwapBuffers(display, window);

    const int read_back = is_cleared_colour(pixel);
    /* Released first, since a context that is still current is not destroyed until it stops being
       so. */
    glXMakeCurrent(display, None, NULL);
    glXDestroyContext(display, context);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return read_back ? 0 : fail("the pixel read back is not the colour cleared to");
}
