#include "window_manager.h"

#include "xclient.h"

#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <stdexcept>

namespace gridlet::test {

namespace {

std::string openbox_config() {
    // focusNew no: new windows get focus only when they ask for it. No key or mouse bindings,
    // so that no test input is taken by the window manager. No margins, no edge resistance,
    // one desktop, no animation: windows stay exactly where their clients put them.
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <resistance><strength>0</strength><screen_edge_strength>0</screen_edge_strength></resistance>
  <focus>
    <focusNew>no</focusNew>
    <followMouse>no</followMouse>
    <focusLast>no</focusLast>
    <underMouse>no</underMouse>
    <focusDelay>0</focusDelay>
    <raiseOnFocus>no</raiseOnFocus>
  </focus>
  <placement>
    <policy>Smart</policy>
    <center>no</center>
    <monitor>Any</monitor>
    <primaryMonitor>1</primaryMonitor>
  </placement>
  <theme>
    <name>Clearlooks</name>
    <titleLayout>NLIMC</titleLayout>
    <keepBorder>yes</keepBorder>
    <animateIconify>no</animateIconify>
  </theme>
  <desktops>
    <number>1</number>
    <firstdesk>1</firstdesk>
    <popupTime>0</popupTime>
  </desktops>
  <resize><drawContents>yes</drawContents><popupShow>Never</popupShow></resize>
  <margins><top>0</top><bottom>0</bottom><left>0</left><right>0</right></margins>
  <dock><noStrut>yes</noStrut><autoHide>no</autoHide></dock>
  <keyboard><chainQuitKey>C-g</chainQuitKey></keyboard>
  <mouse><dragThreshold>1</dragThreshold><doubleClickTime>500</doubleClickTime></mouse>
  <menu><hideDelay>200</hideDelay></menu>
  <applications/>
</openbox_config>
)";
}

// The same for fluxbox, whose files live in HOME/.fluxbox: it replaces an init file found
// anywhere else with its defaults. No toolbar, no bindings, no snapping, one workspace; the
// style sets no background picture, whose setter shows a window of its own when it fails.
// configVersion is current, so that it does not rewrite the files on start.
std::string fluxbox_init(const std::string &dir) {
    return "session.configVersion: 13\n"
           "session.styleFile: " +
           dir + "/style\n" + "session.styleOverlay: " + dir + "/style\n" +
           "session.keyFile: " + dir + "/keys\n" + "session.appsFile: " + dir + "/apps\n" +
           "session.menuFile: " + dir + "/menu\n" +
           "session.screen0.focusNewWindows: false\n"
           "session.screen0.focusModel: ClickFocus\n"
           "session.screen0.autoRaise: false\n"
           "session.screen0.workspaces: 1\n"
           "session.screen0.toolbar.visible: false\n"
           "session.screen0.edgeSnapThreshold: 0\n"
           "session.screen0.opaqueMove: true\n"
           "session.screen0.showwindowposition: false\n"
           "session.screen0.allowRemoteActions: false\n";
}

// And for jwm: no tray, no bindings, no snapping, one desktop, nothing focused when mapped.
std::string jwm_config() {
    return R"(<?xml version="1.0"?>
<JWM>
  <Group><Option>nofocus</Option></Group>
  <FocusModel>click</FocusModel>
  <SnapMode distance="0">none</SnapMode>
  <Desktops width="1" height="1"/>
  <MoveMode>opaque</MoveMode>
  <ResizeMode>opaque</ResizeMode>
</JWM>
)";
}

} // namespace

