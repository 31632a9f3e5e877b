// What the screen shows: one pixel at a time, or the whole screen as a PNG.
#include "xclient.h"

#include "process.h"

#include <X11/Xutil.h>

#include <stdexcept>

namespace gridlet::test {

namespace {

// A channel of a TrueColor pixel, scaled to 8 bits.
int channel(unsigned long pixel, unsigned long mask) {
    // With no bit set, the loop below would never end.
    if (mask == 0)
        return 0;
    int shift = 0;
    while (!((mask >> shift) & 1UL))
        ++shift;
    const unsigned long max = mask >> shift;
    const unsigned long value = (pixel & mask) >> shift;
    // Adding max / 2 rounds to the nearest value. With mask 0xf800 the shift is 11 and max is 31,
    // so a channel of 16 gives (4080 + 15) / 31 = 132, and 31 gives 255.
    return static_cast<int>((value * 255UL + max / 2) / max);
}

} // namespace

Rgb XClient::pixel(Window window, int x, int y) {
    const Point origin = content_position(window);
    // Read from the root, not the window, so that whatever covers the window at that point is what
    // is seen.
    XImage *image =
        XGetImage(display_, root_, origin.x + x, origin.y + y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        throw std::runtime_error("pixel: cannot read the screen at " +
                                 std::to_string(origin.x + x) + ", " +
                                 std::to_string(origin.y + y));
    const unsigned long value = XGetPixel(image, 0, 0);
    XDestroyImage(image);
    const Visual *visual = DefaultVisual(display_, DefaultScreen(display_));
    return {channel(value, visual->red_mask), channel(value, visual->green_mask),
            channel(value, visual->blue_mask)};
}

void XClient::save_screenshot(const std::string &path) {
    // The import program has a connection of its own, so our requests must have reached the server
    // before it starts.
    sync();
    Process import({"import", "-display", name_, "-window", "root", path});
    const std::optional<ExitStatus> status = import.wait_for_exit(60s);
    // An empty status means that the 60 seconds ran out.
    if (!status || !status->exited_with(0))
        throw std::runtime_error("save_screenshot " + path + ": import " +
                                 (status ? status->describe() : std::string("timed out")) + ": " +
                                 import.stderr_text());
}

} // namespace gridlet::test
