#pragma once
// Makes deferred clips' samples on a worker thread of its own, so that neither
// the main thread nor a sound device's callback waits for a synthesis. The
// worker starts with the first request and is joined when this goes; a clip
// being made then is finished first.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class ClipPreparer {
public:
    ClipPreparer() = default;
    ~ClipPreparer();
    ClipPreparer(const ClipPreparer&) = delete;
    ClipPreparer& operator=(const ClipPreparer&) = delete;

    // Queues `clip` unless it is prepared, queued or being made. Any thread.
    void Request(std::shared_ptr<const AudioClip> clip);
    // Clips queued or being made (any thread).
    size_t pending() const;

private:
    void Work();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::vector<std::shared_ptr<const AudioClip>> queue_;  // guarded by mutex_
    std::shared_ptr<const AudioClip> making_;              // guarded by mutex_
    bool stopping_ = false;                                // guarded by mutex_
    std::thread worker_;                                   // started under mutex_, joined by the destructor
};

}  // namespace engine
