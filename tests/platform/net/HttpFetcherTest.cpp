/*
 * Checks the HTTP fetcher against a small server on this machine, covering good answers, failures,
 * refused addresses and teardown during a transfer. Fetch takes a request and a callback; the
 * callback runs only when the test drains the main-thread queue, which Await does in a loop. The
 * queue is declared before the fetcher in each test, so it outlives it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/core/MainThreadQueue.h"
#include "platform/net/HttpFetcher.h"
#include "support/LocalHttpServer.h"

namespace net_test {
namespace {

using namespace std::chrono_literals;
using testing_support::LocalHttpServer;

// Drains the queue as a frame would until the result arrives (bounded).
std::optional<net::HttpResponse> Await(engine::MainThreadQueue& queue, std::optional<net::HttpResponse>& result) {
    // The bound turns a result that never comes into a failed assertion instead of a hung run.
    const auto until = std::chrono::steady_clock::now() + 20s;
    while (!result && std::chrono::steady_clock::now() < until) {
        // The callback runs inside Drain on this thread, so result can be read and written here
        // without a lock.
        queue.Drain();
        std::this_thread::sleep_for(2ms);
    }
    return result;
}

// The error is only a fragment to search for, so the rest of the message may change freely.
struct Case {
    const char* name;
    std::string path;
    LocalHttpServer::Route route;
    bool ok;
    std::string error;  // expected within the error text
};

TEST(HttpFetcherTest, DeliversBodiesAndNamesEachFailure) {
    LocalHttpServer server;
    // The limits set in Fetch below decide the last two: 20 MiB exceeds the 1u << 20 = 1048576
    // byte limit, and an answer held back for 3000 ms misses the 300 ms one.
    const std::vector<Case> cases = {
        {"good", "/catalogue.json", {200, R"({"games": []})"}, true, ""},
        {"missing", "/missing.json", {}, false, "HTTP 404"},
        {"server error", "/broken", {500, "oops"}, false, "HTTP 500"},
        {"huge", "/huge.bin", {200, std::string(20u << 20, 'x')}, false, "larger than 1048576 bytes"},
        {"stalled", "/stall", {200, "late", "text/plain", 3000ms}, false, "no complete response within 300 ms"},
    };
    // The missing path is left out on purpose, so that the server itself has to answer 404.
    for (const Case& c : cases)
        if (c.path != "/missing.json") server.Serve(c.path, c.route);

    engine::MainThreadQueue queue;
    net::HttpFetcher fetcher(queue);
    const auto mainThread = std::this_thread::get_id();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::optional<net::HttpResponse> result;
        std::thread::id deliveredOn;
        fetcher.Fetch({server.Url(c.path), 2000, 300, 1u << 20}, [&](net::HttpResponse response) {
            deliveredOn = std::this_thread::get_id();
            result = std::move(response);
        });
        ASSERT_TRUE(Await(queue, result));
        EXPECT_EQ(deliveredOn, mainThread) << "results arrive through the main-thread queue";
        EXPECT_EQ(result->url, server.Url(c.path));
        EXPECT_EQ(result->ok(), c.ok) << result->error;
        if (c.ok) {
            EXPECT_EQ(result->body, c.route.body);
            EXPECT_EQ(result->status, 200);
        } else {
            // A failure must carry no body, even where the server sent one, as with "oops" for the
            // 500.
            EXPECT_NE(result->error.find(c.error), std::string::npos) << result->error;
            EXPECT_TRUE(result->body.empty());
        }
    }
    EXPECT_EQ(fetcher.pending(), 0u);
}

// Covers other schemes, a missing host, an empty address and a space in the path. A refusal still
// comes through the queue like any other result, so callers need only one path for errors.
TEST(HttpFetcherTest, RefusesAddressesThatAreNotWebAddressesWithoutATransfer) {
    for (const char* url :
         {"ftp://127.0.0.1/x", "file:///etc/passwd", "javascript:alert(1)", "http://", "", "https://host/with space"}) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(net::HttpFetcher::IsWebAddress(url));
        engine::MainThreadQueue queue;
        net::HttpFetcher fetcher(queue);
        std::optional<net::HttpResponse> result;
        fetcher.Fetch({url}, [&](net::HttpResponse response) { result = std::move(response); });
        ASSERT_TRUE(Await(queue, result));
        EXPECT_EQ(result->error, "not an http or https address");
    }
    // The scheme is matched without regard to case.
    EXPECT_TRUE(net::HttpFetcher::IsWebAddress("HTTPS://example.org/a?b=c"));
}

TEST(HttpFetcherTest, AnUnreachableServerIsAFailureNotAHang) {
    // Starting a server and letting it go out of scope yields a port number that was just free to
    // use and now has no listener.
    int closedPort = 0;
    {
        LocalHttpServer gone;
        closedPort = gone.port();
    }
    engine::MainThreadQueue queue;
    net::HttpFetcher fetcher(queue);
    std::optional<net::HttpResponse> result;
    fetcher.Fetch({"http://127.0.0.1:" + std::to_string(closedPort) + "/x", 1000, 2000},
                  [&](net::HttpResponse response) { result = std::move(response); });
    ASSERT_TRUE(Await(queue, result));
    // The wording of a connection failure is left open; it only has to be there.
    EXPECT_FALSE(result->ok());
    EXPECT_FALSE(result->error.empty());
}

TEST(HttpFetcherTest, DestroyingItAbortsTheTransferInFlightAndDropsTheRest) {
    LocalHttpServer server;
    server.Serve("/stall", {200, "late", "text/plain", 10s});
    engine::MainThreadQueue queue;
    int delivered = 0;
    auto fetcher = std::make_unique<net::HttpFetcher>(queue);
    fetcher->Fetch({server.Url("/stall"), 2000, 30000}, [&](net::HttpResponse) { ++delivered; });
    // With two requests made, teardown has to deal with one under way and one more behind it.
    fetcher->Fetch({server.Url("/stall"), 2000, 30000}, [&](net::HttpResponse) { ++delivered; });
    while (server.requests() == 0) std::this_thread::sleep_for(2ms);
    // The wait above makes sure that a transfer has reached the server; otherwise the reset might
    // come before there was anything to abort.
    const auto before = std::chrono::steady_clock::now();
    fetcher.reset();
    // The route stalls for 10 s and the request allows 30 s, so finishing within 5 s is possible
    // only by aborting.
    EXPECT_LT(std::chrono::steady_clock::now() - before, 5s) << "the stalled transfer is aborted, not waited out";
    // Draining after the reset would run any callback left in the queue, so a count of 0 covers
    // late deliveries too.
    queue.Drain();
    EXPECT_EQ(delivered, 0);
}

}  // namespace
}  // namespace net_test
