/*
 * A core-profile program written with the usual OpenGL names: draws an orange triangle on blue
 * and reads two pixels back. Exits 0 when the centre has the triangle's colour and a corner the
 * clear colour. Built twice by CMakeLists.txt: with the installed glload and with a loader that
 * glload_add_loader generates for OpenGL 3.3 core.
 */
#include <glload/gl.h>
#include <GLFW/glfw3.h> /* after glload's header, GLFW includes no GL header of its own */

#include <stdio.h>
#include <stdlib.h>

static const char *const vertex_source =
    "#version 330 core\n"
    "layout(location = 0) in vec2 position;\n"
    "void main() { gl_Position = vec4(position, 0.0, 1.0); }\n";
static const char *const fragment_source = "#version 330 core\n"
                                           "out vec4 color;\n"
                                           "void main() { color = vec4(1.0, 0.5, 0.0, 1.0); }\n";

/* Usable at any step once glfwInit has succeeded: glfwTerminate also destroys the window and its
   context. */
static int fail(const char *what) {
    fprintf(stderr, "triangle: %s\n", what);
    glfwTerminate();
    return EXIT_FAILURE;
}

/* Returns 0 on failure, which is never the name of a valid shader, so callers can test the result
   directly. */
static GLuint compile(GLenum kind, const char *source) {
    GLuint shader = glCreateShader(kind);
    GLint compiled = GL_FALSE;
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    return compiled == GL_TRUE ? shader : 0;
}

/* Allows one step per channel, since 0.5 scales to 127.5 and may be stored as 127 or 128. Alpha is
   not compared. */
static int near(const GLubyte *pixel, int r, int g, int b) {
    return abs(pixel[0] - r) <= 1 && abs(pixel[1] - g) <= 1 && abs(pixel[2] - b) <= 1;
}

int main(void) {
    static const GLfloat corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
    GLubyte centre[4] = {0, 0, 0, 0}, corner[4] = {0, 0, 0, 0};
    GLuint vertex, fragment, program, array, buffer;
    GLint linked = GL_FALSE;
    GLFWwindow *window;
    int version, width, height;

    if (!glfwInit())
        return EXIT_FAILURE;
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    /* macOS gives a 3.3 core context only when forward compatibility is asked for as well. */
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    window = glfwCreateWindow(64, 64, "triangle", NULL, NULL);
    if (!window)
        return fail("no OpenGL 3.3 core context");
    glfwMakeContextCurrent(window);

    /* The context must be current by now, and no gl call may come before this load. The result
       packs major * 10000 + minor: 30003 prints as 3.3. */
    version = gl_load(glfwGetProcAddress);
    printf("GL version %d (%d.%d)\n", version, version / 10000, version % 10000);
    if (!gl_has_3_3)
        return fail("the context is not OpenGL 3.3");

    vertex = compile(GL_VERTEX_SHADER, vertex_source);
    fragment = compile(GL_FRAGMENT_SHADER, fragment_source);
    if (!vertex || !fragment)
        return fail("a shader does not compile");
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE)
        return fail("the program does not link");

    /* A core profile has no default vertex array, so one must be bound before the attribute calls
       below. */
    glGenVertexArrays(1, &array);
    glBindVertexArray(array);
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof corners, corners, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    /* Stride 0 means tightly packed pairs, and the null pointer is offset 0 into the bound buffer.
       Attribute 0 matches the shader's location 0. */
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, NULL);

    /* The framebuffer may be larger than the 64 by 64 asked for on a high-density screen, so the
       viewport and read positions follow its real size. */
    glfwGetFramebufferSize(window, &width, &height);
    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 1.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    /* Read without a buffer swap, after which the back buffer's content would be undefined. At
       mid-height the triangle spans x from -0.25 to 0.25, so the centre pixel lies well inside it. */
    glReadPixels(width / 2, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, centre);
    /* Rows count from the bottom, so this is near the top left, (1, 62) at 64 by 64, where only
       the clear colour shows. */
    glReadPixels(1, height - 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, corner);
    printf("centre %d %d %d, corner %d %d %d\n", centre[0], centre[1], centre[2], corner[0],
           corner[1], corner[2]);
    /* An error flag stays set until it is read, so one check here covers the calls above. */
    if (glGetError() != GL_NO_ERROR)
        return fail("OpenGL reported an error");
    if (!near(centre, 255, 128, 0) || !near(corner, 0, 0, 255))
        return fail("the pixels do not show the triangle on the clear colour");
    glfwTerminate();
    return EXIT_SUCCESS;
}
