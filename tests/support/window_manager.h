// A real window manager on a test's own display, configured so that nothing but the program's
// own requests moves or focuses its windows.
#ifndef GRIDLET_TESTS_SUPPORT_WINDOW_MANAGER_H
#define GRIDLET_TESTS_SUPPORT_WINDOW_MANAGER_H

#include "process.h"
#include "temp_dir.h"

#include <signal.h>

#include <memory>
#include <optional>
#include <string>

namespace gridlet::test {

class WindowManager {
  public:
    // Starts openbox on display and waits until it manages the screen. Throws, with its
    // output, when it does not.
    explicit WindowManager(std::string display);
    ~WindowManager();
    WindowManager(const WindowManager &) = delete;
    WindowManager &operator=(const WindowManager &) = delete;

    pid_t pid() const;
    bool running() const;
    // Sends sig and waits until the window manager has ended; its windows go back to the root.
    ExitStatus kill(int sig = SIGTERM);
    // Stops it if it runs and starts a new one, waiting until that one manages the screen.
    void restart();
    // Everything it wrote so far.
    std::string log() const;

    // The configuration it runs with.
    static std::string config();

  private:
    void start();

    std::string display_;
    TempDir dir_;
    std::unique_ptr<Process> process_;
    // The check window of the instance before a restart, which the new one must replace.
    unsigned long previous_check_ = 0;
};

} // namespace gridlet::test

#endif
