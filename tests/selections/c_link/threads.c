/* Two threads load two scripted contexts of different kinds into tables of their own at once,
 * round after round, each with its context current on it: each table must hold its own context's
 * flags and answers alone. Built with ThreadSanitizer, a race between the loads is a failure. */
#include <glload/gl_loader.h>

#include <pthread.h>
#include <stdio.h>
#include <string.h>

typedef struct Fake {
    const char *version;
    const char *extensions;  /* the one string, before 3.0 */
    const char *const *list; /* by index, from 3.0 on */
    GLint count;
    GlProc answer; /* for every command but the core's own */
} Fake;

static _Thread_local const Fake *current;

static const GLubyte *GLLOAD_APIENTRY get_string(GLenum name) {
    return (const GLubyte *)(name == 0x1F02   ? current->version
                             : name == 0x1F03 ? current->extensions
                                              : NULL);
}

static void GLLOAD_APIENTRY get_integerv(GLenum name, GLint *value) {
    if (name == 0x821D)
        *value = current->count;
}

static const GLubyte *GLLOAD_APIENTRY get_string_i(GLenum name, GLuint index) {
    return name == 0x1F03 && (GLint)index < current->count ? (const GLubyte *)current->list[index]
                                                           : NULL;
}

static void GLLOAD_CALL old_entry(void) {}
static void GLLOAD_CALL new_entry(void) {}

static GlProc GLLOAD_CALL query(const char *name, void *user) {
    (void)user;
    if (strcmp(name, "glGetString") == 0)
        return (GlProc)get_string;
    if (strcmp(name, "glGetIntegerv") == 0)
        return (GlProc)get_integerv;
    if (strcmp(name, "glGetStringi") == 0)
        return (GlProc)get_string_i;
    return current->answer;
}

static const char *const new_list[] = {"GL_KHR_debug"};
/* A 1.5 context listing GL_ARB_sync in its string; a 3.1 one listing GL_KHR_debug by index. */
static const Fake old_context = {"1.5 scripted", "GL_ARB_sync", NULL, 0, old_entry};
static const Fake new_context = {"3.1 scripted", NULL, new_list, 1, new_entry};

enum { rounds = 2000 };

static int table_is(const GlContext *table, const Fake *fake) {
    const int is_new = fake == &new_context;
    return table->has_1_5 && table->has_2_0 == is_new && table->has_2_1 == is_new &&
           table->has_ARB_sync == !is_new && table->has_KHR_debug == is_new &&
           table->glBindBuffer == (GlProc_glBindBuffer)fake->answer &&
           (GlProc)table->glCreateShader == (is_new ? fake->answer : NULL) &&
           (GlProc)table->glFenceSync == (is_new ? NULL : fake->answer) &&
           (GlProc)table->glDebugMessageCallback == (is_new ? fake->answer : NULL);
}

static void *load_rounds(void *fake) {
    static GlContext tables[2];
    GlContext *table = &tables[fake == &new_context];
    current = fake;
    int wrong = 0;
    for (int i = 0; i < rounds; ++i) {
        const int packed = gl_load_context_user(table, query, NULL);
        wrong += packed != (fake == &new_context ? 30001 : 10005) || !table_is(table, fake);
    }
    return (void *)(size_t)wrong;
}

int main(void) {
    pthread_t threads[2];
    const Fake *fakes[2] = {&old_context, &new_context};
    for (int t = 0; t < 2; ++t)
        if (pthread_create(&threads[t], NULL, load_rounds, (void *)fakes[t]) != 0)
            return 2;
    size_t wrong = 0;
    for (int t = 0; t < 2; ++t) {
        void *result = NULL;
        pthread_join(threads[t], &result);
        wrong += (size_t)result;
    }
    if (wrong)
        fprintf(stderr, "%zu of %d rounds left a table that is not its own context's\n", wrong,
                2 * rounds);
    return wrong != 0 || gl_has_1_0 != 0 || gl_slot_glGetString != NULL;
}
