// A stand-in for GLFW that records every call the program makes and plays back a script.
//
// GRIDLET_RECORDER_LOG names the file that receives one line per call (written unbuffered, so
// it survives exit). GRIDLET_RECORDER_SCRIPT names a script file, one directive a line:
//
//   fail-init                           glfwInit returns GLFW_FALSE
//   fail-create <n>                     the n-th glfwCreateWindow call (from 0) returns null
//   frame <w> <left> <top> <right> <bottom>   frame extents of window w (default all 0)
//   pos <w> <x> <y>                     position glfwGetWindowPos reports for w
//   error <function> <call> <code> <description...>
//                                       raise an error inside the call-th call (from 1)
//   key <wait> <w> <key> <action>       deliver a key event inside the wait-th glfwWaitEvents
//   close <wait> <w>                    the close control of w, inside that wait
//   gl-version <text...>                GL_VERSION of every context (default "3.3 Fake")
//   gl-extensions <name...>             the extensions every context offers
//   null-proc <name>                    glfwGetProcAddress answers null for that name
//   wait-limit <n>                      give up (exit 97) on the n-th wait, in case of a hang
//   x11                                 glfwGetX11Display answers a real connection to the
//                                       server DISPLAY names, and glfwGetX11Window a real
//                                       unmapped window of its own for each window (default:
//                                       null and 0, as on a display that is not X11)
//
// A call's line is written as it returns, after the errors raised inside it; glfwWaitEvents is
// written as it starts, so that the events it delivers and what they cause follow it.
// Windows are written w0, w1, ... in creation order. The only GL commands handed out are
// glGetString, glGetStringi, glGetIntegerv, glClearColor and glClear; each logs the window
// whose context is current.

#define GLFW_INCLUDE_NONE
#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <X11/Xutil.h>

#include <glload/gl_loader.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct FakeWindow {
    int index = 0;
    int should_close = 0;
    int x = 0;
    int y = 0;
    bool reports_scripted_pos = false;
    int reported_x = 0;
    int reported_y = 0;
    int frame[4] = {0, 0, 0, 0};
    int focus_on_show = GLFW_TRUE; // the hint's value when it was made
    GLFWkeyfun key_callback = nullptr;
    Window x11_window = 0; // made on the first glfwGetX11Window, with the x11 directive
};

struct Event {
    int wait = 0;
    bool is_close = false;
    int window = 0;
    int key = 0;
    int action = 0;
};

struct RaisedError {
    std::string function;
    int call = 0;
    int code = 0;
    std::string description;
};

const int max_windows = 16;

struct Recorder {
    bool ready = false;
    int log_fd = -1;
    bool fail_init = false;
    int fail_create = -1;
    int wait_limit = 50;
    bool x11 = false;
    Display *x11_display = nullptr;
    std::string gl_version = "3.3 Fake";
    std::vector<std::string> gl_extensions;
    std::string gl_extension_string;
    std::vector<std::string> null_procs;
    std::vector<Event> events;
    std::vector<RaisedError> errors;
    std::map<std::string, int> calls; // per function, for "error"
    GLFWerrorfun error_callback = nullptr;
    FakeWindow windows[max_windows];
    int created = 0;  // glfwCreateWindow calls so far, failed ones included
    int waits = 0;    // glfwWaitEvents calls so far
    int current = -1; // window whose context is current, -1 for none
    int focus_on_show_hint = GLFW_TRUE;
};

Recorder recorder;

void log_line(const char *format, ...) {
    if (recorder.log_fd < 0)
        return;
    char line[1024];
    va_list args;
    va_start(args, format);
    int length = vsnprintf(line, sizeof line - 1, format, args);
    va_end(args);
    if (length < 0)
        return;
    if (length > static_cast<int>(sizeof line) - 2)
        length = static_cast<int>(sizeof line) - 2;
    line[length++] = '\n';
    // One write per line: nothing is buffered in the process, so exit cannot lose it.
    ssize_t written = write(recorder.log_fd, line, static_cast<size_t>(length));
    (void)written;
}

[[noreturn]] void script_error(const std::string &line) {
    fprintf(stderr, "glfw_recorder: bad script line: %s\n", line.c_str());
    _exit(98);
}

