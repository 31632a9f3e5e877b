/*
 * Fetches the property in a single request from its start, copies the items out only when type and
 * format both match, and releases Xlib's buffer itself, so the caller gets plain values.
 */
#include "x11_property.h"

namespace gridlet {

std::vector<unsigned long> property_items(Display *display, Window window, Atom property, Atom type,
                                          long max_items) {
    Atom actual_type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    std::vector<unsigned long> items;
    if (XGetWindowProperty(display, window, property, 0, max_items, False, type, &actual_type,
                           &format, &count, &after, &data) == Success &&
        data && actual_type == type && format == 32) {
        // Format 32 properties come back as longs, whatever the width of long.
        const unsigned long *values = reinterpret_cast<const unsigned long *>(data);
        items.assign(values, values + count);
    }
    // Freed outside the branch above, because Xlib can hand back a buffer even when the type or
    // format is refused.
    if (data)
        XFree(data);
    return items;
}

} // namespace gridlet
