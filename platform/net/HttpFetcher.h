#pragma once
// HTTP(S) downloads on one background worker thread (libcurl), for content the
// game shows when it can get it. Requests run one at a time in the order they
// were made, each bounded by a connect and a total timeout and a body size
// limit; only http and https addresses are fetched, redirects included, and
// certificates are checked. Each result is posted to the main-thread queue it
// was given, so the callback runs on the main thread at a frame start and no
// frame waits for the network. Destroying the fetcher aborts the transfer in
// flight, drops the ones not started and joins the worker; results already
// posted still arrive.

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {
class MainThreadQueue;
}

namespace net {

struct HttpRequest {
    std::string url;
    long connectTimeoutMs = 4000;
    long totalTimeoutMs = 10000;
    size_t maxBodyBytes = 4u << 20;
};

struct HttpResponse {
    std::string url;
    long status = 0;    // the HTTP status, 0 when none was received
    std::string body;   // empty on failure
    std::string error;  // empty on success: what went wrong, in words
    bool ok() const { return error.empty(); }
};

class HttpFetcher {
public:
    using Done = std::function<void(HttpResponse)>;

    explicit HttpFetcher(engine::MainThreadQueue& mainThread);
    ~HttpFetcher();
    HttpFetcher(const HttpFetcher&) = delete;
    HttpFetcher& operator=(const HttpFetcher&) = delete;

    // Queues the request; `done` runs on the main thread with the outcome. An
    // address that is not http or https fails without a transfer.
    void Fetch(HttpRequest request, Done done);
    // Requests queued or in flight.
    size_t pending() const;

    // Whether `url` starts with http:// or https:// (any case) and has a host.
    static bool IsWebAddress(const std::string& url);

private:
    struct Job {
        HttpRequest request;
        Done done;
    };
    void Run();
    HttpResponse Transfer(const HttpRequest& request);

    engine::MainThreadQueue& mainThread_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    size_t inFlight_ = 0;
    bool stopping_ = false;
    std::thread worker_;  // last: started when everything above exists
};

}  // namespace net