FakeWindow &scripted_window(int index, const std::string &line) {
    if (index < 0 || index >= max_windows)
        script_error(line);
    return recorder.windows[index];
}

std::string rest_of(std::istringstream &in) {
    std::string rest;
    std::getline(in >> std::ws, rest);
    return rest;
}

void read_script(const char *path) {
    std::ifstream file(path);
    if (!file) {
        fprintf(stderr, "glfw_recorder: cannot read script %s\n", path);
        _exit(98);
    }
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#')
            continue;
        if (word == "fail-init") {
            recorder.fail_init = true;
        } else if (word == "fail-create") {
            if (!(in >> recorder.fail_create))
                script_error(line);
        } else if (word == "frame") {
            int index = -1;
            int extents[4];
            if (!(in >> index >> extents[0] >> extents[1] >> extents[2] >> extents[3]))
                script_error(line);
            memcpy(scripted_window(index, line).frame, extents, sizeof extents);
        } else if (word == "pos") {
            int index = -1;
            int x = 0;
            int y = 0;
            if (!(in >> index >> x >> y))
                script_error(line);
            FakeWindow &window = scripted_window(index, line);
            window.reports_scripted_pos = true;
            window.reported_x = x;
            window.reported_y = y;
        } else if (word == "error") {
            RaisedError error;
            if (!(in >> error.function >> error.call >> error.code))
                script_error(line);
            error.description = rest_of(in);
            recorder.errors.push_back(error);
        } else if (word == "key") {
            Event event;
            if (!(in >> event.wait >> event.window >> event.key >> event.action))
                script_error(line);
            scripted_window(event.window, line);
            recorder.events.push_back(event);
        } else if (word == "close") {
            Event event;
            event.is_close = true;
            if (!(in >> event.wait >> event.window))
                script_error(line);
            scripted_window(event.window, line);
            recorder.events.push_back(event);
        } else if (word == "gl-version") {
            recorder.gl_version = rest_of(in);
        } else if (word == "gl-extensions") {
            recorder.gl_extensions.clear();
            while (in >> word)
                recorder.gl_extensions.push_back(word);
        } else if (word == "null-proc") {
            if (!(in >> word))
                script_error(line);
            recorder.null_procs.push_back(word);
        } else if (word == "wait-limit") {
            if (!(in >> recorder.wait_limit))
                script_error(line);
        } else if (word == "x11") {
            recorder.x11 = true;
        } else {
            script_error(line);
        }
    }
}

