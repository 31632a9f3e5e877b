/*
 * The smallest glload consumer: loads a hidden window's context, clears it through the slots
 * and reads one pixel back. Exits 0 when the pixel has the clear colour.
 */
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#include <glload/gl_loader.h>

#include <stdio.h>
#include <stdlib.h>

static const GLubyte want[4] = {255, 128, 0, 255};

int main(void) {
    if (!glfwInit())
        return EXIT_FAILURE;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow *window = glfwCreateWindow(16, 16, "hello_glload", NULL, NULL);
    if (!window) {
        glfwTerminate();
        return EXIT_FAILURE;
    }
    glfwMakeContextCurrent(window);

    const int version = gl_load(glfwGetProcAddress);
    printf("GL version %d (%d.%d)\n", version, version / 10000, version % 10000);
    /* All three are OpenGL 1.0 commands: the flag says whether the context offers that
       version, and a driver may still leave a slot of it null. */
    if (!gl_has_1_0 || !gl_slot_glClearColor || !gl_slot_glClear || !gl_slot_glReadPixels) {
        fprintf(stderr, "hello_glload: the context lacks OpenGL 1.0's glClearColor, glClear or "
                        "glReadPixels\n");
        glfwTerminate();
        return EXIT_FAILURE;
    }
    GLubyte pixel[4] = {0, 0, 0, 0};
    gl_slot_glClearColor(1.0f, 0.5f, 0.0f, 1.0f);
    gl_slot_glClear(GL_COLOR_BUFFER_BIT);
    gl_slot_glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    printf("pixel %d %d %d %d\n", pixel[0], pixel[1], pixel[2], pixel[3]);
    glfwTerminate();

    /* 0.5 may round either way to a byte. */
    int ok = 1;
    for (int i = 0; i < 4; ++i)
        ok = ok && abs(pixel[i] - want[i]) <= 1;
    return ok ? EXIT_SUCCESS : EXIT_FAILURE;
}
