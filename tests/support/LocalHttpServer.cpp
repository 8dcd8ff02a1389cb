/*
 * Answers HTTP requests on the loopback address from a single background thread. The constructor
 * binds the socket and starts the thread, which accepts a connection, reads the request head,
 * looks up the path and sends the reply before taking the next. Test threads share only the route
 * table, under a mutex, and a few atomics with it. Each wait for the network is cut into short
 * polls, so the destructor can stop the thread soon after setting the flag.
 */
#include "support/LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>

namespace testing_support {
namespace {

// The longest a single poll waits before the stop flag is looked at again.
constexpr int kPollMs = 20;

const char* Reason(int status) {
    switch (status) {
        case 200:
            return "OK";
        case 404:
            return "Not Found";
        case 500:
            return "Internal Server Error";
        default:
            return "Status";
    }
}

// Sends it all, giving up once the peer has gone or the server stops.
void SendAll(int connection, const std::string& data, const std::atomic<bool>& stopping) {
    size_t sent = 0;
    while (sent < data.size() && !stopping) {
        // A send may take only part of the data, hence the loop. Without MSG_NOSIGNAL, writing to
        // a client that has gone would raise SIGPIPE and end the test program.
        const ssize_t n = ::send(connection, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace

LocalHttpServer::LocalHttpServer() {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    if (listener_ < 0) throw std::runtime_error("LocalHttpServer: no socket");
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system choose a free one; getsockname below reads back which.
    address.sin_port = 0;
    // A constructor that throws gets no destructor call, so the socket is closed here by hand.
    if (::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(listener_, 16) != 0) {
        ::close(listener_);
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    }
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // Started last, because Run uses the listening socket straight away.
    thread_ = std::thread([this] { Run(); });
}

LocalHttpServer::~LocalHttpServer() {
    // The order matters: flag, join, then close. Closing first would leave the thread polling a
    // descriptor that is no longer its own.
    stopping_ = true;
    thread_.join();
    ::close(listener_);
}

void LocalHttpServer::Serve(const std::string& path, Route route) {
    // Routes may be added or replaced while the thread is answering.
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(route);
}

std::string LocalHttpServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

void LocalHttpServer::Run() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        if (::poll(&waiting, 1, kPollMs) <= 0) continue;
        const int connection = ::accept(listener_, nullptr, nullptr);
        if (connection < 0) continue;
        // Handled one at a time: a stalled reply keeps later clients waiting in the listen queue.
        Answer(connection);
        ::close(connection);
    }
}

void LocalHttpServer::Answer(int connection) {
    std::string request;
    char buffer[2048];
    // Reads up to the blank line that ends the head, or about 16 KB.
    while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384 && !stopping_) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, kPollMs) <= 0) continue;
        const ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, static_cast<size_t>(n));
    }
    // Counted before the stall, so a test can see a request that is still being held.
    ++requests_;
    const size_t start = request.find(' ');
    // The path lies between the first two spaces: "GET /a HTTP/1.0" has them at 3 and 6, giving
    // the 2 characters from 4, "/a".
    const size_t end = start == std::string::npos ? start : request.find(' ', start + 1);
    const std::string path = end == std::string::npos ? "" : request.substr(start + 1, end - start - 1);
    Route route{404, "not found", "text/plain", {}};
    {
        // The route is copied under the lock, so a long stall does not block Serve.
        std::lock_guard lock(mutex_);
        if (auto it = routes_.find(path); it != routes_.end()) route = it->second;
    }
    const auto until = std::chrono::steady_clock::now() + route.stall;
    while (std::chrono::steady_clock::now() < until && !stopping_) {
        pollfd closed{connection, POLLIN, 0};
        // A client that gave up closes its end: stop holding the line then.
        if (::poll(&closed, 1, kPollMs) > 0 && ::recv(connection, buffer, sizeof buffer, MSG_DONTWAIT) == 0) return;
    }
    const std::string head = "HTTP/1.0 " + std::to_string(route.status) + " " + Reason(route.status) +
                             "\r\nContent-Type: " + route.contentType +
                             "\r\nContent-Length: " + std::to_string(route.body.size()) +
                             "\r\nConnection: close\r\n\r\n";
    SendAll(connection, head + route.body, stopping_);
}

}  // namespace testing_support
