// gridlet: four hidden windows placed in a two-by-two grid, each with its own clear colour,
// then shown and redrawn after every batch of events until one of them is asked to close.

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>

#include <glload/gl_loader.h>
#include "frame_request.h"
#include "placement_check.h"
#include "position_hints.h"
#include "report.h"
#include "standard_streams.h"
#include "switches.h"
#include "window_show.h"
#include "wm_check.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const int grid_count = 4;
const int grid_size = 200;   // width and height of every window's content area
const int grid_margin = 100; // distance of the grid from the screen origin

const char *const grid_titles[grid_count] = {"Red", "Green", "Blue", "Yellow"};

// Red, green, blue; every window clears with alpha 1.
const GLfloat grid_colors[grid_count][3] = {
    {0.95f, 0.32f, 0.11f},
    {0.5f, 0.8f, 0.16f},
    {0.0f, 0.68f, 0.94f},
    {0.98f, 0.74f, 0.04f},
};

void on_error(int error_code, const char *description) {
    (void)error_code; // the description is what a user can act on; the code is never shown
    gridlet::report_error(description);
}

void on_key(GLFWwindow *window, int key, int scancode, int action, int mods) {
    (void)scancode;
    (void)mods;
    // Holding a key (repeat) or letting it go must not act a second time.
    if (action != GLFW_PRESS)
        return;
    if (key == GLFW_KEY_SPACE) {
        int x = 0;
        int y = 0;
        glfwGetWindowPos(window, &x, &y);
        glfwSetWindowPos(window, x, y);
    } else if (key == GLFW_KEY_ESCAPE) {
        glfwSetWindowShouldClose(window, GLFW_TRUE);
    }
}

// Makes window i hidden, loads its context and moves it to its grid cell.
GLFWwindow *create_window(int i, const gridlet::Switches &switches,
                          gridlet::AskedPlacement &asked) {
    // Window 0 keeps GLFW's default, so it is focused when shown whatever -f says.
    if (i != 0)
        glfwWindowHint(GLFW_FOCUS_ON_SHOW, switches.focus_on_show);
    GLFWwindow *window = glfwCreateWindow(grid_size, grid_size, grid_titles[i], NULL, NULL);
    if (!window)
        return NULL;
    glfwSetKeyCallback(window, on_key);
    glfwMakeContextCurrent(window);

    // A context whose version cannot be read still gets its window; only drawing is lost.
    gl_load(glfwGetProcAddress);
    // The loader stores whatever the query answers, so a slot may be null here; calling
    // through it would crash a program that can still show and move its windows.
    if (gl_slot_glClearColor)
        gl_slot_glClearColor(grid_colors[i][0], grid_colors[i][1], grid_colors[i][2], 1.0f);

    // Each window is spaced by its own frame, read while it is hidden. Only a decorated
    // window's frame is asked of the window manager; one that does not report it leaves the
    // frame unknown, and the window is placed as if it had none.
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    const gridlet::FrameReport report =
        switches.decorated ? gridlet::request_frame(window) : gridlet::FrameReport::readable;
    if (report == gridlet::FrameReport::readable) {
        glfwGetWindowFrameSize(window, &left, &top, &right, &bottom);
    } else {
        const char *const why = report == gridlet::FrameReport::unanswered
                                    ? "did not report the frame of \"%s\" in time"
                                    : "does not report the frame of \"%s\" before it is shown";
        char reason[128];
        snprintf(reason, sizeof reason, why, grid_titles[i]);
        char description[256];
        snprintf(description, sizeof description,
                 "The window manager %s; it is placed as if it had none", reason);
        gridlet::report_error(description);
    }
    const int x = grid_margin + (i & 1) * (grid_size + left + right);
    const int y = grid_margin + (i >> 1) * (grid_size + top + bottom);
    glfwSetWindowPos(window, x, y);
    // So that a window manager that would have the user place it puts it there itself.
    gridlet::mark_position_specified(window, x, y);
    asked = {window, grid_titles[i], x, y, false, report == gridlet::FrameReport::readable};
    return window;
}

