#include "xserver.h"

#include "wait.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

namespace gridlet::test {

namespace {

// Reads the display number that Xvfb writes to its -displayfd once it accepts connections.
// Returns "" when the pipe closes, the server exits or the deadline passes first.
std::string read_display_number(int fd, Process &server) {
    std::string text;
    bool failed = false;
    const bool ended = poll_until([&] {
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, 0);
        if (ready < 0 && errno != EINTR)
            return failed = true;
        if (ready > 0) {
            char buffer[32];
            const ssize_t got = read(fd, buffer, sizeof buffer);
            if (got == 0)
                return failed = true;
            if (got > 0)
                text.append(buffer, static_cast<std::size_t>(got));
        }
        return text.find('\n') != std::string::npos || (failed = server.exited());
    });
    if (!ended || failed)
        return "";
    text.erase(text.find('\n'));
    return text.find_first_not_of("0123456789") == std::string::npos ? text : "";
}

} // namespace

XServer::XServer(std::vector<std::string> extra_args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("XServer: pipe: ") + std::strerror(errno));
    // -noreset: a server that resets when its last client leaves would also destroy any window
    // the program under test left behind, hiding it from the checks made afterwards.
    std::vector<std::string> argv = {"Xvfb",      "-displayfd", std::to_string(fds[1]),
                                     "-screen",   "0",          "1024x768x24",
                                     "-nolisten", "tcp",        "-noreset"};
    argv.insert(argv.end(), extra_args.begin(), extra_args.end());
    Process::Options options;
    options.inherit_fds = {fds[1]};
    try {
        process_ = std::make_unique<Process>(argv, options);
    } catch (...) {
        close(fds[0]);
        close(fds[1]);
        throw;
    }
    close(fds[1]);
    const std::string number = read_display_number(fds[0], *process_);
    close(fds[0]);
    if (number.empty()) {
        const std::string how =
            process_->exited() ? process_->status()->describe() : "no display number in time";
        process_->stop(2s);
        throw std::runtime_error("Xvfb did not start (" + how + "); its output:\n" + log());
    }
    display_ = ":" + number;
}

XServer::~XServer() {
    process_->stop();
}

void XServer::kill(int sig) {
    process_->kill(sig);
}

std::optional<ExitStatus> XServer::wait_for_exit(std::chrono::milliseconds timeout) {
    return process_->wait_for_exit(timeout);
}

std::string XServer::log() const {
    return process_->stdout_text() + process_->stderr_text();
}

} // namespace gridlet::test
