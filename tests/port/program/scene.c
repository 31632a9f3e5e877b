/* The scene's OpenGL: shaders, buffers, a texture, the draws and the read-back. */
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include "scene.h"

#include <stdio.h>
#include <string.h>

/* The locations are fixed in the source because the attribute pointers in scene_draw use 0 and 1
   without asking the program. */
static const char *const vertex_source =
    "#version 330 core\n"
    "layout(location = 0) in vec2 position;\n"
    "layout(location = 1) in vec3 colour;\n"
    "out vec3 v_colour;\n"
    "void main() { v_colour = colour; gl_Position = vec4(position, 0.0, 1.0); }\n";
/* The vertex colour is multiplied by the texture's red channel, so a full texel (255, read as 1.0)
   leaves it unchanged and a texture that cannot be sampled shows as black. */
static const char *const fragment_source =
    "#version 330 core\n"
    "in vec3 v_colour;\n"
    "uniform sampler2D shade;\n"
    "out vec4 colour;\n"
    "void main() { colour = vec4(v_colour * texture(shade, vec2(0.5)).r, 1.0); }\n";

/* Two quads, position and colour: orange on the left, sky blue on the right. */
/* clang-format off */
static const GLfloat vertices[] = {
    -0.9f, -0.8f, 1.0f, 0.5f, 0.0f,  -0.1f, -0.8f, 1.0f, 0.5f, 0.0f,
    -0.1f, 0.8f,  1.0f, 0.5f, 0.0f,  -0.9f, 0.8f,  1.0f, 0.5f, 0.0f,
    0.1f,  -0.8f, 0.0f, 0.5f, 1.0f,  0.9f,  -0.8f, 0.0f, 0.5f, 1.0f,
    0.9f,  0.8f,  0.0f, 0.5f, 1.0f,  0.1f,  0.8f,  0.0f, 0.5f, 1.0f,
};
/* clang-format on */

#ifdef GL_VERSION_3_2
/* One quad's indices, drawn twice from different base vertices. */
static const GLushort indices[] = {0, 1, 2, 2, 3, 0};
#else
/* Without base-vertex draws one call covers both quads, so the second six indices are the first
   six plus 4. */
static const GLushort indices[] = {0, 1, 2, 2, 3, 0, 4, 5, 6, 6, 7, 4};
#endif

#ifdef GL_VERSION_4_3
/* Counts only the message scene_draw inserts, so that messages of the driver's own do not alter
   the total. The user pointer is the report's debug_messages counter. */
static void APIENTRY on_debug_message(GLenum source, GLenum type, GLuint id, GLenum severity,
                                      GLsizei length, const GLchar *message, const void *user) {
    (void)source;
    (void)severity;
    (void)length;
    if (type == GL_DEBUG_TYPE_MARKER && id == 42 && strcmp(message, "scene") == 0)
        ++*(int *)user;
}
#endif

/* Returns the shader even when it does not compile, after printing its log; linking then fails,
   and scene_draw gives up there. */
static GLuint compile(GLenum kind, const char *source) {
    GLuint shader = glCreateShader(kind);
    GLint ok = GL_FALSE;
    glShaderSource(shader, 1, &source, NULL);
    glCompileShader(shader);
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024];
        glGetShaderInfoLog(shader, sizeof log, NULL, log);
        fprintf(stderr, "scene: shader: %s\n", log);
    }
    return shader;
}

/* Walks the indexed list, since a core profile has no single extension string. Whole names are
   compared, so a name that is merely the start of a longer one does not match. */
static int has_extension(const char *name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i)
        if (strcmp((const char *)glGetStringi(GL_EXTENSIONS, (GLuint)i), name) == 0)
            return 1;
    return 0;
}

/* Needs a current context. Returns 1 only when the program links and no GL error is recorded by
   the end; paths lists the optional routes taken, in order. */