namespace {

using Readiness = WindowManager::Readiness;

// What each is run as, with its stock configuration; openbox, fluxbox and jwm get their
// configuration files' paths in start(). A session bus for those that read their settings
// through one and exit, or stall, without it. The bound on its start is the harness's, but
// for stumpwm, which compiles its Lisp sources on its first start with an empty cache.
struct Recipe {
    WindowManager::Kind kind;
    const char *name;
    Readiness readiness;
    bool session_bus;
    std::vector<std::string> command;
    std::chrono::milliseconds start_bound = default_timeout;
};

using K = WindowManager::Kind;
const std::vector<Recipe> &recipes() {
    static const std::vector<Recipe> all = {
        {K::openbox, "openbox", Readiness::check_window, false, {}},
        {K::fluxbox, "fluxbox", Readiness::check_window, false, {}},
        {K::jwm, "jwm", Readiness::check_window, false, {}},
        {K::twm, "twm", Readiness::configure, false, {"twm"}},
        {K::blackbox, "blackbox", Readiness::check_window, false, {"blackbox"}},
        {K::icewm, "icewm", Readiness::check_window, false, {"icewm"}},
        {K::xfwm4,
         "xfwm4",
         Readiness::check_window,
         true,
         {"xfwm4", "--compositor=off", "--sm-client-disable"}},
        {K::metacity, "metacity", Readiness::check_window, false, {"metacity", "--sm-disable"}},
        {K::i3, "i3", Readiness::check_window, false, {"i3"}},
        {K::xmonad, "xmonad", Readiness::configure, false, {"xmonad"}},
        {K::herbstluftwm, "herbstluftwm", Readiness::check_window, false, {"herbstluftwm"}},
        {K::bspwm, "bspwm", Readiness::check_window, false, {"bspwm"}},
        {K::spectrwm, "spectrwm", Readiness::check_window, false, {"spectrwm"}},
        {K::dwm, "dwm", Readiness::check_window, false, {"dwm"}},
        {K::awesome, "awesome", Readiness::check_window, false, {"awesome"}},
        {K::fvwm3, "fvwm3", Readiness::check_window, false, {"fvwm3"}},
        {K::fvwm2, "fvwm2", Readiness::check_window, false, {"fvwm2"}},
        {K::ctwm, "ctwm", Readiness::check_window, false, {"ctwm"}},
        {K::vtwm, "vtwm", Readiness::configure, false, {"vtwm"}},
        {K::pekwm, "pekwm", Readiness::check_window, false, {"pekwm"}},
        {K::sawfish, "sawfish", Readiness::check_window, false, {"sawfish"}},
        {K::cwm, "cwm", Readiness::check_window, false, {"cwm"}},
        {K::evilwm, "evilwm", Readiness::check_window, false, {"evilwm", "-fn", "fixed"}},
        {K::wmaker, "wmaker", Readiness::check_window, false, {"wmaker"}},
        {K::mwm, "mwm", Readiness::configure, false, {"mwm"}},
        {K::afterstep, "afterstep", Readiness::check_window, false, {"afterstep"}},
        {K::marco, "marco", Readiness::check_window, true, {"marco", "--sm-disable"}},
        {K::mutter, "mutter", Readiness::check_window, true, {"mutter", "--x11", "--sm-disable"}},
        {K::kwin_x11, "kwin_x11", Readiness::check_window, true, {"kwin_x11"}},
        {K::enlightenment, "enlightenment", Readiness::check_window, true, {"enlightenment_start"}},
        {K::lwm, "lwm", Readiness::configure, false, {"lwm"}},
        {K::nine_wm, "9wm", Readiness::configure, false, {"9wm"}},
        {K::windowlab, "windowlab", Readiness::configure, false, {"windowlab"}},
        {K::wm2, "wm2", Readiness::configure, false, {"wm2"}},
        {K::flwm, "flwm", Readiness::configure, false, {"flwm"}},
        {K::notion, "notion", Readiness::check_window, false, {"notion"}},
        {K::ratpoison, "ratpoison", Readiness::configure, false, {"ratpoison"}},
        {K::stumpwm, "stumpwm", Readiness::check_window, false, {"stumpwm"}, 120s},
        {K::matchbox, "matchbox", Readiness::check_window, false, {"matchbox-window-manager"}},
    };
    return all;
}

const Recipe &recipe(WindowManager::Kind kind) {
    for (const Recipe &r : recipes()) {
        if (r.kind == kind)
            return r;
    }
    throw std::logic_error("WindowManager: a kind without its recipe");
}

} // namespace

const std::vector<WindowManager::Kind> &WindowManager::kinds() {
    static const std::vector<Kind> all = [] {
        std::vector<Kind> kinds;
        for (const Recipe &r : recipes())
            kinds.push_back(r.kind);
        return kinds;
    }();
    return all;
}

const char *WindowManager::name(Kind kind) {
    return recipe(kind).name;
}

WindowManager::Readiness WindowManager::readiness(Kind kind) {
    return recipe(kind).readiness;
}

bool WindowManager::has_check_window(Kind kind) {
    return readiness(kind) == Readiness::check_window;
}

WindowManager::WindowManager(std::string display, Kind kind)
    : display_(std::move(display)), kind_(kind), dir_(name(kind)) {
    switch (kind_) {
    case Kind::openbox:
        write_file(dir_.file("rc.xml"), openbox_config());
        break;
    case Kind::fluxbox: {
        const std::string files = dir_.file(".fluxbox");
        std::filesystem::create_directory(files);
        write_file(files + "/init", fluxbox_init(files));
        write_file(files + "/style", "background: none\n");
        write_file(files + "/keys", "");
        write_file(files + "/apps", "");
        write_file(files + "/menu", "[begin] (fluxbox)\n[end]\n");
        break;
    }
    case Kind::jwm:
        write_file(dir_.file("jwmrc"), jwm_config());
        break;
    case Kind::notion:
        // Its welcome message, a window shown on the first start, would take the screen.
        std::filesystem::create_directory(dir_.file(".notion"));
        write_file(dir_.file(".notion/.welcome_msg_displayed"), "");
        break;
    default: // the stock configuration: HOME holds no file of the user's
        break;
    }
    start();
}

