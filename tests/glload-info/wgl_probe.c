/* The witness for glload-info.exe: the same kind of context, made and read through WGL and
 * opengl32 alone, without the loader. Prints the version text and the driver's WGL extension
 * string:  wgl_probe [--core MAJOR.MINOR]                                                     */
#include <windows.h>

#include <GL/gl.h>
#include <GL/wglext.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* Gives main its exit status 1 and names the step that failed. GetLastError is read before fprintf
   runs, so printing can't overwrite the code it reports. */
static int fail(const char *what) {
    fprintf(stderr, "wgl_probe: %s (error %lu)\n", what, (unsigned long)GetLastError());
    return 1;
}

int main(int argc, char **argv) {
    int major = 0, minor = 0;
    /* The empty branch accepts the arguments: "--core 3.3" leaves major 3 and minor 3, while
       "--core 3" converts one number only and ends in the usage text with status 2. */
    if (argc == 3 && strcmp(argv[1], "--core") == 0 &&
        sscanf(argv[2], "%d.%d", &major, &minor) == 2) {
    } else if (argc != 1) {
        fprintf(stderr, "usage: wgl_probe [--core MAJOR.MINOR]\n");
        return 2;
    }
    WNDCLASSA window_class;
    memset(&window_class, 0, sizeof window_class);
    window_class.style = CS_OWNDC;
    window_class.lpfnWndProc = DefWindowProcA;
    window_class.hInstance = GetModuleHandleA(NULL);
    window_class.lpszClassName = "wgl-probe";
    if (!RegisterClassA(&window_class))
        return fail("cannot register the window class");
    HWND window = CreateWindowExA(0, "wgl-probe", "wgl-probe", WS_OVERLAPPEDWINDOW, 0, 0, 32, 32,
                                  NULL, NULL, window_class.hInstance, NULL);
    /* A window that could not be made leaves dc NULL, so the one test below covers both failures. */
    HDC dc = window ? GetDC(window) : NULL;
    PIXELFORMATDESCRIPTOR format;
    memset(&format, 0, sizeof format);
    format.nSize = sizeof format;
    format.nVersion = 1;
    format.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    format.iPixelType = PFD_TYPE_RGBA;
    format.cColorBits = 24;
    if (!dc || !SetPixelFormat(dc, ChoosePixelFormat(dc, &format), &format))
        return fail("no OpenGL pixel format");
    HGLRC context = wglCreateContext(dc);
    if (!context || !wglMakeCurrent(dc, context))
        return fail("no context");
    /* Without --core major is still 0 and the plain context stays current. With it that context is
       needed first, since wglGetProcAddress finds driver functions only while a context is
       current. */
    if (major) {
        PFNWGLCREATECONTEXTATTRIBSARBPROC create = (PFNWGLCREATECONTEXTATTRIBSARBPROC)(void (*)(
            void))wglGetProcAddress("wglCreateContextAttribsARB");
        /* Names and values alternate, and a 0 in place of a name ends the list. */
        const int attributes[] = {WGL_CONTEXT_MAJOR_VERSION_ARB,
                                  major,
                                  WGL_CONTEXT_MINOR_VERSION_ARB,
                                  minor,
                                  WGL_CONTEXT_PROFILE_MASK_ARB,
                                  WGL_CONTEXT_CORE_PROFILE_BIT_ARB,
                                  WGL_CONTEXT_FLAGS_ARB,
                                  WGL_CONTEXT_FORWARD_COMPATIBLE_BIT_ARB,
                                  0};
        /* A driver without the function and one that refuses the version both leave core NULL. */
        HGLRC core = create ? create(dc, NULL, attributes) : NULL;
        if (!core || !wglMakeCurrent(dc, core))
            return fail("no core context");
    }
    /* Looked up only now, with the context to be reported current, because the addresses WGL
       returns belong to the current context. */
    PFNWGLGETEXTENSIONSSTRINGARBPROC extensions = (PFNWGLGETEXTENSIONSSTRINGARBPROC)(void (*)(
        void))wglGetProcAddress("wglGetExtensionsStringARB");
    const char *version = (const char *)glGetString(GL_VERSION);
    printf("version text: %s\n", version ? version : "(null)");
    printf("wgl extensions: %s\n", extensions ? extensions(dc) : "");
    return 0;
}
