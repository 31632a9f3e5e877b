/*
 * Starts a child with fork and execve, sends its output to files in a directory of its own, and
 * later measures, signals and reaps it. The path, environment and pointer arrays are made ready
 * before the fork, and the constructor returns once the exec has gone through, or throws. The
 * child's end is recorded in one place, reap; from then on the signalling methods do nothing,
 * since its id may belong to another process, and the /proc readers throw.
 */
#include "process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char **environ;

namespace gridlet::test {

namespace {

// Searches the test's own PATH, not one set for the child in its options. An empty entry stands
// for the current directory: with /a::/b the second try is ./name. A name with a slash is returned
// unchecked, and a bad one shows up when execve fails.
std::string find_program(const std::string &name) {
    if (name.find('/') != std::string::npos)
        return name;
    const char *path = std::getenv("PATH");
    std::istringstream dirs(path ? path : "/usr/local/bin:/usr/bin:/bin");
    std::string dir;
    while (std::getline(dirs, dir, ':')) {
        const std::string candidate = (dir.empty() ? "." : dir) + "/" + name;
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    throw std::runtime_error("cannot run " + name + ": not found in PATH");
}

// Inherited entries named in set or unset are dropped before the set ones are added, so a changed
// name does not appear twice. A name in both lists ends up set.
std::vector<std::string> child_environment(const Environment &changes) {
    std::vector<std::string> result;
    for (char **entry = environ; *entry; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        bool dropped = changes.set.count(name) != 0;
        for (const std::string &unset : changes.unset)
            dropped = dropped || unset == name;
        if (!dropped)
            result.push_back(text);
    }
    for (const auto &[name, value] : changes.set)
        result.push_back(name + "=" + value);
    return result;
}

// The pointers lead into the strings themselves, so the vector passed in must stay alive and
// unchanged while they are used. execve finds the end by the closing null.
std::vector<char *> pointers(std::vector<std::string> &strings) {
    std::vector<char *> result;
    for (std::string &s : strings)
        result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

long timeval_ms(const timeval &tv) {
    return tv.tv_sec * 1000L + tv.tv_usec / 1000L;
}

// One "Name:   value kB" line of /proc/PID/status.
long status_field_kib(pid_t pid, const std::string &field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line)) {
        // The colon is compared too, so that a longer field name with the same start does not
        // match.
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::strtol(line.c_str() + field.size() + 1, nullptr, 10);
    }
    throw std::runtime_error("no " + field + " for process " + std::to_string(pid));
}

} // namespace

std::string ExitStatus::describe() const {
    if (exited)
        return "exit " + std::to_string(code);
    const char *name = strsignal(signal);
    return "signal " + std::to_string(signal) + " (" + (name ? name : "?") + ")";
}

Process::Process(std::vector<std::string> argv, Options options)
    : argv_(std::move(argv)), started_(std::chrono::steady_clock::now()) {
    if (argv_.empty())
        throw std::runtime_error("Process: empty argv");
    const std::string program = find_program(argv_[0]);
    const std::string base = program.substr(program.rfind('/') + 1);
    dir_ = std::make_unique<TempDir>("proc-" + base);
    stdout_path_ = dir_->file("stdout");
    stderr_path_ = dir_->file("stderr");

    // Everything the child needs is made before fork: after it, only async-signal-safe calls.
    std::vector<std::string> args = argv_;
    std::vector<char *> arg_pointers = pointers(args);
    std::vector<std::string> env = child_environment(options.environment);
    std::vector<char *> env_pointers = pointers(env);

    const std::string &out_path = options.stdout_to.empty() ? stdout_path_ : options.stdout_to;
    int out = -1;
    // With the reading end closed, a write by the child raises SIGPIPE or fails with EPIPE. If
    // pipe2 fails, out stays -1 and the check below throws.
    if (options.stdout_to_closed_pipe) {
        int ends[2];
        if (pipe2(ends, O_CLOEXEC) == 0) {
            close(ends[0]);
            out = ends[1];
        }
    } else {
        out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    }
    const int err = open(stderr_path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    const int null = open("/dev/null", O_RDONLY | O_CLOEXEC);
    int report[2];
    if (out < 0 || err < 0 || null < 0 || pipe2(report, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot set up the output of " + program + ": " +
                                 std::strerror(errno));
    const pid_t parent = getpid();

    pid_ = fork();
    if (pid_ == 0) {
        // A test that crashes or is killed by its runner must not leave servers behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The parent may have died before prctl took effect, and then no signal would come; a
        // changed parent id shows this.
        if (getppid() != parent)
            _exit(127);
        // Own process group, so that signals meant for the test runner's group miss it.
        setpgid(0, 0);
        int failure = 0;
        if (dup2(null, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0)
            failure = errno;
        // Clearing the descriptor flags removes close-on-exec. The first failure is the one kept
        // and reported.
        for (int fd : options.inherit_fds) {
            if (!failure && fcntl(fd, F_SETFD, 0) != 0)
                failure = errno;
        }
        // The signal mask passes through fork and exec, so a signal blocked in the test would
        // otherwise stay blocked in the child.
        sigset_t none;
        sigemptyset(&none);
        sigprocmask(SIG_SETMASK, &none, nullptr);
        // An ignored signal stays ignored across exec; the child starts as from a shell.
        signal(SIGPIPE, SIG_DFL);
        if (!failure) {
            execve(program.c_str(), arg_pointers.data(), env_pointers.data());
            failure = errno;
        }
        ssize_t ignored = write(report[1], &failure, sizeof failure);
        (void)ignored;
        // _exit leaves alone the exit handlers and stdio buffers copied from the test, which exit
        // would run and flush a second time.
        _exit(127);
    }
    // Saved because the close calls may change errno.
    const int fork_errno = errno;
    close(out);
    close(err);
    close(null);
    // While the parent held this writing end, the read below could not see the end of the pipe.
    close(report[1]);
    if (pid_ < 0) {
        close(report[0]);
        throw std::runtime_error("cannot fork for " + program + ": " + std::strerror(fork_errno));
    }
    // The report pipe closes on a successful exec, and carries errno otherwise.
    int failure = 0;
    ssize_t got;
    // Blocks until the exec or the child's end. The child has made its process group by then, so
    // kill_group works as soon as the constructor returns.
    do {
        got = read(report[0], &failure, sizeof failure);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    // The child is reaped here because the destructor does not run for an object whose constructor
    // throws.
    if (got == static_cast<ssize_t>(sizeof failure)) {
        reap(0);
        pid_ = -1;
        throw std::runtime_error("cannot run " + program + ": " + std::strerror(failure));
    }
}

Process::~Process() {
    if (pid_ > 0 && !status_) {
        ::kill(pid_, SIGKILL);
        reap(0);
    }
}

// With flags 0 this blocks until the child ends; with WNOHANG, wait4 gives 0 for a running child
// and the result is false. A recorded status is kept, since a reaped child cannot be waited for
// again.
bool Process::reap(int flags) {
    if (status_)
        return true;
    int raw = 0;
    rusage usage{};
    pid_t got;
    do {
        got = wait4(pid_, &raw, flags, &usage);
    } while (got < 0 && errno == EINTR);
    if (got != pid_)
        return false;
    ExitStatus status;
    status.exited = WIFEXITED(raw);
    status.code = status.exited ? WEXITSTATUS(raw) : 0;
    status.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    status.cpu_time_ms = timeval_ms(usage.ru_utime) + timeval_ms(usage.ru_stime);
    status.max_rss_kib = usage.ru_maxrss;
    status_ = status;
    return true;
}

bool Process::exited() {
    return reap(WNOHANG);
}

std::optional<ExitStatus> Process::wait_for_exit(std::chrono::milliseconds timeout) {
    // Looks every 2 ms through exited, which also reaps. On a timeout status_ is still empty and
    // is returned so.
    poll_until([this] { return exited(); }, timeout, 2ms);
    return status_;
}

void Process::kill(int sig) {
    if (pid_ > 0 && !status_)
        ::kill(pid_, sig);
}

void Process::kill_group(int sig) {
    // Still unreaped, its id cannot have gone to another group.
    if (pid_ > 0 && !status_)
        ::kill(-pid_, sig);
}

// A child already reaped gets no signal, and its recorded status comes back. Otherwise the
// blocking reap after SIGKILL fills status_ before it is read.
ExitStatus Process::stop(std::chrono::milliseconds grace) {
    kill(SIGTERM);
    if (!wait_for_exit(grace)) {
        kill(SIGKILL);
        reap(0);
    }
    return *status_;
}

std::string Process::stdout_text() const {
    return read_file(stdout_path_);
}

std::string Process::stderr_text() const {
    return read_file(stderr_path_);
}

long Process::cpu_time_ms() const {
    if (status_)
        throw std::runtime_error("cpu_time_ms: process " + std::to_string(pid_) + " has ended");
    std::ifstream in("/proc/" + std::to_string(pid_) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The command name in parentheses may hold spaces; the fields after it are plain.
    const std::string::size_type close = text.rfind(')');
    if (close == std::string::npos)
        throw std::runtime_error("cannot read /proc/" + std::to_string(pid_) + "/stat");
    // Steps over the parenthesis and the blank after it, so reading begins at field 3: in "42 (a
    // b) S 1" that is S.
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0;
    unsigned long long stime = 0;
    // Fields 3..13 come before utime (14) and stime (15).
    for (int index = 3; index <= 15 && fields >> field; ++index) {
        if (index == 14)
            utime = std::stoull(field);
        if (index == 15)
            stime = std::stoull(field);
    }
    const long ticks = sysconf(_SC_CLK_TCK);
    // Multiplying first keeps fractions of a second: at 100 ticks a second, 7 + 5 ticks give 120
    // ms.
    return static_cast<long>((utime + stime) * 1000ULL / static_cast<unsigned long long>(ticks));
}

long Process::rss_kib() const {
    if (status_)
        throw std::runtime_error("rss_kib: process " + std::to_string(pid_) + " has ended");
    return status_field_kib(pid_, "VmRSS");
}

long Process::peak_rss_kib() const {
    if (status_)
        throw std::runtime_error("peak_rss_kib: process " + std::to_string(pid_) + " has ended");
    return status_field_kib(pid_, "VmHWM");
}

// "a\n\nb" gives a, an empty line and b. A newline at the very end adds no empty line, and an
// empty text gives no lines.
std::vector<std::string> split_lines(const std::string &text) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (start < text.size()) {
        std::string::size_type end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

} // namespace gridlet::test
