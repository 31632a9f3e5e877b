/* Draws the scene in a hidden window's OpenGL 3.3 core context and prints what it read back. */
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#include <GLFW/glfw3.h>

#include "scene.h"

#include <stdio.h>
#include <stdlib.h>

static void on_error(int code, const char *text) {
    (void)code;
    fprintf(stderr, "GLFW: %s\n", text);
}

int main(void) {
    enum { width = 64, height = 32 };
    /* Set before glfwInit so that a failure of the initialisation itself is printed too. */
    glfwSetErrorCallback(on_error);
    if (!glfwInit())
        return EXIT_FAILURE;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    /* Without a debug context a driver may deliver no debug messages, which would change the count
       printed below. */
    glfwWindowHint(GLFW_OPENGL_DEBUG_CONTEXT, GLFW_TRUE);
    GLFWwindow *window = glfwCreateWindow(width, height, "scene", NULL, NULL);
    if (!window) {
        glfwTerminate();
        return EXIT_FAILURE;
    }
    /* scene_draw needs a current context both for its GL calls and for glfwGetProcAddress, which
       it receives as its resolver. */
    glfwMakeContextCurrent(window);

    struct scene_report report;
    /* The report is zeroed first thing in scene_draw, so the prints below read set values even
       when it returns 0; the result decides only the exit status. */
    const int drawn = scene_draw(glfwGetProcAddress, width, height, &report);
    printf("version: %s\n", (const char *)glGetString(GL_VERSION));
    printf("paths:");
    for (int i = 0; i < report.path_count; ++i)
        printf(" %s", report.paths[i]);
    printf("\ndebug messages: %d\n", report.debug_messages);
    printf("left: %d %d %d %d\n", report.left[0], report.left[1], report.left[2], report.left[3]);
    printf("right: %d %d %d %d\n", report.right[0], report.right[1], report.right[2],
           report.right[3]);

    /* The context goes with its window, so the version text has to be printed before this. */
    glfwDestroyWindow(window);
    glfwTerminate();
    return drawn ? EXIT_SUCCESS : EXIT_FAILURE;
}
