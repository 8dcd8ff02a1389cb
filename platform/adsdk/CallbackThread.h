#pragma once
// The background thread of one SDK: work posted for a due time runs on it, in
// due-time order (posting order among equals), one item at a time. Live, the
// thread sleeps until the next due time on the steady clock. Pumped, it runs
// nothing until the main thread calls Flush(now): then everything due by `now`,
// including what that work posts for `now` or earlier, runs on the thread, and
// Flush returns once it has. Stopping joins the thread; pending work is dropped.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/adsdk/SdkClock.h"

namespace adsdk {

class CallbackThread {
public:
    using Work = std::function<void()>;
    // Tags work so it can be cancelled with its owner (an advert, a listener).
    using Key = const void*;

    // `steadyOffset` maps due times to the steady clock (Live only). `delivery`
    // must be Live or Pumped.
    CallbackThread(Delivery delivery, double steadyOffset);
    ~CallbackThread();
    CallbackThread(const CallbackThread&) = delete;
    CallbackThread& operator=(const CallbackThread&) = delete;

    void Post(double due, Work work, Key key = nullptr);
    // Pumped: runs what is due by `now` and waits for it (returns at once when
    // nothing is due, or when called from this thread). Live: no effect.
    void Flush(double now);
    // Drops pending work tagged `key` and waits while such work is running,
    // unless called from this thread (a handler cancelling its own advert).
    void Cancel(Key key);
    // Joins the thread; pending work is dropped. Not from this thread.
    void Stop();

    bool IsCurrent() const { return std::this_thread::get_id() == id_; }
    std::thread::id id() const { return id_; }
    Delivery delivery() const { return delivery_; }
    size_t Pending() const;

private:
    struct Item {
        double due;
        uint64_t sequence;
        Key key;
        Work work;
    };
    struct RunsLater {
        bool operator()(const Item& a, const Item& b) const {
            return a.due != b.due ? a.due > b.due : a.sequence > b.sequence;
        }
    };

    void Run();
    bool DueLocked(double now) const { return !queue_.empty() && queue_.front().due <= now; }
    void RunFirst(std::unique_lock<std::mutex>& lock);

    const Delivery delivery_;
    const double steadyOffset_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;      // the thread: new work, a flush, stop
    std::condition_variable progress_;  // waiters: a flush served, an item done
    std::vector<Item> queue_;           // a heap ordered by RunsLater
    uint64_t nextSequence_ = 0;
    double pumpedTo_;
    uint64_t flushesAsked_ = 0;
    uint64_t flushesServed_ = 0;
    bool running_ = false;
    Key runningKey_ = nullptr;
    bool stopping_ = false;
    std::thread thread_;
    std::thread::id id_;
};

}  // namespace adsdk
