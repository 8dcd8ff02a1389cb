#pragma once
// A list of C++ listeners that subscribers join and leave one by one: Add hands
// back a token, Remove(token) drops just that listener. Listeners run in the
// order they were added, against the list as it stood when Invoke began, so a
// listener may add or remove listeners (itself included) while it runs.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace services {

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using Token = uint64_t;  // 0 is never handed out

    Token Add(Listener listener) {
        const Token token = nextToken_++;
        entries_.push_back({token, std::move(listener)});
        return token;
    }
    // Unknown or already removed tokens are ignored.
    void Remove(Token token) {
        std::erase_if(entries_, [token](const Entry& e) { return e.token == token; });
    }
    void Clear() { entries_.clear(); }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    void Invoke(Args... args) const {
        if (entries_.empty()) return;
        const std::vector<Entry> snapshot = entries_;
        for (const Entry& entry : snapshot) {
            if (!entry.listener || !StillListening(entry.token)) continue;
            entry.listener(args...);
        }
    }

private:
    struct Entry {
        Token token;
        Listener listener;
    };
    // A listener removed by an earlier one in the same Invoke no longer hears it.
    bool StillListening(Token token) const {
        return std::any_of(entries_.begin(), entries_.end(), [token](const Entry& e) { return e.token == token; });
    }
    std::vector<Entry> entries_;
    Token nextToken_ = 1;
};

}  // namespace services
