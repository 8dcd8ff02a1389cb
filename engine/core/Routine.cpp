/*
 * Connects coroutines to the scheduler. Awaiting a wait type stores a RoutineWait on the routine's
 * entry and suspends; the scheduler later resumes the entry's leaf, the innermost routine of the
 * chain. Awaiting another routine moves the leaf down to the child, and the child's end moves it
 * back to the parent, so one entry serves the whole chain. Tasks have no entry: Delay hands their
 * handle to the scheduler directly.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/core/World.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this check, self-assignment would destroy the frame it is meant to keep.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

// Swallowing the exception lets the coroutine reach its final suspend, so an awaiting parent
// continues as if the child had returned.
void Routine::promise_type::unhandled_exception() {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Routine ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Routine ended by an exception");
    }
}

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.continuation) {
        // The parent must be the leaf again before it runs, or its next wait would resume the
        // finished child.
        if (p.entry) p.entry->leaf = p.continuation;
        return p.continuation;
    }
    if (p.entry) p.entry->done = true;
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
    promise_type& c = child.promise();
    // Sharing the parent's entry lets waits inside the child be recorded where the scheduler
    // looks.
    c.entry = parent.promise().entry;
    c.continuation = parent;
    if (c.entry) c.entry->leaf = child;
    return child;
}

namespace detail {

bool BeginWait(Routine::Handle h, RoutineWait wait) {
    RoutineEntry* entry = h.promise().entry;
    World* world = World::Current();
    if (!entry || !world) return false;
    wait.frame = world->time().frameCount;
    entry->wait = std::move(wait);
    return true;
}

}  // namespace detail

namespace {
const TimeState* CurrentTime() {
    World* w = World::Current();
    return w ? &w->time() : nullptr;
}
}  // namespace

bool WaitForSeconds::await_suspend(Routine::Handle h) const {
    const TimeState* t = CurrentTime();
    // At time 10 with 0.5 seconds, the wait is due once scaled time reaches 10.5.
    return t && detail::BeginWait(h, {WaitKind::ScaledSeconds, t->time + seconds, 0, {}, false});
}

bool WaitForSecondsRealtime::await_suspend(Routine::Handle h) const {
    const TimeState* t = CurrentTime();
    return t && detail::BeginWait(h, {WaitKind::RealSeconds, t->realtimeSinceStartup + seconds, 0, {}, false});
}

bool NextFrame::await_suspend(Routine::Handle h) const {
    return detail::BeginWait(h, {WaitKind::NextFrame, 0, 0, {}, false});
}

bool WaitForFixedUpdate::await_suspend(Routine::Handle h) const {
    return detail::BeginWait(h, {WaitKind::FixedStep, 0, 0, {}, false});
}

bool WaitForEndOfFrame::await_suspend(Routine::Handle h) const {
    return detail::BeginWait(h, {WaitKind::EndOfFrame, 0, 0, {}, false});
}

bool WaitUntil::await_suspend(Routine::Handle h) const {
    return detail::BeginWait(h, {WaitKind::Condition, 0, 0, condition, false});
}

bool WaitWhile::await_suspend(Routine::Handle h) const {
    // The final true inverts the test, so the routine resumes when the condition turns false.
    return detail::BeginWait(h, {WaitKind::Condition, 0, 0, condition, true});
}

void Task::promise_type::unhandled_exception() noexcept {
    try {
        std::rethrow_exception(std::current_exception());
    } catch (const std::exception& e) {
        Debug::LogError(std::string("Task ended by an exception: ") + e.what());
    } catch (...) {
        Debug::LogError("Task ended by an exception");
    }
}

bool Delay::await_suspend(std::coroutine_handle<Task::promise_type> h) const {
    World* world = World::Current();
    if (!world) return false;
    // Dividing by 1000.0 keeps fractions: 500 gives 0.5, where integer division would give 0.
    world->scheduler().AddTaskWait(h, world->time().realtimeSinceStartup + milliseconds / 1000.0);
    return true;
}

}  // namespace engine
