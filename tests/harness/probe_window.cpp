// A plain Xlib window for the harness's own tests:
//   x_probe_window TITLE X Y WIDTH HEIGHT RRGGBB [undecorated]
// It asks for its position to be kept, fills itself with the colour, answers pings, and writes
// one line on stdout for each thing that happens to it: "mapped", "press KEYSYM",
// "release KEYSYM", "focus in", "delete" (after which it exits 0).
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char **argv) {
    // The program name and six arguments are required, so argc is at least 7; the exit status is 2
    // for bad usage, 1 for no display.
    if (argc < 7) {
        std::fprintf(stderr, "usage: %s TITLE X Y WIDTH HEIGHT RRGGBB [undecorated]\n", argv[0]);
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display\n");
        return 1;
    }
    const int x = std::atoi(argv[2]);
    const int y = std::atoi(argv[3]);
    const unsigned width = static_cast<unsigned>(std::atoi(argv[4]));
    // Width and height must be positive: X refuses a window with a zero dimension, and atoi gives
    // 0 for text that is no number.
    const unsigned height = static_cast<unsigned>(std::atoi(argv[5]));
    // The hex digits serve directly as a pixel value, with no colormap lookup, so "ff8000" shows
    // as orange only on a visual laid out as 8-bit red, green, blue from the top.
    const unsigned long colour = std::strtoul(argv[6], nullptr, 16);
    const bool undecorated = argc > 7 && std::strcmp(argv[7], "undecorated") == 0;

    const Window root = DefaultRootWindow(display);
    // The colour is the window's background, which the server paints itself, so the loop needs no
    // Expose handling.
    const Window window = XCreateSimpleWindow(display, root, x, y, width, height, 0, 0, colour);
    // Selected before the window is mapped, or its MapNotify could be missed. Client messages from
    // the window manager arrive without a mask.
    XSelectInput(display, window,
                 KeyPressMask | KeyReleaseMask | FocusChangeMask | StructureNotifyMask);
    XStoreName(display, window, argv[1]);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    XChangeProperty(display, window, XInternAtom(display, "_NET_WM_NAME", False), utf8, 8,
                    PropModeReplace, reinterpret_cast<unsigned char *>(argv[1]),
                    static_cast<int>(std::strlen(argv[1])));

    // Keep the position asked for, content origin included, whatever the frame.
    XSizeHints *size = XAllocSizeHints();
    size->flags = USPosition | PPosition | PWinGravity;
    size->x = x;
    size->y = y;
    // With static gravity x and y name the place of the window's content, so a frame is put around
    // it without shifting it.
    size->win_gravity = StaticGravity;
    XSetWMNormalHints(display, window, size);
    XFree(size);
    XWMHints *hints = XAllocWMHints();
    hints->flags = InputHint;
    hints->input = True;
    XSetWMHints(display, window, hints);
    XFree(hints);
    if (undecorated) {
        // The first long is the flags word, where 2 marks the third field, decorations, as valid;
        // its 0 asks for none. Format 32 properties are passed as longs, even where a long has 64
        // bits.
        const long motif[5] = {2 /* decorations */, 0, 0, 0, 0};
        const Atom motif_atom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
        XChangeProperty(display, window, motif_atom, motif_atom, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char *>(motif), 5);
    }

    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    Atom wanted[2] = {XInternAtom(display, "WM_DELETE_WINDOW", False),
                      XInternAtom(display, "_NET_WM_PING", False)};
    XSetWMProtocols(display, window, wanted, 2);
    // Mapped last, so that the title, hints and protocols are already set when a window manager
    // first looks at the window.
    XMapWindow(display, window);

    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type == MapNotify) {
            std::printf("mapped\n");
        } else if (event.type == KeyPress || event.type == KeyRelease) {
            // Index 0 is the unshifted symbol, so Shift with the A key still prints "a".
            const KeySym keysym = XLookupKeysym(&event.xkey, 0);
            const char *name = XKeysymToString(keysym);
            std::printf("%s %s\n", event.type == KeyPress ? "press" : "release", name ? name : "?");
        } else if (event.type == FocusIn) {
            std::printf("focus in\n");
        } else if (event.type == ClientMessage && event.xclient.message_type == protocols) {
            const Atom what = static_cast<Atom>(event.xclient.data.l[0]);
            if (what == wanted[0]) {
                std::printf("delete\n");
                std::fflush(stdout);
                XCloseDisplay(display);
                return 0;
            }
            if (what == wanted[1]) {
                // A ping is answered by sending the same message back to the root window; the
                // timestamp and window in its data stay untouched so that the window manager can
                // match the reply.
                XEvent reply = event;
                reply.xclient.window = root;
                XSendEvent(display, root, False, SubstructureNotifyMask | SubstructureRedirectMask,
                           &reply);
            }
        }
        // Stdout is block-buffered on a pipe, so without this a waiting reader would not see the
        // line until much later.
        std::fflush(stdout);
    }
}
