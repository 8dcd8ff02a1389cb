#pragma once
// Routines: C++20 coroutines run by the world's scheduler on the main thread.
//
//     Routine Blink() {
//         co_await WaitForSeconds{0.4f};      // scaled game time
//         co_await WaitForSecondsRealtime{1};  // real time, runs while paused
//         co_await NextFrame{};
//         co_await WaitForFixedUpdate{};
//         co_await WaitForEndOfFrame{};
//         co_await WaitUntil{[this] { return ready; }};
//         co_await OtherRoutine();             // runs it to its end first
//     }
//     StartCoroutine(Blink());
//
// A routine runs at once until its first wait. Waits resume in the routine phase
// of a later frame (after Update), fixed-step waits after the next physics step,
// end-of-frame waits before the deferred destroys. A routine ends with its owner,
// when the owner's object is deactivated, or by StopCoroutine.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/Object.h"

namespace engine {

enum class WaitKind : uint8_t { None, ScaledSeconds, RealSeconds, NextFrame, FixedStep, EndOfFrame, Condition };

namespace detail {

struct RoutineWait {
    WaitKind kind = WaitKind::None;
    double until = 0;    // scaled or real time, for the timed kinds
    uint64_t frame = 0;  // the frame in which the wait began
    std::function<bool()> condition;
    bool invert = false;  // WaitWhile
};

struct RoutineEntry;

}  // namespace detail

// Identifies a started routine for StopCoroutine; 0 is none.
using RoutineId = uint64_t;

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        detail::RoutineEntry* entry = nullptr;
        std::coroutine_handle<> continuation;

        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    ~Routine();

    // Gives up ownership of the coroutine frame (the scheduler takes it).
    Handle release() { return std::exchange(handle_, {}); }
    bool valid() const { return static_cast<bool>(handle_); }

    // Awaiting a routine inside a routine runs it as a child.
    struct ChildAwaiter {
        Handle child;
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(Handle parent) noexcept;
        void await_resume() noexcept {}
    };
    ChildAwaiter operator co_await() & { return {handle_}; }
    ChildAwaiter operator co_await() && { return {handle_}; }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

namespace detail {
// Records the wait on the routine's entry; false when the routine is not run by
// a scheduler (then the wait is skipped).
bool BeginWait(Routine::Handle h, RoutineWait wait);
}  // namespace detail

struct WaitForSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForSecondsRealtime {
    float seconds;
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitUntil {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitWhile {
    std::function<bool()> condition;
    bool await_ready() const { return false; }
    bool await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

}  // namespace engine
