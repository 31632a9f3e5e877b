#include "window_manager.h"

#include "xclient.h"

#include <signal.h>

#include <stdexcept>

namespace gridlet::test {

std::string WindowManager::config() {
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

WindowManager::WindowManager(std::string display) : display_(std::move(display)), dir_("openbox") {
    write_file(dir_.file("rc.xml"), config());
    start();
}

WindowManager::~WindowManager() {
    if (process_)
        process_->stop();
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
    process_->kill(sig);
    const std::optional<ExitStatus> status = process_->wait_for_exit();
    if (!status)
        return process_->stop(0ms);
    return *status;
}

void WindowManager::restart() {
    if (process_ && !process_->exited())
        kill(SIGTERM);
    start();
}

std::string WindowManager::log() const {
    return process_ ? process_->stdout_text() + process_->stderr_text() : "";
}

void WindowManager::start() {
    Process::Options options;
    // Its own configuration and cache directories, so no user setting or session leaks in.
    options.environment.set = {{"DISPLAY", display_},
                               {"XDG_CONFIG_HOME", dir_.file("config")},
                               {"XDG_CACHE_HOME", dir_.file("cache")}};
    options.environment.unset = {"SESSION_MANAGER"};
    process_ = std::make_unique<Process>(
        std::vector<std::string>{"openbox", "--sm-disable", "--config-file", dir_.file("rc.xml")},
        options);

    XClient client(display_);
    Window check = no_window;
    // The check window appears while it is still starting up, and what reaches it before its
    // event loop runs can be lost: it is ready once it answers a request, asked again and again.
    const bool ready = poll_until(
        [&] {
            if (process_->exited())
                return true;
            check = client.wm_check_window();
            return check != no_window && check != previous_check_ && client.try_wm_sync(200ms);
        },
        default_timeout, 10ms);
    if (!ready || process_->exited()) {
        const std::string how = process_->exited() ? process_->status()->describe()
                                                   : std::string("not managing in time");
        process_->stop(2s);
        throw std::runtime_error("openbox on " + display_ + " did not start (" + how +
                                 "); its output:\n" + log());
    }
    previous_check_ = check;
}

} // namespace gridlet::test