// Every entry point starts here: the script is read on the first call of the process.
void begin_call(const char *function) {
    if (!recorder.ready) {
        recorder.ready = true;
        recorder.gl_extensions = {"GL_ARB_multisample", "GL_KHR_debug"};
        for (int i = 0; i < max_windows; ++i)
            recorder.windows[i].index = i;
        if (const char *path = getenv("GRIDLET_RECORDER_SCRIPT"))
            read_script(path);
        for (const std::string &name : recorder.gl_extensions)
            recorder.gl_extension_string +=
                (recorder.gl_extension_string.empty() ? "" : " ") + name;
        if (const char *path = getenv("GRIDLET_RECORDER_LOG")) {
            recorder.log_fd = open(path, O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
            if (recorder.log_fd < 0) {
                fprintf(stderr, "glfw_recorder: cannot write log %s\n", path);
                _exit(98);
            }
        }
    }
    if (function == nullptr) // only make sure the script is read and the log open
        return;
    const int call = ++recorder.calls[function];
    // Raised where GLFW would: inside the call, through the callback installed at the time.
    for (const RaisedError &error : recorder.errors) {
        if (error.function != function || error.call != call)
            continue;
        log_line("event error %d %s", error.code, error.description.c_str());
        if (recorder.error_callback)
            recorder.error_callback(error.code, error.description.c_str());
    }
}

FakeWindow *window_of(GLFWwindow *handle) {
    for (FakeWindow &window : recorder.windows)
        if (reinterpret_cast<GLFWwindow *>(&window) == handle)
            return &window;
    return nullptr;
}

GLFWwindow *handle_of(FakeWindow &window) {
    return reinterpret_cast<GLFWwindow *>(&window);
}

// "w2", "null", or "bad" for a pointer the recorder never handed out.
std::string name_of(GLFWwindow *handle) {
    if (!handle)
        return "null";
    const FakeWindow *window = window_of(handle);
    return window ? "w" + std::to_string(window->index) : "bad";
}

std::string current_name() {
    return recorder.current < 0 ? "none" : "w" + std::to_string(recorder.current);
}

const char *callback_name(const void *callback) {
    return callback ? "fn" : "null";
}

// ---- Fake GL commands -------------------------------------------------------------------------

const GLubyte *fake_glGetString(GLenum name) {
    const char *answer = nullptr;
    if (name == GL_VERSION)
        answer = recorder.gl_version.c_str();
    else if (name == GL_EXTENSIONS)
        answer = recorder.gl_extension_string.c_str();
    log_line("glGetString %s 0x%X -> %s", current_name().c_str(), name, answer ? answer : "null");
    return reinterpret_cast<const GLubyte *>(answer);
}

const GLubyte *fake_glGetStringi(GLenum name, GLuint index) {
    const char *answer = nullptr;
    if (name == GL_EXTENSIONS && index < recorder.gl_extensions.size())
        answer = recorder.gl_extensions[index].c_str();
    log_line("glGetStringi %s 0x%X %u -> %s", current_name().c_str(), name, index,
             answer ? answer : "null");
    return reinterpret_cast<const GLubyte *>(answer);
}

void fake_glGetIntegerv(GLenum name, GLint *data) {
    if (name == GL_NUM_EXTENSIONS && data)
        *data = static_cast<GLint>(recorder.gl_extensions.size());
    log_line("glGetIntegerv %s 0x%X -> %d", current_name().c_str(), name, data ? *data : 0);
}

void fake_glClearColor(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha) {
    // Nine significant digits tell any two floats apart.
    log_line("glClearColor %s %.9g %.9g %.9g %.9g", current_name().c_str(), red, green, blue,
             alpha);
}

void fake_glClear(GLbitfield mask) {
    log_line("glClear %s 0x%X", current_name().c_str(), mask);
}

// The slot types make the compiler check each fake against the command's signature.
const GlProc_glGetString checked_glGetString = fake_glGetString;
const GlProc_glGetStringi checked_glGetStringi = fake_glGetStringi;
const GlProc_glGetIntegerv checked_glGetIntegerv = fake_glGetIntegerv;
const GlProc_glClearColor checked_glClearColor = fake_glClearColor;
const GlProc_glClear checked_glClear = fake_glClear;

GLFWglproc lookup_gl(const char *name) {
    for (const std::string &null_name : recorder.null_procs)
        if (null_name == name)
            return nullptr;
    if (strcmp(name, "glGetString") == 0)
        return reinterpret_cast<GLFWglproc>(checked_glGetString);
    if (strcmp(name, "glGetStringi") == 0)
        return reinterpret_cast<GLFWglproc>(checked_glGetStringi);
    if (strcmp(name, "glGetIntegerv") == 0)
        return reinterpret_cast<GLFWglproc>(checked_glGetIntegerv);
    if (strcmp(name, "glClearColor") == 0)
        return reinterpret_cast<GLFWglproc>(checked_glClearColor);
    if (strcmp(name, "glClear") == 0)
        return reinterpret_cast<GLFWglproc>(checked_glClear);
    return nullptr;
}

} // namespace

// ---- The GLFW functions the program uses --------------------------------------------------------

GLFWerrorfun glfwSetErrorCallback(GLFWerrorfun callback) {
    begin_call("glfwSetErrorCallback");
    log_line("glfwSetErrorCallback %s", callback_name(reinterpret_cast<const void *>(callback)));
    const GLFWerrorfun previous = recorder.error_callback;
    recorder.error_callback = callback;
    return previous;
}

int glfwInit(void) {
    begin_call("glfwInit");
    const int result = recorder.fail_init ? GLFW_FALSE : GLFW_TRUE;
    log_line("glfwInit -> %d", result);
    return result;
}

