/*
 * Makes a context the way glload-info is asked to, and reports what the context itself says,
 * without glload: a witness to compare glload-info's report with.
 *
 * Usage: context_probe [--core MAJOR.MINOR | --es MAJOR] < names
 * Output lines:
 *   version <GL_VERSION>
 *   glfw <major>.<minor>          the version GLFW read for the context
 *   extension <name>              one per extension, as the context lists them
 *   resolved <name> <0|1>         for each command name read from standard input
 */
#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define PROBE_GL_VERSION 0x1F02
#define PROBE_GL_EXTENSIONS 0x1F03
#define PROBE_GL_NUM_EXTENSIONS 0x821D

typedef const unsigned char *(*GetString)(unsigned int name);
typedef const unsigned char *(*GetStringi)(unsigned int name, unsigned int index);
typedef void (*GetIntegerv)(unsigned int name, int *data);

static void on_error(int code, const char *description) {
    (void)code;
    fprintf(stderr, "context_probe: %s\n", description);
}

static void set_hints(int argc, char **argv) {
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    if (argc == 3 && strcmp(argv[1], "--core") == 0) {
        int major = 0;
        int minor = 0;
        if (sscanf(argv[2], "%d.%d", &major, &minor) != 2)
            exit(2);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, major);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, minor);
        glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
        glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    } else if (argc == 3 && strcmp(argv[1], "--es") == 0) {
        glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
        glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
        glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, atoi(argv[2]));
        glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    } else if (argc != 1) {
        exit(2);
    }
}

/* Contexts from 3.0 on list extensions by index (a core profile has no other way). */
static void print_extensions(int major) {
    GetStringi get_stringi = (GetStringi)glfwGetProcAddress("glGetStringi");
    GetIntegerv get_integerv = (GetIntegerv)glfwGetProcAddress("glGetIntegerv");
    if (major >= 3 && get_stringi && get_integerv) {
        int count = 0;
        get_integerv(PROBE_GL_NUM_EXTENSIONS, &count);
        for (int i = 0; i < count; ++i)
            printf("extension %s\n", (const char *)get_stringi(PROBE_GL_EXTENSIONS, (unsigned)i));
        return;
    }
    GetString get_string = (GetString)glfwGetProcAddress("glGetString");
    const char *list = (const char *)get_string(PROBE_GL_EXTENSIONS);
    if (!list)
        return;
    const char *word = list;
    while (*word) {
        const size_t length = strcspn(word, " ");
        if (length > 0)
            printf("extension %.*s\n", (int)length, word);
        word += length;
        word += strspn(word, " ");
    }
}

int main(int argc, char **argv) {
    glfwSetErrorCallback(on_error);
    if (!glfwInit())
        return 1;
    set_hints(argc, argv);
    GLFWwindow *window = glfwCreateWindow(32, 32, "context_probe", NULL, NULL);
    if (!window) {
        glfwTerminate();
        return 1;
    }
    glfwMakeContextCurrent(window);

    GetString get_string = (GetString)glfwGetProcAddress("glGetString");
    if (!get_string) {
        glfwTerminate();
        return 1;
    }
    const char *version = (const char *)get_string(PROBE_GL_VERSION);
    printf("version %s\n", version ? version : "");
    const int major = glfwGetWindowAttrib(window, GLFW_CONTEXT_VERSION_MAJOR);
    const int minor = glfwGetWindowAttrib(window, GLFW_CONTEXT_VERSION_MINOR);
    printf("glfw %d.%d\n", major, minor);
    print_extensions(major);

    char name[256];
    while (scanf("%255s", name) == 1)
        printf("resolved %s %d\n", name, glfwGetProcAddress(name) != NULL);

    glfwTerminate();
    return 0;
}
