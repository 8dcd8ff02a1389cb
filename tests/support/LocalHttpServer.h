#pragma once
// A tiny HTTP/1.0 server on 127.0.0.1 for tests of code that downloads: one
// thread accepts connections on a free port and answers each GET from a table
// of routes (status, body, and optionally a stall that holds the connection
// open without answering). Unknown paths get 404. It serves only the loopback
// address, answers one request per connection and stops when destroyed.

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace testing_support {

class LocalHttpServer {
public:
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::chrono::milliseconds stall{0};  // before answering (the client may give up first)
    };

    LocalHttpServer();
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    void Serve(const std::string& path, Route route);
    // "http://127.0.0.1:PORT" + path.
    std::string Url(const std::string& path) const;
    int port() const { return port_; }
    int requests() const { return requests_.load(); }

private:
    void Run();
    void Answer(int connection);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::map<std::string, Route> routes_;
    std::thread thread_;
};

}  // namespace testing_support