// fluxbox calls Xlib from its SIGTERM handler, and deadlocks when the signal comes while it is
// inside Xlib itself; a test's end needs no orderly shutdown of any of them.
WindowManager::~WindowManager() {
    if (process_) {
        process_->kill_group(SIGKILL);
        process_->wait_for_exit();
    }
    if (bus_) {
        bus_->kill(SIGKILL);
        bus_->wait_for_exit();
    }
}

pid_t WindowManager::pid() const {
    return process_ ? process_->pid() : -1;
}

bool WindowManager::running() const {
    return process_ && !process_->exited();
}

ExitStatus WindowManager::kill(int sig) {
    if (!process_)
        throw std::runtime_error("WindowManager::kill: not started");
    // Some run as a child of a starter (enlightenment), or start helpers that hold windows.
    process_->kill_group(sig);
    std::optional<ExitStatus> status = process_->wait_for_exit();
    if (!status)
        status = process_->stop(0ms);
    wait_until_dropped();
    return *status;
}

void WindowManager::restart() {
    if (process_ && !process_->exited())
        kill(kind_ == Kind::fluxbox ? SIGKILL : SIGTERM);
    else
        wait_until_dropped();
    start();
}

std::string WindowManager::log() const {
    return process_ ? process_->stdout_text() + process_->stderr_text() : "";
}

void WindowManager::wait_until_dropped() {
    // The server notices the closed connection in its own time. Until it has, the window
    // manager's windows live on, and a new one could take over its window ids and look like it.
    XClient client(display_);
    if (!poll_until([&] { return client.wm_check_window() == no_window && !client.redirected(); }))
        throw std::runtime_error(std::string(name(kind_)) + " on " + display_ +
                                 " has ended, but the server still shows it managing");
}

void WindowManager::start() {
    Process::Options options;
    // Its own configuration and cache directories, so no user setting or session leaks in.
    options.environment.set = {{"DISPLAY", display_},
                               {"HOME", dir_.path()},
                               {"XDG_CONFIG_HOME", dir_.file("config")},
                               {"XDG_CACHE_HOME", dir_.file("cache")}};
    options.environment.unset = {"SESSION_MANAGER", "DBUS_SESSION_BUS_ADDRESS"};
    if (kind_ == Kind::stumpwm) {
        // Its compiled Lisp is kept across runs, as it is for a user: compiling it anew takes
        // longer than any test should wait.
        const std::filesystem::path cache = std::filesystem::temp_directory_path() /
                                            ("gridlet-stumpwm-cache-" + std::to_string(getuid()));
        std::filesystem::create_directories(cache);
        options.environment.set["XDG_CACHE_HOME"] = cache.string();
    }
    // No accessibility bus for the GTK ones: it would outlive them.
    options.environment.set["NO_AT_BRIDGE"] = "1";
    if (recipe(kind_).session_bus) {
        // Without a session bus their settings cannot be read, and they exit.
        const std::string socket = dir_.file("bus");
        if (!bus_ || bus_->exited()) {
            bus_ = std::make_unique<Process>(
                std::vector<std::string>{"dbus-daemon", "--session", "--nofork", "--nopidfile",
                                         "--address=unix:path=" + socket},
                Process::Options{});
            if (!poll_until([&] { return bus_->exited() || std::filesystem::exists(socket); }) ||
                bus_->exited())
                throw std::runtime_error(std::string("the session bus for ") + name(kind_) +
                                         " did not start: " + bus_->stderr_text());
        }
        options.environment.set["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + socket;
    }
    std::vector<std::string> argv = recipe(kind_).command;
    switch (kind_) {
    case Kind::openbox:
        argv = {"openbox", "--sm-disable", "--config-file", dir_.file("rc.xml")};
        break;
    case Kind::fluxbox:
        argv = {"fluxbox", "-rc", dir_.file(".fluxbox/init")};
        break;
    case Kind::jwm:
        argv = {"jwm", "-f", dir_.file("jwmrc")};
        break;
    default:
        break;
    }
    process_ = std::make_unique<Process>(argv, options);

    // Managing: it redirects the root's children to itself, and its check window is up where it
    // has one. Ready: it answers a request, which only its event loop does. What reaches it while
    // it starts up can be dropped, so the request is made again until one is answered.
    XClient client(display_);
    const Readiness readiness = recipe(kind_).readiness;
    const bool ready = poll_until(
        [&] {
            if (process_->exited())
                return true;
            if (!client.redirected())
                return false;
            switch (readiness) {
            case Readiness::check_window:
                return client.wm_check_window() != no_window && client.try_wm_sync(500ms);
            case Readiness::configure:
                return client.try_wm_sync(500ms);
            }
            return false;
        },
        recipe(kind_).start_bound, 10ms);
    if (!ready || process_->exited()) {
        const std::string how = process_->exited() ? process_->status()->describe()
                                                   : std::string("not managing in time");
        process_->kill_group(SIGKILL);
        process_->wait_for_exit();
        throw std::runtime_error(std::string(name(kind_)) + " on " + display_ + " did not start (" +
                                 how + "); its output:\n" + log());
    }
}

} // namespace gridlet::test
