#pragma once
// A multicast event of an advert: handlers are added with +=, called in the
// order they were added, and stay until Clear. Adding twice calls twice, as the
// game's repeated subscriptions expect. Safe to use from any thread: handlers
// are called outside the lock, so a handler may add handlers or clear the event.

#include <functional>
#include <mutex>
#include <vector>

namespace adsdk {

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event& operator+=(Handler handler) {
        if (!handler) return *this;
        std::lock_guard lock(mutex_);
        handlers_.push_back(std::move(handler));
        return *this;
    }

    void Clear() {
        std::vector<Handler> dropped;
        std::lock_guard lock(mutex_);
        dropped.swap(handlers_);
    }

    size_t size() const {
        std::lock_guard lock(mutex_);
        return handlers_.size();
    }

    void Invoke(const Args&... args) const {
        std::vector<Handler> copy;
        {
            std::lock_guard lock(mutex_);
            if (handlers_.empty()) return;
            copy = handlers_;
        }
        for (const Handler& h : copy) h(args...);
    }

private:
    mutable std::mutex mutex_;
    std::vector<Handler> handlers_;
};

}  // namespace adsdk
