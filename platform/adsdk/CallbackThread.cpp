/*
 * Runs queued work on one dedicated thread, ordered by a heap whose front is the next item due. In
 * Live mode the thread sleeps until that item's time; in Pumped mode it runs only what a Flush has
 * made due, and Flush waits for it. One mutex guards the queue and counters but is released while
 * work runs, so work may post or cancel. wake_ signals the thread, and progress_ signals those
 * waiting in Flush or Cancel.
 */
#include "platform/adsdk/CallbackThread.h"

#include <algorithm>
#include <chrono>
#include <iterator>
#include <limits>
#include <stdexcept>

namespace adsdk {

CallbackThread::CallbackThread(Delivery delivery, double steadyOffset)
    : delivery_(delivery), steadyOffset_(steadyOffset), pumpedTo_(-std::numeric_limits<double>::infinity()) {
    if (delivery == Delivery::Auto) throw std::invalid_argument("CallbackThread: delivery must be Live or Pumped");
    thread_ = std::thread([this] { Run(); });
    // Read by other threads only after they reach this object through a lock.
    id_ = thread_.get_id();
}

CallbackThread::~CallbackThread() {
    Stop();
}

void CallbackThread::Post(double due, Work work, Key key) {
    {
        std::lock_guard lock(mutex_);
        if (stopping_) return;
        queue_.push_back({due, nextSequence_++, key, std::move(work)});
        std::push_heap(queue_.begin(), queue_.end(), RunsLater{});
    }
    // A pumped thread needs no wake-up here, as only Flush lets it deliver.
    if (delivery_ == Delivery::Live) wake_.notify_one();
}

void CallbackThread::Flush(double now) {
    if (delivery_ != Delivery::Pumped) return;
    std::unique_lock lock(mutex_);
    // Starts at minus infinity and never moves back, so nothing is due before the first Flush and
    // an earlier time cannot undo a later one.
    pumpedTo_ = std::max(pumpedTo_, now);
    if (!DueLocked(pumpedTo_)) return;
    const uint64_t ticket = ++flushesAsked_;
    wake_.notify_one();
    // Work that calls Flush is on the thread that would serve it, so waiting would never end.
    if (IsCurrent()) return;
    progress_.wait(lock, [&] { return flushesServed_ >= ticket || stopping_; });
}

void CallbackThread::Cancel(Key key) {
    std::vector<Item> dropped;  // destroyed after the lock is released
    std::unique_lock lock(mutex_);
    auto kept = std::partition(queue_.begin(), queue_.end(), [key](const Item& item) { return item.key != key; });
    std::move(kept, queue_.end(), std::back_inserter(dropped));
    queue_.erase(kept, queue_.end());
    // Partitioning and erasing break the heap order that the push and pop calls rely on.
    std::make_heap(queue_.begin(), queue_.end(), RunsLater{});
    // Other threads wait out a running item with this key; on the callback thread that item may be
    // the caller itself.
    if (!IsCurrent()) progress_.wait(lock, [&] { return !(running_ && runningKey_ == key); });
}

void CallbackThread::Stop() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    progress_.notify_all();
    // The joinable test makes a repeated Stop harmless, as when the destructor follows an explicit
    // one. Call it from another thread, since a thread cannot join itself.
    if (thread_.joinable()) thread_.join();
}

size_t CallbackThread::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

void CallbackThread::RunFirst(std::unique_lock<std::mutex>& lock) {
    std::pop_heap(queue_.begin(), queue_.end(), RunsLater{});
    {
        // Moved out of the queue before running, because the work may post and so reallocate the
        // vector.
        Item item = std::move(queue_.back());
        queue_.pop_back();
        running_ = true;
        runningKey_ = item.key;
        lock.unlock();
        item.work();
    }  // the work's captures go before the lock is taken again
    lock.lock();
    running_ = false;
    runningKey_ = nullptr;
    progress_.notify_all();
}

void CallbackThread::Run() {
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (delivery_ == Delivery::Pumped) {
            // Checked again after each item, so work posted by a callback and already due runs
            // within the same flush.
            if (flushesServed_ < flushesAsked_ && DueLocked(pumpedTo_)) {
                RunFirst(lock);
                continue;
            }
            if (flushesServed_ < flushesAsked_) {
                // Catches up with every request at once: if tickets 3 and 4 are waiting, served
                // becomes 4 and both return.
                flushesServed_ = flushesAsked_;
                progress_.notify_all();
            }
            wake_.wait(lock);
            continue;
        }
        if (queue_.empty()) {
            wake_.wait(lock);
            continue;
        }
        // Converts steady time to the scale of the due times: steady 105 with offset 100 is 5, so
        // an item due at 7 waits 2 seconds.
        const double now = SdkClock::SteadySeconds() - steadyOffset_;
        if (queue_.front().due <= now) {
            RunFirst(lock);
            continue;
        }
        // Capped: a far-off due time would overflow the clock's time point.
        const double wait = std::min(queue_.front().due - now, 3600.0);
        wake_.wait_for(lock, std::chrono::duration<double>(wait));
    }
    std::vector<Item> dropped;
    dropped.swap(queue_);
    // Unlocked by hand because dropped is destroyed before lock, and the captures should go with
    // the mutex free.
    lock.unlock();
}

}  // namespace adsdk
