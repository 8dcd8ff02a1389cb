/*
 * Keeps three lists of delayed work and advances them from the world's frame phases. RunDue fires
 * invokes first, then routines, then tasks, while fixed-step and end-of-frame waits have passes of
 * their own. Cancelling an invoke or stopping a routine just marks its entry, and a later erase or
 * Sweep removes it, so callbacks can cancel work while a list is being walked. Owners are held
 * both as a Ref, to see whether they still live, and, for invokes and routines, as a raw key for
 * matching.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>

#include "engine/core/Component.h"
#include "engine/core/Log.h"

namespace engine {

// The lists hold raw coroutine handles, whose frames would leak if the vectors were simply
// destroyed.
Scheduler::~Scheduler() {
    Clear();
}

// --- Invokes -------------------------------------------------------------------

void Scheduler::Invoke(Behaviour& owner, std::string name, float delay, float repeatRate) {
    // A negative delay counts as 0, so the invoke is due at the current time but still waits for
    // the next RunInvokes.
    invokes_.push_back({Ref<Behaviour>(&owner), &owner, std::move(name), time_.time + std::max(0.0f, delay), repeatRate,
                        nextSequence_++});
}

void Scheduler::CancelInvoke(const Behaviour& owner, std::optional<std::string_view> name) {
    // Without a name, every invoke of the owner is cancelled. Entries are marked, not erased,
    // because RunInvokes holds indices into this list.
    for (auto& e : invokes_)
        if (e.ownerKey == &owner && (!name || e.name == *name)) e.cancelled = true;
}

bool Scheduler::IsInvoking(const Behaviour& owner, std::optional<std::string_view> name) const {
    return std::any_of(invokes_.begin(), invokes_.end(), [&](const InvokeEntry& e) {
        return !e.cancelled && e.ownerKey == &owner && (!name || e.name == *name);
    });
}

void Scheduler::RunInvokes() {
    if (invokes_.empty()) return;
    // Fire in due order; ties in the order they were scheduled. Invokes scheduled
    // while firing wait for the next frame.
    std::vector<size_t> due;
    for (size_t i = 0; i < invokes_.size(); ++i)
        if (!invokes_[i].cancelled && invokes_[i].due <= time_.time) due.push_back(i);
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [&](size_t a, size_t b) {
        const auto& x = invokes_[a];
        const auto& y = invokes_[b];
        return x.due != y.due ? x.due < y.due : x.sequence < y.sequence;
    });
    for (size_t index : due) {
        // Copy what the call needs: the call may grow invokes_.
        InvokeEntry& e = invokes_[index];
        // A call made earlier in this loop may have cancelled this entry.
        if (e.cancelled) continue;
        Behaviour* owner = e.owner.get();
        if (!owner || owner->IsDestroyPending()) {
            e.cancelled = true;
            continue;
        }
        const std::string name = e.name;
        // The entry is updated before the call, since the reference may dangle afterwards. With
        // due 10 and rate 0.5, firing at 10.2 sets 10.5 and keeps the rhythm; firing at 12 finds
        // 10.5 already past and sets 12.5, so missed repeats are skipped instead of fired in a
        // burst.
        if (e.repeatRate > 0) {
            e.due += e.repeatRate;
            if (e.due <= time_.time) e.due = time_.time + e.repeatRate;
        } else {
            e.cancelled = true;
        }
        const CallResult result = owner->GetType().Call(*owner, name, {});
        if (!result.ok) Debug::LogError(result.error);
    }
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
}

// --- Routines ------------------------------------------------------------------

RoutineId Scheduler::Start(Behaviour& owner, Routine routine) {
    if (!routine.valid()) return 0;
    auto entry = std::make_unique<detail::RoutineEntry>();
    entry->id = nextRoutine_++;
    entry->owner = Ref<Behaviour>(&owner);
    entry->ownerKey = &owner;
    entry->root = routine.release();
    // The entry must be linked before the first resume, because BeginWait refuses to suspend a
    // routine that has none.
    entry->root.promise().entry = entry.get();
    entry->leaf = entry->root;
    // Entries live on the heap, so this reference stays good when the routine starts others and
    // routines_ grows.
    detail::RoutineEntry& e = *entry;
    routines_.push_back(std::move(entry));
    Resume(e);
    if (e.done) needsSweep_ = true;
    return e.id;
}

void Scheduler::Resume(detail::RoutineEntry& e) {
    // Clearing the kind first lets the check after the resume tell whether the routine began a new
    // wait.
    e.wait.kind = WaitKind::None;
    e.wait.condition = nullptr;
    e.leaf.resume();
    if (!e.done && e.wait.kind == WaitKind::None) {
        // Suspended on something that is not a wait of ours: it can never resume.
        Debug::LogError("Routine suspended on an unknown wait; it was stopped");
        e.cancelled = true;
    }
    if (e.done || e.cancelled) needsSweep_ = true;
}

void Scheduler::Stop(RoutineId id) {
    // Marking alone lets a routine stop itself while its frame is still executing. Ids start at 1,
    // so 0 matches nothing.
    for (auto& e : routines_)
        if (e->id == id) {
            e->cancelled = true;
            needsSweep_ = true;
        }
}

void Scheduler::StopAll(const Behaviour& owner) {
    for (auto& e : routines_)
        if (e->ownerKey == &owner) {
            e->cancelled = true;
            needsSweep_ = true;
        }
}

bool Scheduler::IsRunning(RoutineId id) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const auto& e) { return e->id == id && !e->done && !e->cancelled; });
}

size_t Scheduler::RunningRoutines() const {
    return static_cast<size_t>(
        std::count_if(routines_.begin(), routines_.end(), [](const auto& e) { return !e->done && !e->cancelled; }));
}

bool Scheduler::IsDue(const detail::RoutineEntry& e, WaitKind phase) const {
    const detail::RoutineWait& w = e.wait;
    // These phases ignore the frame stamp, so a wait begun earlier in the same frame can end in
    // it.
    if (phase == WaitKind::FixedStep || phase == WaitKind::EndOfFrame) return w.kind == phase;
    // The routine phase: nothing resumes in the frame its wait began.
    if (time_.frameCount <= w.frame) return false;
    switch (w.kind) {
        case WaitKind::ScaledSeconds:
            return time_.time >= w.until;
        case WaitKind::RealSeconds:
            return time_.realtimeSinceStartup >= w.until;
        case WaitKind::NextFrame:
            return true;
        case WaitKind::Condition:
            // WaitUntil has invert false and resumes on true; WaitWhile has invert true and
            // resumes on false. An empty condition is never due.
            return w.condition && (w.condition() != w.invert);
        default:
            return false;
    }
}

void Scheduler::RunRoutines(WaitKind phase) {
    // The count is taken up front, so routines started during this pass, which have already run to
    // their first wait, are not visited until a later one.
    for (size_t i = 0, n = routines_.size(); i < n; ++i) {
        detail::RoutineEntry& e = *routines_[i];
        if (e.done || e.cancelled) continue;
        Behaviour* owner = e.owner.get();
        if (!owner || owner->IsDestroyPending()) {
            e.cancelled = true;
            needsSweep_ = true;
            continue;
        }
        if (IsDue(e, phase)) Resume(e);
    }
    Sweep();
}

void Scheduler::Sweep() {
    if (!needsSweep_) return;
    // Reset before any frame is destroyed, so a request raised by a destructor in a frame is kept
    // for the next sweep.
    needsSweep_ = false;
    // Frames are destroyed here, never while one of them runs.
    std::vector<std::unique_ptr<detail::RoutineEntry>> ended;
    auto split = std::stable_partition(routines_.begin(), routines_.end(),
                                       [](const auto& e) { return !e->done && !e->cancelled; });
    // Ended entries leave routines_ first, so code run by frame destructors sees a list of live
    // routines.
    std::move(split, routines_.end(), std::back_inserter(ended));
    routines_.erase(split, routines_.end());
    for (auto& e : ended)
        if (e->root) e->root.destroy();
}

// --- Tasks ---------------------------------------------------------------------

void Scheduler::AddTaskWait(std::coroutine_handle<Task::promise_type> task, double dueRealTime) {
    // The frame stamp keeps even a zero delay from resuming in the frame it began.
    tasks_.push_back({task, dueRealTime, time_.frameCount});
}

void Scheduler::RunTasks() {
    if (tasks_.empty()) return;
    std::vector<TaskEntry> due;
    // Due tasks are moved out before any is resumed, because a resumed task may await another
    // Delay and add to tasks_.
    std::erase_if(tasks_, [&](const TaskEntry& t) {
        if (time_.frameCount <= t.frame || time_.realtimeSinceStartup < t.due) return false;
        due.push_back(t);
        return true;
    });
    for (const TaskEntry& t : due) {
        const Task::promise_type& p = t.handle.promise();
        const Object* owner = p.owner.get();
        // An owned task whose owner is gone or going ends unresumed; a task without an owner skips
        // this test.
        if (p.owned && (!owner || owner->IsDestroyPending())) {
            t.handle.destroy();
            continue;
        }
        t.handle.resume();  // a finished task frees itself
    }
}

// --- Phases ----------------------------------------------------------------------

void Scheduler::RunDue() {
    RunInvokes();
    RunRoutines(WaitKind::None);
    RunTasks();
}

void Scheduler::RunFixedStepWaits() {
    RunRoutines(WaitKind::FixedStep);
}
void Scheduler::RunEndOfFrameWaits() {
    RunRoutines(WaitKind::EndOfFrame);
}

void Scheduler::DropOwner(const Object& owner) {
    for (auto& e : invokes_)
        if (e.ownerKey == &owner) e.cancelled = true;
    std::erase_if(invokes_, [](const InvokeEntry& e) { return e.cancelled; });
    for (auto& e : routines_)
        if (e->ownerKey == &owner) {
            e->cancelled = true;
            needsSweep_ = true;
        }
    Sweep();
    std::erase_if(tasks_, [&](const TaskEntry& t) {
        const Task::promise_type& p = t.handle.promise();
        // Tasks have no raw key, so this matches through the Ref; one that no longer resolves is
        // left for RunTasks to destroy when due.
        if (!p.owned || p.owner.get() != &owner) return false;
        t.handle.destroy();
        return true;
    });
}

void Scheduler::Clear() {
    invokes_.clear();
    for (auto& e : routines_) e->cancelled = true;
    // Forces the sweep to run, which destroys the frames of the routines just marked.
    needsSweep_ = true;
    Sweep();
    for (const TaskEntry& t : tasks_) t.handle.destroy();
    tasks_.clear();
}

}  // namespace engine