int scene_draw(scene_resolver resolve, int width, int height, struct scene_report *report) {
    memset(report, 0, sizeof *report);
    (void)resolve;
#ifdef GL_VERSION_4_3
    {
        PFNGLDEBUGMESSAGECALLBACKPROC set_callback =
            (PFNGLDEBUGMESSAGECALLBACKPROC)resolve("glDebugMessageCallback");
        /* The resolver's answer picks the path at run time: with a null, debug output is skipped
           and the rest is drawn as usual. */
        if (set_callback) {
            glEnable(GL_DEBUG_OUTPUT);
            /* Makes the callback run before glDebugMessageInsert returns, on this thread, so the
               counter is up to date when the caller reads it. */
            glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
            set_callback(on_debug_message, &report->debug_messages);
            glDebugMessageInsert(GL_DEBUG_SOURCE_APPLICATION, GL_DEBUG_TYPE_MARKER, 42,
                                 GL_DEBUG_SEVERITY_NOTIFICATION, -1, "scene");
            report->paths[report->path_count++] = "debug-output";
        }
    }
#endif

    GLuint program = glCreateProgram();
    GLuint vertex = compile(GL_VERTEX_SHADER, vertex_source);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragment_source);
    GLint linked = GL_FALSE;
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    /* A shader attached to a program is only marked for deletion here and lives on until the
       program is deleted. */
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    if (!linked) {
        fprintf(stderr, "scene: the program does not link\n");
        return 0;
    }

    GLuint array, buffers[2], texture;
    glGenVertexArrays(1, &array);
    /* A core profile cannot draw without a vertex array bound. It also records the index buffer
       binding and the attribute layout, so it comes before them. */
    glBindVertexArray(array);
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, sizeof vertices, vertices, GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof indices, indices, GL_STATIC_DRAW);
    /* Each vertex is five floats, 20 bytes: the position starts at byte 0 and the colour at byte
       8. */
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 5 * sizeof(GLfloat), (const void *)0);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, 5 * sizeof(GLfloat),
                          (const void *)(2 * sizeof(GLfloat)));
    glEnableVertexAttribArray(0);
    glEnableVertexAttribArray(1);

    const GLubyte full = 255;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, 1, 1, 0, GL_RED, GL_UNSIGNED_BYTE, &full);
    /* The default minifying filter reads mipmaps, and only level 0 exists; without this line the
       texture would be incomplete and the quads black. */
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
#ifdef GL_EXT_texture_filter_anisotropic
    if (has_extension("GL_EXT_texture_filter_anisotropic")) {
        GLfloat most = 0.0f;
        glGetFloatv(GL_MAX_TEXTURE_MAX_ANISOTROPY_EXT, &most);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_MAX_ANISOTROPY_EXT, most);
        report->paths[report->path_count++] = "anisotropic";
    }
#endif

    glViewport(0, 0, width, height);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glUseProgram(program);
    /* Sets the uniform of the program in use, so it must follow glUseProgram; 0 is the texture
       unit active by default, where the texture was bound. */
    glUniform1i(glGetUniformLocation(program, "shade"), 0);
#ifdef GL_VERSION_3_2
    glDrawElementsBaseVertex(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, (const void *)0, 0);
    /* The base of 4 is added to each index, so 0, 1, 2 fetch vertices 4, 5, 6 and the same buffer
       draws the right quad. */
    glDrawElementsBaseVertex(GL_TRIANGLES, 6, GL_UNSIGNED_SHORT, (const void *)0, 4);
    report->paths[report->path_count++] = "base-vertex";
#else
    glDrawElements(GL_TRIANGLES, 12, GL_UNSIGNED_SHORT, (const void *)0);
#endif
    /* At 64 x 32 the two pixels are (16, 16) and (48, 16), well inside the left and right quads. */
    glReadPixels(width / 4, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, report->left);
    glReadPixels(width * 3 / 4, height / 2, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, report->right);

    glDeleteTextures(1, &texture);
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &array);
    glDeleteProgram(program);
    /* GL keeps an error until it is asked for, so this one query covers all the calls above. */
    return glGetError() == GL_NO_ERROR;
}
