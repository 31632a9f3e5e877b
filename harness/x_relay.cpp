#include "x_relay.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace gridlet::test {

struct XRelay::Connection {
    int client = -1;
    int server = -1;
    ~Connection() {
        close(client);
        close(server);
    }
};

namespace {

// The local socket of a display number: the abstract name, whose length is all of it, or the
// file of the same path, NUL-terminated.
sockaddr_un socket_address(const std::string &number, bool abstract, socklen_t &length) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = "/tmp/.X11-unix/X" + number;
    std::memcpy(address.sun_path + 1, path.c_str(), path.size());
    if (!abstract)
        std::memmove(address.sun_path, address.sun_path + 1, path.size() + 1);
    length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + path.size());
    return address;
}

int connect_to(const std::string &number) {
    for (const bool abstract : {true, false}) {
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            return -1;
        socklen_t length = 0;
        const sockaddr_un address = socket_address(number, abstract, length);
        if (connect(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0)
            return fd;
        close(fd);
    }
    return -1;
}

bool send_all(int fd, const char *data, std::size_t size) {
    while (size > 0) {
        // The test process must not die of a client that has gone.
        const ssize_t sent = send(fd, data, size, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        data += sent;
        size -= static_cast<std::size_t>(sent);
    }
    return true;
}

} // namespace

XRelay::XRelay(const std::string &server_display) : server_socket_(server_display.substr(1)) {
    // Far above the numbers Xvfb picks for itself from 0 up. A number whose lock file exists
    // belongs to a server that is starting or running; an abstract name is taken atomically.
    for (int n = 500; n < 1000 && listener_ < 0; ++n) {
        const std::string number = std::to_string(n);
        if (access(("/tmp/.X" + number + "-lock").c_str(), F_OK) == 0)
            continue;
        const int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd < 0)
            break;
        socklen_t length = 0;
        const sockaddr_un address = socket_address(number, true, length);
        if (bind(fd, reinterpret_cast<const sockaddr *>(&address), length) == 0 &&
            listen(fd, 8) == 0) {
            listener_ = fd;
            display_ = ":" + number;
        } else {
            close(fd);
        }
    }
    if (listener_ < 0)
        throw std::runtime_error("XRelay: no free display number");
    acceptor_ = std::thread([this] { accept_clients(); });
}

XRelay::~XRelay() {
    // Wakes the acceptor and every relay from their blocking calls.
    shutdown(listener_, SHUT_RDWR);
    acceptor_.join();
    {
        const std::lock_guard<std::mutex> lock(mutex_);
        for (const std::unique_ptr<Connection> &c : connections_) {
            shutdown(c->client, SHUT_RDWR);
            shutdown(c->server, SHUT_RDWR);
        }
    }
    for (std::thread &t : threads_)
        t.join();
    close(listener_);
}

void XRelay::stop_taking_requests() {
    const std::lock_guard<std::mutex> lock(mutex_);
    deaf_ = true;
    for (const std::unique_ptr<Connection> &c : connections_)
        shutdown(c->client, SHUT_RD);
}

void XRelay::accept_clients() {
    for (;;) {
        const int client = accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (client < 0) {
            if (errno == EINTR || errno == ECONNABORTED)
                continue;
            return; // shut down
        }
        auto c = std::make_unique<Connection>();
        c->client = client;
        c->server = connect_to(server_socket_);
        const std::lock_guard<std::mutex> lock(mutex_);
        if (c->server < 0)
            continue; // the client sees its connection close
        if (deaf_)
            shutdown(c->client, SHUT_RD);
        threads_.emplace_back([this, from = c->client, to = c->server] { relay(from, to, true); });
        threads_.emplace_back([this, from = c->server, to = c->client] { relay(from, to, false); });
        connections_.push_back(std::move(c));
    }
}

void XRelay::relay(int from, int to, bool from_client) {
    char buffer[65536];
    for (;;) {
        const ssize_t got = recv(from, buffer, sizeof buffer, 0);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0 || !send_all(to, buffer, static_cast<std::size_t>(got)))
            break;
    }
    // A client that stopped being heard has not left, as far as the server knows.
    if (!(from_client && deaf_))
        shutdown(to, SHUT_WR);
}

} // namespace gridlet::test