void glfwTerminate(void) {
    begin_call("glfwTerminate");
    log_line("glfwTerminate");
}

void glfwWindowHint(int hint, int value) {
    begin_call("glfwWindowHint");
    log_line("glfwWindowHint 0x%X %d", static_cast<unsigned>(hint), value);
    if (hint == GLFW_FOCUS_ON_SHOW)
        recorder.focus_on_show_hint = value;
}

GLFWwindow *glfwCreateWindow(int width, int height, const char *title, GLFWmonitor *monitor,
                             GLFWwindow *share) {
    begin_call("glfwCreateWindow");
    const int index = recorder.created++;
    GLFWwindow *handle = nullptr;
    if (index != recorder.fail_create && index < max_windows) {
        handle = handle_of(recorder.windows[index]);
        recorder.windows[index].focus_on_show = recorder.focus_on_show_hint;
    }
    log_line("glfwCreateWindow %d %d \"%s\" %s %s -> %s", width, height, title ? title : "(null)",
             monitor ? "monitor" : "null", name_of(share).c_str(), name_of(handle).c_str());
    return handle;
}

GLFWkeyfun glfwSetKeyCallback(GLFWwindow *handle, GLFWkeyfun callback) {
    begin_call("glfwSetKeyCallback");
    log_line("glfwSetKeyCallback %s %s", name_of(handle).c_str(),
             callback_name(reinterpret_cast<const void *>(callback)));
    FakeWindow *window = window_of(handle);
    if (!window)
        return nullptr;
    const GLFWkeyfun previous = window->key_callback;
    window->key_callback = callback;
    return previous;
}

void glfwMakeContextCurrent(GLFWwindow *handle) {
    begin_call("glfwMakeContextCurrent");
    log_line("glfwMakeContextCurrent %s", name_of(handle).c_str());
    const FakeWindow *window = window_of(handle);
    recorder.current = window ? window->index : -1;
}

GLFWglproc glfwGetProcAddress(const char *procname) {
    begin_call("glfwGetProcAddress");
    const GLFWglproc answer = procname ? lookup_gl(procname) : nullptr;
    log_line("glfwGetProcAddress %s %s -> %s", current_name().c_str(),
             procname ? procname : "(null)", callback_name(reinterpret_cast<const void *>(answer)));
    return answer;
}

void glfwGetWindowFrameSize(GLFWwindow *handle, int *left, int *top, int *right, int *bottom) {
    begin_call("glfwGetWindowFrameSize");
    const FakeWindow *window = window_of(handle);
    int extents[4] = {0, 0, 0, 0};
    if (window)
        memcpy(extents, window->frame, sizeof extents);
    int *const out[4] = {left, top, right, bottom};
    for (int i = 0; i < 4; ++i)
        if (out[i])
            *out[i] = extents[i];
    log_line("glfwGetWindowFrameSize %s -> %d %d %d %d", name_of(handle).c_str(), extents[0],
             extents[1], extents[2], extents[3]);
}

void glfwSetWindowPos(GLFWwindow *handle, int xpos, int ypos) {
    begin_call("glfwSetWindowPos");
    log_line("glfwSetWindowPos %s %d %d", name_of(handle).c_str(), xpos, ypos);
    if (FakeWindow *window = window_of(handle)) {
        window->x = xpos;
        window->y = ypos;
        if (window->x11_window) {
            XMoveWindow(recorder.x11_display, window->x11_window, xpos, ypos);
            XSync(recorder.x11_display, False);
        }
    }
}

void glfwGetWindowPos(GLFWwindow *handle, int *xpos, int *ypos) {
    begin_call("glfwGetWindowPos");
    const FakeWindow *window = window_of(handle);
    int x = 0;
    int y = 0;
    if (window) {
        x = window->reports_scripted_pos ? window->reported_x : window->x;
        y = window->reports_scripted_pos ? window->reported_y : window->y;
    }
    if (xpos)
        *xpos = x;
    if (ypos)
        *ypos = y;
    log_line("glfwGetWindowPos %s -> %d %d", name_of(handle).c_str(), x, y);
}

