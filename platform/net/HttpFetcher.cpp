/*
 * Runs queued HTTP requests one after another on a worker thread and posts each outcome to the
 * main-thread queue. Fetch adds a job and wakes Run, which takes it, calls Transfer without
 * holding the lock, and posts the callback with the response. One mutex guards the job queue, the
 * in-flight count and the stop flag. The destructor sets that flag, which ends both the wait for
 * jobs and, through the progress callback, a running transfer.
 */
#include "platform/net/HttpFetcher.h"

#include <curl/curl.h>

#include <atomic>
#include <cctype>
#include <memory>

#include "engine/core/MainThreadQueue.h"

namespace net {
namespace {

constexpr long kMaxRedirects = 3;

// libcurl's global set-up belongs to the process, while each fetcher has its own worker, so the
// first worker to get here does it and others wait for it.
void InitialiseCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct Download {
    std::string body;
    size_t limit = 0;
    bool tooLarge = false;
    const bool* stopping = nullptr;  // the fetcher's flag, read under its mutex
    std::mutex* mutex = nullptr;
};

size_t Write(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Download*>(user);
    const size_t bytes = size * count;
    // A body of exactly the limit is accepted. With a limit of 10 and 8 bytes held, a chunk of 3
    // would make 11 and is refused whole.
    if (transfer.body.size() + bytes > transfer.limit) {
        transfer.tooLarge = true;
        return 0;  // aborts with CURLE_WRITE_ERROR
    }
    transfer.body.append(data, bytes);
    return bytes;
}

// libcurl calls this during a transfer, and a non-zero result aborts it. This is how the
// destructor gets out of a slow download before its timeout.
int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Download*>(user);
    std::lock_guard lock(*transfer.mutex);
    return *transfer.stopping ? 1 : 0;
}

std::string Lower(std::string text) {
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // plain char can hold.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

bool HttpFetcher::IsWebAddress(const std::string& url) {
    const std::string lower = Lower(url.substr(0, 8));
    size_t host = 0;
    if (lower.rfind("http://", 0) == 0)
        host = 7;
    else if (lower.rfind("https://", 0) == 0)
        host = 8;
    else
        return false;
    if (url.size() <= host || url[host] == '/') return false;
    // Spaces and control characters are refused anywhere in the address. Compared as unsigned,
    // bytes from 0x80 up pass.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ') return false;
    return true;
}

HttpFetcher::HttpFetcher(engine::MainThreadQueue& mainThread) : mainThread_(mainThread) {
    worker_ = std::thread([this] { Run(); });
}

HttpFetcher::~HttpFetcher() {
    {
        // The flag is set under the lock so the worker cannot miss it between testing its wait
        // condition and going to sleep. The lock must be released before the join, because the
        // worker needs it to finish. Callbacks of the cleared jobs are never run.
        std::lock_guard lock(mutex_);
        stopping_ = true;
        jobs_.clear();
    }
    wake_.notify_all();
    worker_.join();
}

void HttpFetcher::Fetch(HttpRequest request, Done done) {
    if (!IsWebAddress(request.url)) {
        HttpResponse refused{request.url, 0, {}, "not an http or https address"};
        // A refusal is posted like any other result, so the caller gets its answer the same way in
        // both cases.
        mainThread_.Post([done = std::move(done), refused = std::move(refused)]() mutable {
            if (done) done(std::move(refused));
        });
        return;
    }
    {
        std::lock_guard lock(mutex_);
        jobs_.push_back({std::move(request), std::move(done)});
    }
    wake_.notify_one();
}

size_t HttpFetcher::pending() const {
    std::lock_guard lock(mutex_);
    return jobs_.size() + inFlight_;
}

void HttpFetcher::Run() {
    // The TLS library's start-up is slow: it happens here, not in a frame.
    InitialiseCurlOnce();
    for (;;) {
        Job job;
        {
            std::unique_lock lock(mutex_);
            // The condition is tested again after each wake-up, so spurious wakes and jobs queued
            // before the wait are both handled.
            wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
            if (stopping_) return;
            job = std::move(jobs_.front());
            jobs_.pop_front();
            ++inFlight_;
        }
        // The lock is not held here, so Fetch and pending do not wait for the network.
        HttpResponse response = Transfer(job.request);
        std::lock_guard lock(mutex_);
        --inFlight_;
        // A transfer that ends during shutdown is dropped without calling its callback.
        if (stopping_) return;
        // Posted under the lock, so `pending` never reads 0 before the result is queued.
        mainThread_.Post([done = std::move(job.done), response = std::move(response)]() mutable {
            if (done) done(std::move(response));
        });
    }
}

// Performs one blocking transfer and turns every outcome into a response: a failure fills the
// error, and only success fills the body. The address in the response stays the requested one,
// even after redirects.
HttpResponse HttpFetcher::Transfer(const HttpRequest& request) {
    HttpResponse response{request.url, 0, {}, {}};
    std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
    if (!curl) {
        response.error = "the HTTP client could not start";
        return response;
    }
    Download transfer;
    transfer.limit = request.maxBodyBytes;
    // Both callbacks share this one object, which has to stay alive until the transfer returns.
    transfer.stopping = &stopping_;
    transfer.mutex = &mutex_;
    char message[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    // The check in Fetch saw only the first address, so redirect targets need their own protocol
    // limit.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, kMaxRedirects);
    // Keeps libcurl from using signals for timeouts, which do not suit a worker thread.
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, request.connectTimeoutMs);
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, request.totalTimeoutMs);
    // Stops early when the server announces too large a size. Write catches bodies whose size is
    // not known beforehand.
    curl_easy_setopt(c, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.maxBodyBytes));
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &Write);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    // The progress callback is called only when this is 0.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &Progress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, message);
    curl_easy_setopt(c, CURLOPT_USERAGENT, "Patrol");
    const CURLcode code = curl_easy_perform(c);
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    // Tested first, because an abort from Write would otherwise be reported as a general write
    // error.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        response.error = "the response is larger than " + std::to_string(request.maxBodyBytes) + " bytes";
    } else if (code == CURLE_OPERATION_TIMEDOUT) {
        response.error = "no complete response within " + std::to_string(request.totalTimeoutMs) + " ms";
    } else if (code != CURLE_OK) {
        // The error buffer may be left empty, in which case the generic text for the code is used.
        response.error = message[0] ? message : curl_easy_strerror(code);
    } else if (response.status >= 400) {
        response.error = "HTTP " + std::to_string(response.status);
    } else {
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace net
