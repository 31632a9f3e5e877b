// The values the X client reports: points and rectangles in root coordinates, frame extents and
// colours on screen.
#ifndef GRIDLET_HARNESS_XTYPES_H
#define GRIDLET_HARNESS_XTYPES_H

#include <ostream>
#include <tuple>

namespace gridlet::test {

struct Point {
    int x = 0, y = 0;
    auto fields() const { return std::tie(x, y); }
};

struct Rect {
    int x = 0, y = 0;
    int width = 0, height = 0;
    auto fields() const { return std::tie(x, y, width, height); }
};

// In the order of _NET_FRAME_EXTENTS.
struct FrameExtents {
    int left = 0, right = 0, top = 0, bottom = 0;
    auto fields() const { return std::tie(left, right, top, bottom); }
    bool all_zero() const { return fields() == FrameExtents{}.fields(); }
};

// 8 bits a channel.
struct Rgb {
    int red = 0, green = 0, blue = 0;
    auto fields() const { return std::tie(red, green, blue); }
};

// Two values of one of these types are equal when all their fields are.
template <typename T>
auto operator==(const T &a, const T &b) -> decltype(a.fields() == b.fields()) {
    return a.fields() == b.fields();
}
template <typename T>
auto operator!=(const T &a, const T &b) -> decltype(a.fields() != b.fields()) {
    return !(a == b);
}

std::ostream &operator<<(std::ostream &os, const Point &p);
std::ostream &operator<<(std::ostream &os, const Rect &r);
std::ostream &operator<<(std::ostream &os, const FrameExtents &e);
std::ostream &operator<<(std::ostream &os, const Rgb &c);

} // namespace gridlet::test

#endif
