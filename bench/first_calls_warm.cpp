// The driver's side of the first calls, without any loader: each command through the address
// glXGetProcAddressARB gives, cast to its type as glload's everything selection declares it.
#include <glload/gl_loader.h>
#include "first_calls.h"

extern "C" GlProc glXGetProcAddressARB(const GLubyte *name);

namespace first_use {

namespace {

struct RawCall {
    const char *name;
    int major;
    int minor;
    void (*call)(GlProc address);
};

#define FIRST_CALL(name, major, minor, args)                                                       \
    {#name, major, minor, [](GlProc address) { reinterpret_cast<GlProc_##name>(address) args; }},
const RawCall raw_calls[] = {
#include "first_calls.inc"
};
#undef FIRST_CALL

} // namespace

int warm_up_driver(int major, int minor) {
    int called = 0;
    for (const RawCall &c : raw_calls) {
        if (c.major > major || (c.major == major && c.minor > minor))
            continue;
        c.call(glXGetProcAddressARB(reinterpret_cast<const GLubyte *>(c.name)));
        ++called;
    }
    return called;
}

} // namespace first_use
