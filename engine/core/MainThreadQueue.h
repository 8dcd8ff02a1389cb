#pragma once
// Work posted from any thread, run on the main thread once per frame, in posting
// order. Work posted while the queue drains runs in the next frame.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
public:
    void Post(std::function<void()> work);
    // Runs what was queued before the call. Returns the number of items run.
    size_t Drain();
    size_t Pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> queue_;
    std::vector<std::function<void()>> spare_;  // an empty buffer with capacity
};

}  // namespace engine
