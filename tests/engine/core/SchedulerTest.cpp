/*
 * Checks when suspended work resumes: coroutines, tasks, invokes by name and work posted to the
 * main thread. Waiter's routines and tasks append to its log as they go on, and Recorder counts
 * its pings, so a test starts some work, moves the clock with Step or StepSeconds and compares
 * what ran. Coroutine waits in seconds and invokes follow scaled time, whereas tasks and realtime
 * waits run on while the time scale is 0. Work tied to a behaviour must not run after that
 * behaviour is destroyed.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "Recorder.h"
#include "support/TestWorld.h"

namespace core_test {
namespace {

using engine::Ref;
using engine::Routine;
using engine::Task;
using engine::Time;
using testing_support::TestWorld;

// A behaviour whose routines and tasks record when they resume.
class Waiter : public engine::Behaviour {
    PATROL_OBJECT(Waiter, engine::Behaviour);

    Journal log;

    Routine Scaled(float seconds) {
        co_await engine::WaitForSeconds{seconds};
        log.push_back("scaled");
    }
    Routine Realtime(float seconds) {
        co_await engine::WaitForSecondsRealtime{seconds};
        log.push_back("real");
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            // Logged before the wait, so the first entry carries the number of the frame in which
            // the routine was started.
            log.push_back("frame " + std::to_string(Time::frameCount()));
            co_await engine::NextFrame{};
        }
        log.push_back("done");
    }
    Routine Child() {
        log.push_back("child begins");
        co_await engine::NextFrame{};
        log.push_back("child ends");
    }
    Routine Parent() {
        log.push_back("parent begins");
        // The caller stays suspended until Child has finished, not just until Child's first wait.
        co_await Child();
        log.push_back("parent ends");
    }
    Routine Until(const bool* flag) {
        // Takes a pointer so that each check reads the current value. The flag must outlive the
        // wait.
        co_await engine::WaitUntil{[flag] { return *flag; }};
        log.push_back("until");
    }
    Routine Fixed() {
        co_await engine::WaitForFixedUpdate{};
        log.push_back("fixed");
    }
    Routine EndOfFrame() {
        co_await engine::WaitForEndOfFrame{};
        log.push_back("end of frame");
    }
    // A Task is started by calling it, without StartCoroutine, and its delay is in milliseconds of
    // real time.
    Task Later(int ms) {
        co_await engine::Delay{ms};
        log.push_back("task");
    }
};

PATROL_REFLECT(Waiter) {}

class SchedulerTest : public ::testing::Test {
protected:
    Waiter& MakeWaiter() { return tw->Create<Waiter>("waiter"); }
    Journal j;  // outlives the world, whose teardown still writes to it
    TestWorld tw;
};

TEST_F(SchedulerTest, ScaledWaitHoldsWhileTimeScaleIsZeroRealWaitDoesNot) {
    Waiter& w = MakeWaiter();
    w.StartCoroutine(w.Scaled(0.4f));
    w.StartCoroutine(w.Realtime(0.4f));
    Time::SetTimeScale(0);
    // Two seconds pass on the real clock but none on the scaled one, so only the realtime wait of
    // 0.4 s is over.
    tw.StepSeconds(2);
    EXPECT_EQ(w.log, (Journal{"real"}));
    Time::SetTimeScale(1);
    // Scaled time starts counting from here: 0.35 s is short of 0.4 s, and the 0.1 s below brings
    // it to 0.45 s.
    tw.StepSeconds(0.35);
    EXPECT_EQ(w.log, (Journal{"real"}));
    tw.StepSeconds(0.1);
    EXPECT_EQ(w.log, (Journal{"real", "scaled"}));
}

TEST_F(SchedulerTest, RoutineRunsAtOnceUntilItsFirstWaitThenOncePerFrame) {
    Waiter& w = MakeWaiter();
    tw.Step();
    w.StartCoroutine(w.Frames(3));
    EXPECT_EQ(w.log, (Journal{"frame 1"}));
    // Frames 2 and 3 each log one entry. The wait after the third entry ends in frame 4, where the
    // loop is over and "done" follows.
    tw.Step(3);
    EXPECT_EQ(w.log, (Journal{"frame 1", "frame 2", "frame 3", "done"}));
}

TEST_F(SchedulerTest, AwaitedRoutineRunsToItsEndBeforeTheCallerGoesOn) {
    Waiter& w = MakeWaiter();
    w.StartCoroutine(w.Parent());
    EXPECT_EQ(w.log, (Journal{"parent begins", "child begins"}));
    // A single frame finishes both routines, as the parent goes on in the same frame in which its
    // child ends.
    tw.Step();
    EXPECT_EQ(w.log, (Journal{"parent begins", "child begins", "child ends", "parent ends"}));
    EXPECT_EQ(tw->scheduler().RunningRoutines(), 0u);
}

TEST_F(SchedulerTest, ConditionFixedAndEndOfFrameWaits) {
    Waiter& w = MakeWaiter();
    bool flag = false;
    w.StartCoroutine(w.Until(&flag));
    w.StartCoroutine(w.EndOfFrame());
    tw.Step();  // 1/60 s: no fixed step in this frame
    // Started only after the first frame, so the fixed step it waits for falls in the second, when
    // about 0.033 s have built up against a step of 0.02 s.
    w.StartCoroutine(w.Fixed());
    EXPECT_EQ(w.log, (Journal{"end of frame"}));
    tw.Step();  // this frame has a fixed step
    EXPECT_EQ(w.log, (Journal{"end of frame", "fixed"}));
    flag = true;
    tw.Step();
    EXPECT_EQ(w.log, (Journal{"end of frame", "fixed", "until"}));
}

TEST_F(SchedulerTest, RoutinesEndWithTheirOwnerAndWhenItsObjectIsDeactivated) {
    Waiter& a = MakeWaiter();
    Waiter& b = MakeWaiter();
    // A count of 100 keeps both routines far from their natural end, so a drop in the running
    // count can only come from the owner's state.
    a.StartCoroutine(a.Frames(100));
    b.StartCoroutine(b.Frames(100));
    tw.Step();
    a.gameObject().SetActive(false);
    b.SetEnabled(false);  // disabling the behaviour alone does not stop its routines
    tw.Step();
    // Only b's routine is left, since deactivating the object stopped a's.
    EXPECT_EQ(tw->scheduler().RunningRoutines(), 1u);
    tw->Destroy(&b.gameObject());
    tw.Step();
    EXPECT_EQ(tw->scheduler().RunningRoutines(), 0u);
}

TEST_F(SchedulerTest, StartingARoutineOnAnInactiveObjectIsRefused) {
    Waiter& w = MakeWaiter();
    w.gameObject().SetActive(false);
    // An id of 0 means that no routine was started.
    EXPECT_EQ(w.StartCoroutine(w.Frames(1)), 0u);
    EXPECT_TRUE(tw.LogContains("Coroutine couldn't be started because the the game object 'waiter' is inactive!"));
}

TEST_F(SchedulerTest, StopCoroutineStopsOnlyThatOne) {
    Waiter& w = MakeWaiter();
    // The id names this one routine. Both waits would end at 0.1 s, so the missing "scaled" entry
    // shows that the stop worked and spared the other.
    const auto first = w.StartCoroutine(w.Scaled(0.1f));
    w.StartCoroutine(w.Realtime(0.1f));
    w.StopCoroutine(first);
    tw.StepSeconds(0.5);
    EXPECT_EQ(w.log, (Journal{"real"}));
}

TEST_F(SchedulerTest, TaskResumesAfterItsRealTimeDelayEvenWhenPaused) {
    Waiter& w = MakeWaiter();
    Time::SetTimeScale(0);
    w.Later(500);
    // The clock stands at 0.45 s here, short of the 500 ms delay, and at 0.55 s after the next
    // call.
    tw.StepSeconds(0.45);
    EXPECT_TRUE(w.log.empty());
    tw.StepSeconds(0.1);
    EXPECT_EQ(w.log, (Journal{"task"}));
    EXPECT_EQ(tw->scheduler().PendingTasks(), 0u);
}

TEST_F(SchedulerTest, TaskEndsUnresumedWithItsOwner) {
    Waiter& w = MakeWaiter();
    w.Later(100);
    tw->Destroy(&w.gameObject());
    // Destroy is only a request, and the frame carries it out and drops the pending task with its
    // owner.
    tw.Step();
    EXPECT_EQ(tw->scheduler().PendingTasks(), 0u);
    tw.StepSeconds(0.5);  // nothing resumes into the freed behaviour (ASan would tell)
}

// --- Invokes ---------------------------------------------------------------------

TEST_F(SchedulerTest, InvokeCallsTheOperationByNameOnScaledTime) {
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    r.Invoke("Ping", 0.5f);
    EXPECT_TRUE(r.IsInvoking("Ping"));
    // With the scale at 0 the whole second below counts for nothing, so the 0.5 s delay is still
    // complete when the scale returns to 1.
    Time::SetTimeScale(0);
    tw.StepSeconds(1);
    EXPECT_EQ(r.pings, 0);
    Time::SetTimeScale(1);
    tw.StepSeconds(0.55);
    EXPECT_EQ(r.pings, 1);
    EXPECT_FALSE(r.IsInvoking("Ping"));
}

TEST_F(SchedulerTest, SecondInvokeOfTheSameNameDoesNotCancelTheFirst) {
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    r.Invoke("Ping", 0.2f);
    r.Invoke("Ping", 0.4f);
    // Only the call due at 0.2 s has run by 0.25 s. The one due at 0.4 s follows before 0.5 s.
    tw.StepSeconds(0.25);
    EXPECT_EQ(r.pings, 1);
    tw.StepSeconds(0.25);
    EXPECT_EQ(r.pings, 2);
}

TEST_F(SchedulerTest, InvokeOfADestroyedBehaviourNeverRuns) {
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    r.Invoke("Ping", 0.1f);
    r.InvokeRepeating("Ping", 0.1f, 0.1f);
    // Requested before the first frame, so the journal holds neither Start nor Update. The check
    // reads the journal because r no longer exists after the step.
    tw->Destroy(&r.gameObject());
    tw.StepSeconds(1);
    EXPECT_EQ(EntriesOf(j, "r"), (Journal{"Awake", "OnEnable", "OnDisable", "OnDestroy"}));
    EXPECT_EQ(tw->scheduler().PendingInvokes(), 0u);
}

TEST_F(SchedulerTest, InvokeRepeatingAndCancel) {
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    r.InvokeRepeating("Ping", 0.1f, 0.25f);
    tw.StepSeconds(0.62);  // fires at 0.1, 0.35, 0.6
    EXPECT_EQ(r.pings, 3);
    r.CancelInvoke("Ping");
    tw.StepSeconds(1);
    EXPECT_EQ(r.pings, 3);
    // Without a name, IsInvoking asks about pending invokes of whatever name.
    EXPECT_FALSE(r.IsInvoking());
}

TEST_F(SchedulerTest, InvokeKeepsRunningOnAnInactiveObject) {
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    r.Invoke("Ping", 0.1f);
    // Unlike coroutines, which end when their object is deactivated, a pending invoke still fires.
    r.gameObject().SetActive(false);
    tw.StepSeconds(0.2);
    EXPECT_EQ(r.pings, 1);
}

TEST_F(SchedulerTest, InvokeOfAnUnknownOperationLogsAndSchedulesNothing) {
    Recorder& r = MakeRecorder(tw.world(), j, "r");
    r.Invoke("Nope", 0.1f);
    EXPECT_TRUE(tw.LogContains("Trying to Invoke method: Recorder.Nope couldn't be called."));
    EXPECT_FALSE(r.IsInvoking());
}

// --- Main-thread queue -------------------------------------------------------------

TEST_F(SchedulerTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadNextFrame) {
    const auto mainId = std::this_thread::get_id();
    // Atomic because it is meant to be read from the test thread whatever thread the work runs on.
    // The plain vector relies on the work running on the main thread only.
    std::atomic<int> ran{0};
    std::vector<int> order;
    std::thread sdk([&] {
        for (int i = 0; i < 100; ++i)
            tw->mainThread().Post([&, i] {
                EXPECT_EQ(std::this_thread::get_id(), mainId);
                order.push_back(i);
                ++ran;
            });
    });
    // Joining first guarantees that all 100 items are queued before the frame drains them, and the
    // zero below shows that posting runs nothing by itself.
    sdk.join();
    EXPECT_EQ(ran.load(), 0);
    tw.Step();
    EXPECT_EQ(ran.load(), 100);
    for (int i = 0; i < 100; ++i) ASSERT_EQ(order[static_cast<size_t>(i)], i);
}

TEST_F(SchedulerTest, WorkPostedWhileDrainingWaitsForTheNextFrame) {
    int second = 0;
    // The inner Post happens while the queue is being drained. If it ran in the same drain, work
    // that keeps posting itself could hold up the frame forever.
    tw->mainThread().Post([&] { tw->mainThread().Post([&] { ++second; }); });
    tw.Step();
    EXPECT_EQ(second, 0);
    tw.Step();
    EXPECT_EQ(second, 1);
}

}  // namespace
}  // namespace core_test

namespace core_test {
namespace {

TEST(MainThreadQueue, WorkMayDrainTheQueueAndAFailureDoesNotStopTheRest) {
    testing_support::TestWorld tw;
    engine::MainThreadQueue& q = tw->mainThread();
    std::vector<int> ran;
    // The outer Drain has already taken its batch of three, so the nested one finds only the newly
    // posted item. This gives the order 1, 3, 2 and not 1, 2, 3.
    q.Post([&] {
        ran.push_back(1);
        q.Post([&] { ran.push_back(3); });
        q.Drain();  // nested: runs what was posted so far (3)
    });
    q.Post([&]() { throw std::runtime_error("boom"); });
    q.Post([&] { ran.push_back(2); });
    // The failed item counts as run, and the item run by the nested Drain is not included.
    EXPECT_EQ(q.Drain(), 3u);
    EXPECT_EQ(ran, (std::vector<int>{1, 3, 2}));
    EXPECT_TRUE(tw.LogContains("Queued work failed: boom"));
    EXPECT_EQ(q.Drain(), 0u) << "nothing runs twice";
}

}  // namespace
}  // namespace core_test
