#include "engine/core/MainThreadQueue.h"

#include <exception>

#include "engine/core/Log.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    // The batch is local, so work that drains the queue itself is safe; it only
    // runs what was posted before it.
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return 0;
        batch.swap(queue_);
        queue_.swap(spare_);  // keeps a buffer's capacity for the next posts
    }
    for (auto& work : batch) {
        try {
            work();
        } catch (const std::exception& e) {
            Debug::LogError(std::string("Queued work failed: ") + e.what());
        } catch (...) {
            Debug::LogError("Queued work failed");
        }
    }
    const size_t n = batch.size();
    batch.clear();
    std::lock_guard lock(mutex_);
    if (spare_.capacity() < batch.capacity()) spare_.swap(batch);
    return n;
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
