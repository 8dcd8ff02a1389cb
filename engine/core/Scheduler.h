#pragma once
// Delayed work of a world: invokes by operation name and delayed destroys on
// scaled time, routines, and the real-time waits of async tasks. Everything here
// runs on the main thread and ends with its owner.

#include <coroutine>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Routine.h"
#include "engine/core/Task.h"
#include "engine/core/Time.h"

namespace engine {

class Behaviour;

namespace detail {
struct RoutineEntry {
    RoutineId id = 0;
    Ref<Behaviour> owner;
    const Object* ownerKey = nullptr;  // identity even after the owner died
    Routine::Handle root;
    std::coroutine_handle<> leaf;
    RoutineWait wait;
    bool done = false;
    bool cancelled = false;
};
}  // namespace detail

class Scheduler {
public:
    explicit Scheduler(const TimeState& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Invokes. The operation must exist (the caller checks); repeatRate <= 0 runs once.
    void Invoke(Behaviour& owner, std::string name, float delay, float repeatRate);
    void CancelInvoke(const Behaviour& owner, std::optional<std::string_view> name);
    bool IsInvoking(const Behaviour& owner, std::optional<std::string_view> name) const;
    size_t PendingInvokes() const { return invokes_.size(); }

    // Routines. The routine runs at once until its first wait.
    RoutineId Start(Behaviour& owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour& owner);
    bool IsRunning(RoutineId id) const;
    size_t RunningRoutines() const;

    // Async tasks waiting for real time.
    void AddTaskWait(std::coroutine_handle<Task::promise_type> task, double dueRealTime);
    size_t PendingTasks() const { return tasks_.size(); }

    // Frame phases, called by the world.
    void RunDue();
    void RunFixedStepWaits();
    void RunEndOfFrameWaits();

    // Drops everything owned by `owner`, which is being destroyed.
    void DropOwner(const Object& owner);
    // Ends everything (world teardown).
    void Clear();

private:
    struct InvokeEntry {
        Ref<Behaviour> owner;
        const Object* ownerKey;
        std::string name;
        double due;
        float repeatRate;
        uint64_t sequence;
        bool cancelled = false;
    };
    struct TaskEntry {
        std::coroutine_handle<Task::promise_type> handle;
        double due;
        uint64_t frame;
    };

    void RunInvokes();
    void RunRoutines(WaitKind phaseKind);
    void RunTasks();
    bool IsDue(const detail::RoutineEntry& e, WaitKind phaseKind) const;
    void Resume(detail::RoutineEntry& e);
    void Sweep();

    const TimeState& time_;
    std::vector<InvokeEntry> invokes_;
    std::vector<std::unique_ptr<detail::RoutineEntry>> routines_;
    std::vector<TaskEntry> tasks_;
    uint64_t nextSequence_ = 1;
    RoutineId nextRoutine_ = 1;
    bool needsSweep_ = false;
};

}  // namespace engine
