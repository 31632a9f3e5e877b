// A private virtual X server for one test. Each picks a free display number itself, so tests
// can run in parallel.
#ifndef GRIDLET_HARNESS_XSERVER_H
#define GRIDLET_HARNESS_XSERVER_H

#include "process.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridlet::test {

class XServer {
  public:
    // Starts Xvfb with one 1024x768x24 screen, no TCP and no reset when its last client leaves,
    // plus extra_args (e.g. {"-extension", "GLX"}), and waits until it accepts clients.
    // Throws std::runtime_error, with the server's own output, when it cannot start.
    explicit XServer(std::vector<std::string> extra_args = {});
    // Stops the server (SIGTERM, then SIGKILL) and reaps it.
    ~XServer();
    XServer(const XServer &) = delete;
    XServer &operator=(const XServer &) = delete;

    // ":N", for DISPLAY.
    const std::string &display() const { return display_; }
    pid_t pid() const { return process_->pid(); }
    // Sends sig; a test that kills the server observes the end with wait_for_exit.
    void kill(int sig);
    std::optional<ExitStatus> wait_for_exit(std::chrono::milliseconds timeout = default_timeout);
    // What the server wrote so far, for failure messages.
    std::string log() const;

  private:
    std::unique_ptr<Process> process_;
    std::string display_;
};

} // namespace gridlet::test

#endif