void glfwShowWindow(GLFWwindow *handle) {
    begin_call("glfwShowWindow");
    log_line("glfwShowWindow %s", name_of(handle).c_str());
}

int glfwGetWindowAttrib(GLFWwindow *handle, int attrib) {
    begin_call("glfwGetWindowAttrib");
    const FakeWindow *window = window_of(handle);
    const int result = window && attrib == GLFW_FOCUS_ON_SHOW ? window->focus_on_show : 0;
    log_line("glfwGetWindowAttrib %s 0x%X -> %d", name_of(handle).c_str(),
             static_cast<unsigned>(attrib), result);
    return result;
}

void glfwFocusWindow(GLFWwindow *handle) {
    begin_call("glfwFocusWindow");
    log_line("glfwFocusWindow %s", name_of(handle).c_str());
}

void glfwSwapBuffers(GLFWwindow *handle) {
    begin_call("glfwSwapBuffers");
    log_line("glfwSwapBuffers %s", name_of(handle).c_str());
}

int glfwWindowShouldClose(GLFWwindow *handle) {
    begin_call("glfwWindowShouldClose");
    const FakeWindow *window = window_of(handle);
    const int result = window ? window->should_close : 0;
    log_line("glfwWindowShouldClose %s -> %d", name_of(handle).c_str(), result);
    return result;
}

void glfwSetWindowShouldClose(GLFWwindow *handle, int value) {
    begin_call("glfwSetWindowShouldClose");
    log_line("glfwSetWindowShouldClose %s %d", name_of(handle).c_str(), value);
    if (FakeWindow *window = window_of(handle))
        window->should_close = value;
}

void glfwWaitEvents(void) {
    begin_call(nullptr);
    log_line("glfwWaitEvents");
    begin_call("glfwWaitEvents");
    const int wait = ++recorder.waits;
    if (wait >= recorder.wait_limit) {
        log_line("wait limit reached");
        _exit(97);
    }
    for (const Event &event : recorder.events) {
        if (event.wait != wait)
            continue;
        FakeWindow &window = recorder.windows[event.window];
        if (event.is_close) {
            // What the window system's close control does: set the flag, call nothing.
            log_line("event close w%d", event.window);
            window.should_close = GLFW_TRUE;
        } else {
            log_line("event key w%d %d %d", event.window, event.key, event.action);
            if (window.key_callback)
                window.key_callback(handle_of(window), event.key, 0, event.action, 0);
        }
    }
}

void glfwPostEmptyEvent(void) {
    begin_call("glfwPostEmptyEvent");
    log_line("glfwPostEmptyEvent");
}

// ---- Native access, for the program's own requests to the X server ------------------------------

Display *glfwGetX11Display(void) {
    begin_call("glfwGetX11Display");
    if (recorder.x11 && !recorder.x11_display) {
        recorder.x11_display = XOpenDisplay(nullptr);
        if (!recorder.x11_display) {
            fprintf(stderr, "glfw_recorder: x11: cannot open the display\n");
            _exit(98);
        }
    }
    log_line("glfwGetX11Display -> %s", recorder.x11_display ? "display" : "null");
    return recorder.x11_display;
}

Window glfwGetX11Window(GLFWwindow *handle) {
    begin_call("glfwGetX11Window");
    FakeWindow *window = window_of(handle);
    if (window && recorder.x11_display && !window->x11_window) {
        // Like GLFW's own: a child of the root, not mapped until the program maps it, where
        // glfwSetWindowPos put it, its content kept there by a window manager that frames it.
        window->x11_window =
            XCreateSimpleWindow(recorder.x11_display, DefaultRootWindow(recorder.x11_display),
                                window->x, window->y, 200, 200, 0, 0, 0);
        XSizeHints hints = {};
        hints.flags = PWinGravity;
        hints.win_gravity = StaticGravity;
        XSetWMNormalHints(recorder.x11_display, window->x11_window, &hints);
        XSync(recorder.x11_display, False);
    }
    const Window answer = window ? window->x11_window : 0;
    log_line("glfwGetX11Window %s -> %s", name_of(handle).c_str(), answer ? "window" : "0");
    return answer;
}
