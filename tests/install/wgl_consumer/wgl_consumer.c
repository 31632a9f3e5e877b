/*
 * A Win32 program on glload: a window with an OpenGL context of its pixel format, loaded through
 * gl_wgl_get_proc_address, cleared to a colour through the slots and read back. Prints the
 * version and the pixel; exits 0 when the pixel has the clear colour.
 */
#include <glload/gl_loader.h>

#include <windows.h>

#include <stdio.h>
#include <stdlib.h>

static const GLubyte want[4] = {255, 128, 0, 255};

static LRESULT CALLBACK on_message(HWND window, UINT message, WPARAM w, LPARAM l) {
    return DefWindowProcA(window, message, w, l);
}

static int fail(const char *step) {
    fprintf(stderr, "wgl_consumer: %s failed (error %lu)\n", step, (unsigned long)GetLastError());
    return EXIT_FAILURE;
}

int main(void) {
    WNDCLASSA window_class;
    PIXELFORMATDESCRIPTOR format;
    HWND window;
    HDC dc;
    HGLRC context;
    GLubyte pixel[4] = {0, 0, 0, 0};
    int version, format_index, i, ok = 1;

    ZeroMemory(&window_class, sizeof window_class);
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = on_message;
    window_class.hInstance = GetModuleHandleA(NULL);
    window_class.lpszClassName = "wgl_consumer";
    if (!RegisterClassA(&window_class))
        return fail("RegisterClass");
    /* Never shown: the back buffer is drawn and read all the same. */
    window = CreateWindowExA(0, "wgl_consumer", "wgl_consumer", WS_OVERLAPPEDWINDOW, 0, 0, 16, 16,
                             NULL, NULL, window_class.hInstance, NULL);
    if (!window)
        return fail("CreateWindowEx");
    dc = GetDC(window);
    if (!dc)
        return fail("GetDC");

    ZeroMemory(&format, sizeof format);
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 24;
    format.cAlphaBits = 8;
    format.iLayerType = PFD_MAIN_PLANE;
    format_index = ChoosePixelFormat(dc, &format);
    if (!format_index || !SetPixelFormat(dc, format_index, &format))
        return fail("SetPixelFormat");
    context = wglCreateContext(dc);
    if (!context || !wglMakeCurrent(dc, context))
        return fail("wglCreateContext");

    version = gl_load(gl_wgl_get_proc_address);
    printf("GL version %d (%d.%d)\n", version, version / 10000, version % 10000);
    /* All three are OpenGL 1.0 commands, which opengl32.dll itself exports. */
    if (!gl_has_1_0 || !gl_slot_glClearColor || !gl_slot_glClear || !gl_slot_glReadPixels) {
        fprintf(stderr, "wgl_consumer: no glClearColor, glClear or glReadPixels was loaded\n");
        return EXIT_FAILURE;
    }
    gl_slot_glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    gl_slot_glClear(GL_COLOR_BUFFER_BIT);
    gl_slot_glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("pixel %d %d %d %d\n", pixel[0], pixel[1], pixel[2], pixel[3]);

    wglMakeCurrent(NULL, NULL);
    wglDeleteContext(context);
    ReleaseDC(window, dc);
    DestroyWindow(window);

    /* 0.5 may round either way to a byte. */
    for (i = 0; i < 4; ++i)
        ok = ok && abs(pixel[i] - want[i]) <= 1;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
