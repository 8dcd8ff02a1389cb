#include "engine/core/MainThreadQueue.h"

namespace engine {

void MainThreadQueue::Post(std::function<void()> work) {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
}

size_t MainThreadQueue::Drain() {
    {
        std::lock_guard lock(mutex_);
        if (queue_.empty()) return 0;
        running_.swap(queue_);
    }
    const size_t n = running_.size();
    for (auto& work : running_) work();
    running_.clear();  // keeps its capacity for the next frame
    return n;
}

size_t MainThreadQueue::Pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size();
}

}  // namespace engine
