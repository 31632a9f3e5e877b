/* The include line of old; it must fail to compile now. */
#include <gl_loader.h>
