#pragma once
// A widget's event (a button's onClick, a slider's onValueChanged): bound calls
// set by the scene and C++ listeners added at run time, called in the order
// they were added.

#include <array>
#include <functional>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/core/ValueTraits.h"
#include "engine/ui/BoundCall.h"

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { entries_.emplace_back(std::move(listener)); }
    void AddBoundCall(BoundCall call) { entries_.emplace_back(std::move(call)); }
    // Drops the C++ listeners; the scene's bound calls stay.
    void RemoveAllListeners() {
        std::erase_if(entries_, [](const Entry& e) { return std::holds_alternative<Listener>(e); });
    }
    size_t size() const { return entries_.size(); }

    // A failed bound call logs one error naming `owner`, `eventName` and what
    // was missing; the other entries still run.
    void Invoke(const Component& owner, std::string_view eventName, Args... args) const {
        // Listeners may add or remove listeners: run against the list as it was.
        const std::vector<Entry> entries = entries_;
        for (const Entry& entry : entries) {
            if (const auto* listener = std::get_if<Listener>(&entry)) {
                if (*listener) (*listener)(args...);
                continue;
            }
            const BoundCall& call = std::get<BoundCall>(entry);
            const std::array<Value, sizeof...(Args)> values{ValueTraits<std::decay_t<Args>>::To(args)...};
            const std::string error = CallBound(call, values);
            if (!error.empty()) ReportFailedCall(owner, eventName, error);
        }
    }

private:
    using Entry = std::variant<Listener, BoundCall>;
    std::vector<Entry> entries_;
};

}  // namespace engine
