/*
 * Asks libGL directly for addresses, and for the version and extensions of one screen.
 */
#include "driver_report.h"

#include <GL/glx.h>

namespace gridlet::test {

AnyProc glx_query(const char *name) {
    return glXGetProcAddressARB(reinterpret_cast<const GLubyte *>(name));
}

DriverReport glx_report(_XDisplay *display, int screen) {
    DriverReport report;
    // A failed version query ends the report early, with ok false and no extensions.
    if (!glXQueryVersion(display, &report.major, &report.minor))
        return report;
    const char *list = glXQueryExtensionsString(display, screen);
    report.ok = list != nullptr;
    report.extensions = words_of(list);
    return report;
}

} // namespace gridlet::test