// Shows a placed window. On X11 the program waits for the window manager itself, for at most
// wait_ms, and a window manager that did not show one window in time is not waited for again.
// Returns whether the window manager showed it.
bool show_window(GLFWwindow *window, int i, int &wait_ms) {
    const gridlet::ShowReport report = gridlet::map_and_wait(window, wait_ms);
    if (report == gridlet::ShowReport::not_x11) {
        glfwShowWindow(window);
    } else if (report == gridlet::ShowReport::shown) {
        // What glfwShowWindow would have done for it once shown.
        if (glfwGetWindowAttrib(window, GLFW_FOCUS_ON_SHOW))
            glfwFocusWindow(window);
    } else {
        wait_ms = 0;
        char description[256];
        snprintf(description, sizeof description,
                 "The window manager did not show \"%s\" in time; it may show it later, without "
                 "the focus",
                 grid_titles[i]);
        gridlet::report_error(description);
    }
    return report != gridlet::ShowReport::not_shown;
}

// Redraws all four windows; returns 0 when any of them has been asked to close.
int redraw(GLFWwindow *const *windows) {
    int running = 1;
    for (int i = 0; i < grid_count; ++i) {
        glfwMakeContextCurrent(windows[i]);
        // The slot is shared by all contexts; null when the last load found no glClear.
        if (gl_slot_glClear)
            gl_slot_glClear(GL_COLOR_BUFFER_BIT);
        glfwSwapBuffers(windows[i]);
        // Every window is still drawn after one reports, so the last frame is complete.
        if (glfwWindowShouldClose(windows[i]))
            running = 0;
    }
    return running;
}

} // namespace

int main(int argc, char **argv) {
    // First of all: no file the program opens may take the place of a closed standard stream.
    gridlet::reopen_closed_standard_streams();
    // A write to a closed pipe must fail as a write, so that the program says what was lost
    // instead of SIGPIPE ending it without a word: the usage text on a pipe nobody reads is an
    // error line and status 1, and an X server that has gone away is Xlib's report.
    signal(SIGPIPE, SIG_IGN);

    const gridlet::Switches switches = gridlet::read_switches(argc, argv);

    // A check window GLFW cannot read would abort the process inside glfwInit.
    const std::string check_problem = gridlet::check_window_problem();
    if (!check_problem.empty()) {
        gridlet::report_error(check_problem.c_str());
        exit(EXIT_FAILURE);
    }

    // Installed first so that errors raised while GLFW initialises are shown too.
    glfwSetErrorCallback(on_error);
    if (!glfwInit())
        exit(EXIT_FAILURE);

    // Both hints hold for all four windows; hidden so none is seen before it is placed.
    glfwWindowHint(GLFW_DECORATED, switches.decorated);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);

    GLFWwindow *grid_windows[grid_count] = {NULL, NULL, NULL, NULL};
    std::vector<gridlet::AskedPlacement> asked(grid_count);
    for (int i = 0; i < grid_count; ++i) {
        grid_windows[i] = create_window(i, switches, asked[i]);
        if (!grid_windows[i]) {
            // Also destroys the windows made so far.
            glfwTerminate();
            exit(EXIT_FAILURE);
        }
    }
    int show_wait_ms = gridlet::show_timeout_ms;
    for (int i = 0; i < grid_count; ++i)
        asked[i].shown = show_window(grid_windows[i], i, show_wait_ms);
    // The window manager has had its say on each window it showed; what it did otherwise than
    // asked is not left for the user to find out.
    for (const std::string &problem : gridlet::placement_problems(asked, switches.decorated))
        gridlet::report_error(problem.c_str());

    // Blocks between passes; the pass that sees a close request still ends with a wait. The
    // request was the event that ended the wait before, and nothing else need ever come, so that
    // last wait is given an event of its own to return on.
    int running = 1;
    while (running) {
        running = redraw(grid_windows);
        if (!running)
            glfwPostEmptyEvent();
        glfwWaitEvents();
    }

    glfwTerminate();
    exit(EXIT_SUCCESS);
}
