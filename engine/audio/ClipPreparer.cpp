/*
 * Runs AudioClip::Prepare for requested clips, one at a time and in request order. Request fills
 * queue_ and Work empties it, with making_ holding the clip in progress so that a second request
 * for it is recognised. The mutex guards this state but is released during the synthesis itself.
 */
#include "engine/audio/ClipPreparer.h"

#include <algorithm>

namespace engine {

ClipPreparer::~ClipPreparer() {
    {
        // Set under the mutex so that the worker can't miss the flag between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    if (worker_.joinable()) worker_.join();
}

void ClipPreparer::Request(std::shared_ptr<const AudioClip> clip) {
    if (!clip || clip->prepared()) return;
    {
        std::lock_guard lock(mutex_);
        if (stopping_ || making_ == clip || std::find(queue_.begin(), queue_.end(), clip) != queue_.end()) return;
        queue_.push_back(std::move(clip));
        if (!worker_.joinable()) worker_ = std::thread([this] { Work(); });
    }
    wake_.notify_one();
}

size_t ClipPreparer::pending() const {
    std::lock_guard lock(mutex_);
    return queue_.size() + (making_ ? 1 : 0);
}

void ClipPreparer::Work() {
    std::unique_lock lock(mutex_);
    while (true) {
        wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (stopping_) {
            // Clips still waiting are dropped unprepared.
            queue_.clear();
            return;
        }
        making_ = std::move(queue_.front());
        queue_.erase(queue_.begin());
        const std::shared_ptr<const AudioClip> clip = making_;
        lock.unlock();
        try {
            clip->Prepare();
        } catch (...) {
            // A maker that throws leaves its clip silent (AudioClip::Prepare);
            // the worker goes on with the next.
        }
        lock.lock();
        making_.reset();
    }
}

}  // namespace engine
