/*
 * Forwards the query and its user pointer to glload's gl_load_user.
 */
#include "embedder.h"

int embedder_load(GlUserProcQuery query, void *user) {
    return gl_load_user(query, user);
}
