// A child process with its own stdout and stderr files, watched and ended by the test.
#ifndef GRIDLET_HARNESS_PROCESS_H
#define GRIDLET_HARNESS_PROCESS_H

#include "temp_dir.h"
#include "wait.h"

#include <sys/types.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace gridlet::test {

// Changes to the test's own environment for one child.
struct Environment {
    std::map<std::string, std::string> set;
    std::vector<std::string> unset;
};

struct ExitStatus {
    bool exited = false;  // ended through exit; otherwise killed by a signal
    int code = 0;         // exit status when exited
    int signal = 0;       // the signal otherwise
    long cpu_time_ms = 0; // user + system time over its whole life
    long max_rss_kib = 0; // peak resident set

    bool exited_with(int status) const { return exited && code == status; }
    // How a shell reports the end: the exit status, or 128 + the signal.
    int shell_status() const { return exited ? code : 128 + signal; }
    // "exit N" or "signal N (NAME)", for failure messages.
    std::string describe() const;
};

class Process {
  public:
    struct Options {
        Environment environment;
        // Descriptors the child keeps (all others it gets from us are close-on-exec).
        std::vector<int> inherit_fds;
        // Where its stdout goes instead of the file stdout_text() reads, e.g. "/dev/full".
        std::string stdout_to;
        // Its stdout a pipe whose reading end is already closed (stdout_to is then ignored).
        bool stdout_to_closed_pipe = false;
    };

    // argv[0] is looked up in PATH unless it holds a '/'. Throws std::runtime_error when the
    // program cannot be started. The child is killed if the test process dies.
    explicit Process(std::vector<std::string> argv, Options options);
    explicit Process(std::vector<std::string> argv) : Process(std::move(argv), Options{}) {}
    // Kills a child that is still running and reaps it.
    ~Process();
    Process(const Process &) = delete;
    Process &operator=(const Process &) = delete;

    pid_t pid() const { return pid_; }
    const std::vector<std::string> &argv() const { return argv_; }
    // When the constructor began to start it.
    std::chrono::steady_clock::time_point started() const { return started_; }

    // Whether the child has ended, reaping it if so. Never blocks.
    bool exited();
    // Waits up to timeout for the child to end; the status once it has, else nothing.
    std::optional<ExitStatus> wait_for_exit(std::chrono::milliseconds timeout = default_timeout);
    // The status of a child that has ended; nothing while it runs.
    const std::optional<ExitStatus> &status() const { return status_; }

    // Sends sig, unless the child has already been reaped.
    void kill(int sig);
    // The same for its whole process group (it leads one), children it started included.
    void kill_group(int sig);
    // SIGTERM, then SIGKILL if it has not ended within grace; returns how it ended.
    ExitStatus stop(std::chrono::milliseconds grace = 10s);

    // Everything the child has written so far.
    std::string stdout_text() const;
    std::string stderr_text() const;
    const std::string &stdout_path() const { return stdout_path_; }
    const std::string &stderr_path() const { return stderr_path_; }

    // Of a running child, from /proc; both throw once it has ended.
    long cpu_time_ms() const;  // utime + stime
    long rss_kib() const;      // VmRSS
    long peak_rss_kib() const; // VmHWM

  private:
    bool reap(int flags);

    std::vector<std::string> argv_;
    std::chrono::steady_clock::time_point started_;
    std::unique_ptr<TempDir> dir_;
    std::string stdout_path_;
    std::string stderr_path_;
    pid_t pid_ = -1;
    std::optional<ExitStatus> status_;
};

// The lines of text, without their newlines; a last line without a newline counts too.
std::vector<std::string> split_lines(const std::string &text);

} // namespace gridlet::test

#endif
