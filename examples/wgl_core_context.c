/*
 * An OpenGL 3.3 core-profile context on Windows with glload alone: WGL through <glload/wgl.h>,
 * OpenGL through <glload/gl.h>, both through glload's query gl_wgl_get_proc_address; no link to
 * opengl32. A dummy window's context makes the WGL extensions reachable; the real window gets
 * its pixel format from wglChoosePixelFormatARB and its context from wglCreateContextAttribsARB.
 * It clears to a colour, reads a pixel back and sets the swap interval where the driver offers
 * it. Prints what it made; exits 0 when all of that worked, 1 with a line on stderr otherwise.
 */
#include <glload/gl.h>
#include <glload/wgl.h>

#include <stdio.h>
#include <string.h>

/* Whether a pixel is the colour cleared to, within the rounding of one step. */
static int is_cleared_colour(const GLubyte *pixel) {
    const int wanted[3] = {64, 128, 191};
    for (int i = 0; i < 3; ++i)
        if (pixel[i] + 1 < wanted[i] || pixel[i] > wanted[i] + 1)
            return 0;
    return 1;
}

static int fail(const char *what) {
    fprintf(stderr, "Error: %s (error %lu)\n", what, (unsigned long)GetLastError());
    return 1;
}

static HWND make_window(void) {
    return CreateWindowExA(0, "glload-example", "glload", WS_OVERLAPPEDWINDOW, 0, 0, 64, 64, NULL,
                           NULL, GetModuleHandleA(NULL), NULL);
}

int main(void) {
    WNDCLASSA window_class;
    memset(&window_class, 0, sizeof window_class);
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = DefWindowProcA;
    window_class.hInstance = GetModuleHandleA(NULL);
    window_class.lpszClassName = "glload-example";
    if (!RegisterClassA(&window_class))
        return fail("cannot register the window class");

    /* The dummy: any pixel format with OpenGL, and a context of it current. */
    const HWND dummy_window = make_window();
    const HDC dummy_dc = dummy_window ? GetDC(dummy_window) : NULL;
    PIXELFORMATDESCRIPTOR format_wanted;
    memset(&format_wanted, 0, sizeof format_wanted);
    format_wanted.nSize = sizeof format_wanted;
    format_wanted.nVersion = 1;
    format_wanted.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format_wanted.iPixelType = PFD_TYPE_RGBA;
    format_wanted.cColorBits = 24;
    if (!dummy_dc ||
        !SetPixelFormat(dummy_dc, ChoosePixelFormat(dummy_dc, &format_wanted), &format_wanted))
        return fail("cannot give the dummy window a pixel format");
    /* Without a context, the load fills the base alone: wglCreateContext and the like. */
    wgl_load(dummy_dc, gl_wgl_get_proc_address);
    const HGLRC dummy = wgl_slot_wglCreateContext ? wgl_slot_wglCreateContext(dummy_dc) : NULL;
    if (!dummy || !wgl_slot_wglMakeCurrent(dummy_dc, dummy))
        return fail("cannot make the dummy context current");

    const int wgl = wgl_load(dummy_dc, gl_wgl_get_proc_address);
    printf("WGL %d.%d: WGL_ARB_pixel_format=%d WGL_ARB_create_context=%d "
           "WGL_ARB_create_context_profile=%d WGL_EXT_swap_control=%d\n",
           wgl / 10000, wgl % 10000, wgl_has_ARB_pixel_format, wgl_has_ARB_create_context,
           wgl_has_ARB_create_context_profile, wgl_has_EXT_swap_control);
    if (!wgl_has_ARB_pixel_format || !wgl_has_ARB_create_context_profile)
        return fail("the driver offers no WGL_ARB_pixel_format and WGL_ARB_create_context_profile");

    const HWND window = make_window();
    const HDC dc = window ? GetDC(window) : NULL;
    const int format_attributes[] = {WGL_DRAW_TO_WINDOW_ARB,
                                     TRUE,
                                     WGL_SUPPORT_OPENGL_ARB,
                                     TRUE,
                                     WGL_DOUBLE_BUFFER_ARB,
                                     TRUE,
                                     WGL_PIXEL_TYPE_ARB,
                                     WGL_TYPE_RGBA_ARB,
                                     WGL_COLOR_BITS_ARB,
                                     24,
                                     0};
    int format = 0;
    UINT count = 0;
    PIXELFORMATDESCRIPTOR format_chosen;
    if (!dc || !wglChoosePixelFormatARB(dc, format_attributes, NULL, 1, &format, &count) ||
        count == 0 || !DescribePixelFormat(dc, format, sizeof format_chosen, &format_chosen) ||
        !SetPixelFormat(dc, format, &format_chosen))
        return fail("wglChoosePixelFormatARB gives the window no pixel format");
    const int context_attributes[] = {WGL_CONTEXT_MAJOR_VERSION_ARB,
                                      3,
                                      WGL_CONTEXT_MINOR_VERSION_ARB,
                                      3,
                                      WGL_CONTEXT_PROFILE_MASK_ARB,
                                      WGL_CONTEXT_CORE_PROFILE_BIT_ARB,
                                      0};
    const HGLRC context = wglCreateContextAttribsARB(dc, NULL, context_attributes);
    if (!context || !wgl_slot_wglMakeCurrent(dc, context))
        return fail("cannot make an OpenGL 3.3 core-profile context current");
    wgl_slot_wglDeleteContext(dummy);
    ReleaseDC(dummy_window, dummy_dc);
    DestroyWindow(dummy_window);
    /* Addresses belong to a context's kind: the new one is loaded again. */
    wgl_load(dc, gl_wgl_get_proc_address);

    const int gl = gl_load(gl_wgl_get_proc_address);
    GLint profile = 0;
    if (gl_has_3_2)
        glGetIntegerv(GL_CONTEXT_PROFILE_MASK, &profile);
    printf("OpenGL %d.%d: %s, %s\n", gl / 10000, gl % 10000, (const char *)glGetString(GL_VERSION),
           profile & GL_CONTEXT_CORE_PROFILE_BIT ? "core profile" : "not the core profile");
    if (!gl_has_3_3 || !(profile & GL_CONTEXT_CORE_PROFILE_BIT))
        return fail("the context is not OpenGL 3.3 core profile");

    GLubyte pixel[4] = {0, 0, 0, 0};
    glViewport(0, 0, 64, 64);
    glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("cleared to %d %d %d %d\n", pixel[0], pixel[1], pixel[2], pixel[3]);

    if (wgl_has_EXT_swap_control) {
        wglSwapIntervalEXT(1);
        printf("swap interval %d through wglSwapIntervalEXT\n", wglGetSwapIntervalEXT());
    } else {
        printf("no swap-interval extension\n");
    }
    SwapBuffers(dc);

    const int read_back = is_cleared_colour(pixel);
    wgl_slot_wglMakeCurrent(NULL, NULL);
    wgl_slot_wglDeleteContext(context);
    ReleaseDC(window, dc);
    DestroyWindow(window);
    return read_back ? 0 : fail("the pixel read back is not the colour cleared to");
}
