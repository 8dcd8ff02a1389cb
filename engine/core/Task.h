#pragma once
// Async operations: eager coroutines that await real-time delays and resume on
// the main thread, in the routine phase of the frame that reaches the delay.
//
//     Task Behaviourish::ShowLater() {
//         co_await Delay{500};   // milliseconds of real time
//         panel->SetActive(true);
//     }
//
// A Task that is a member function of a component is owned by that component and
// ends, unresumed, when the component is destroyed. A free Task lives as long as
// the world. Nothing waits for a Task; it is fire-and-forget.

#include <coroutine>
#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

class Component;

class Task {
public:
    struct promise_type {
        Ref<Object> owner;
        bool owned = false;

        promise_type() = default;
        template <class Self, class... A>
        explicit promise_type(Self& self, A&&...) {
            if constexpr (std::is_base_of_v<Object, std::remove_cvref_t<Self>>) {
                owner = Ref<Object>(&self);
                owned = true;
            }
        }

        Task get_return_object() noexcept { return {}; }
        std::suspend_never initial_suspend() noexcept { return {}; }
        std::suspend_never final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
    };
};

struct Delay {
    int milliseconds;
    bool await_ready() const noexcept { return false; }
    // False (resume at once) when there is no world to wait in.
    bool await_suspend(std::coroutine_handle<Task::promise_type> h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
