/* A library built on glload: it loads the current context through the query it is given. */
#ifndef EMBEDDER_H
#define EMBEDDER_H

#include <glload/gl_loader.h>

/* The packed version of the loaded context, 0 when none could be read. */
int embedder_load(GlUserProcQuery query, void *user);

#endif
