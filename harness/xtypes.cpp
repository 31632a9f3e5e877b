/*
 * Stream output that gives the X client's value types as short text, for example "200x100 at (3,
 * 4)" for a Rect, with its size before its position.
 */
#include "xtypes.h"

namespace gridlet::test {

std::ostream &operator<<(std::ostream &os, const Point &p) {
    return os << "(" << p.x << ", " << p.y << ")";
}

std::ostream &operator<<(std::ostream &os, const Rect &r) {
    return os << r.width << "x" << r.height << " at (" << r.x << ", " << r.y << ")";
}

std::ostream &operator<<(std::ostream &os, const FrameExtents &e) {
    // Follows the struct's field order, left and right before top and bottom.
    return os << "{left " << e.left << ", right " << e.right << ", top " << e.top << ", bottom "
              << e.bottom << "}";
}

std::ostream &operator<<(std::ostream &os, const Rgb &c) {
    return os << "rgb(" << c.red << ", " << c.green << ", " << c.blue << ")";
}

} // namespace gridlet::test
