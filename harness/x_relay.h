// A display of its own in front of a real X server, for the faults a server never shows on
// demand: each connection made to it is relayed to the server, both ways, until the test makes
// the relay stop taking what the clients write.
#ifndef GRIDLET_HARNESS_X_RELAY_H
#define GRIDLET_HARNESS_X_RELAY_H

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace gridlet::test {

class XRelay {
  public:
    // Listens on a free display number of its own, on the abstract local socket that Xlib
    // tries first, and relays every client to server_display (":N"). Throws std::runtime_error
    // when no display number is free.
    explicit XRelay(const std::string &server_display);
    // Closes every connection, and so ends what still runs on it.
    ~XRelay();
    XRelay(const XRelay &) = delete;
    XRelay &operator=(const XRelay &) = delete;

    // ":N", for DISPLAY.
    const std::string &display() const { return display_; }
    // Stops reading what the clients write and shuts the reading side of their connections:
    // what they wrote before still reaches the server, their next write fails with EPIPE
    // (and raises SIGPIPE, unless they ignore it). What the server sends still reaches them,
    // and the server never sees them leave.
    void stop_taking_requests();

  private:
    struct Connection;
    void accept_clients();
    void relay(int from, int to, bool from_client);

    std::string display_;
    std::string server_socket_;
    int listener_ = -1;
    std::atomic<bool> deaf_{false};
    std::mutex mutex_; // guards connections_ and threads_
    std::vector<std::unique_ptr<Connection>> connections_;
    std::vector<std::thread> threads_;
    std::thread acceptor_;
};

} // namespace gridlet::test

#endif
