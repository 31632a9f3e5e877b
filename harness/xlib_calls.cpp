/*
 * Turns single Xlib requests into owned C++ values, so callers never free Xlib memory themselves.
 * Each query gives std::nullopt when its request reports failure. The two property readers share
 * one helper, which checks the property's type; they then check the item format before reading the
 * bytes as longs or characters. client_message only fills in an event and leaves the sending to
 * its caller.
 */
#include "xlib_calls.h"

#include <cstdio>
#include <memory>

namespace gridlet::test::xlib {

namespace {

// unique_ptr skips its deleter for a null pointer, so a reply without data never reaches XFree.
struct XFreeDeleter {
    void operator()(void *data) const { XFree(data); }
};
template <typename T>
using XPtr = std::unique_ptr<T, XFreeDeleter>;

struct PropertyReply {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    XPtr<unsigned char> data;
};

std::optional<PropertyReply> get_property(Display *display, ::Window window, Atom property,
                                          Atom type, long max_length) {
    PropertyReply reply;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    // max_length counts 32-bit units: text's 1024 allows 4096 bytes, and anything past the limit
    // is left out.
    const int status = XGetWindowProperty(display, window, property, 0, max_length, False, type,
                                          &reply.type, &reply.format, &reply.count, &after, &data);
    // Taken over before the checks, so that the early return frees the data too.
    reply.data.reset(data);
    // A missing property still gives Success, but with type None, and one of another type reports
    // its real type; comparing types catches both.
    if (status != Success || reply.type != type || (reply.count > 0 && !reply.data))
        return std::nullopt;
    return reply;
}

} // namespace

std::string hex(unsigned long value) {
    char text[32];
    std::snprintf(text, sizeof text, "0x%lx", value);
    return text;
}

std::optional<Tree> query_tree(Display *display, ::Window window) {
    ::Window root = None;
    Tree tree;
    ::Window *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &tree.parent, &children, &count))
        return std::nullopt;
    // Frees Xlib's array on return, after its items have been copied into the tree.
    const XPtr<::Window> owned(children);
    tree.children.assign(children, children + count);
    return tree;
}

std::optional<Geometry> geometry(Display *display, ::Window window) {
    ::Window root = None;
    Geometry g;
    unsigned int depth = 0;
    if (!XGetGeometry(display, window, &root, &g.x, &g.y, &g.width, &g.height, &g.border, &depth))
        return std::nullopt;
    return g;
}

std::optional<XWindowAttributes> attributes(Display *display, ::Window window) {
    XWindowAttributes result;
    if (!XGetWindowAttributes(display, window, &result))
        return std::nullopt;
    return result;
}

std::optional<std::vector<unsigned long>> longs(Display *display, ::Window window, Atom property,
                                                Atom type) {
    const std::optional<PropertyReply> reply = get_property(display, window, property, type, 4096);
    if (!reply || reply->format != 32)
        return std::nullopt;
    // Xlib hands out format 32 items as C longs, 8 bytes apart where long has 64 bits, so the
    // pointer must step by long.
    const auto *items = reinterpret_cast<const unsigned long *>(reply->data.get());
    return std::vector<unsigned long>(items, items + reply->count);
}

std::optional<std::string> text(Display *display, ::Window window, Atom property, Atom type) {
    const std::optional<PropertyReply> reply = get_property(display, window, property, type, 1024);
    if (!reply || reply->format != 8)
        return std::nullopt;
    return std::string(reinterpret_cast<const char *>(reply->data.get()), reply->count);
}

XEvent client_message(::Window window, Atom type, long l0, long l1, long l2) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = type;
    event.xclient.format = 32;
    event.xclient.data.l[0] = l0;
    event.xclient.data.l[1] = l1;
    event.xclient.data.l[2] = l2;
    return event;
}

} // namespace gridlet::test::xlib
