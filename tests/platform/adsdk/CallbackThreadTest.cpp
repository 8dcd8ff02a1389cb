/*
 * Checks which thread runs SDK work, when it runs and what happens to it on shutdown. The first
 * tests drive a CallbackThread alone: pumped, where work waits for a Flush, and live, where the
 * thread wakes by itself. The SdkThreads tests then follow callbacks through a whole platform,
 * including one destroyed with loads pending.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>

#include "AdsFixture.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/CallbackThread.h"

namespace adsdk_test {
namespace {

using namespace adsdk;
using Lines = std::vector<std::string>;
using namespace std::chrono_literals;

TEST(CallbackThread, PumpedWorkRunsOnlyInAFlushInDueThenPostingOrder) {
    Journal journal;
    CallbackThread thread(Delivery::Pumped, 0);
    auto note = [&](std::string what) { return [&journal, what] { journal.Note(what); }; };
    thread.Post(2.0, note("b at 2"));
    thread.Post(1.0, note("a at 1"));
    thread.Post(2.0, note("c at 2"));
    thread.Post(5.0, note("d at 5"));
    // Work may post more work while it runs. The item due at 1.8 joins the current flush to 2.0
    // and runs before the two at 2.0, while the one due at 9.0 waits.
    thread.Post(1.5, [&] {
        journal.Note("chain at 1.5");
        thread.Post(1.8, note("posted by work, due by now"));
        thread.Post(9.0, note("posted by work, later"));
    });
    // A real pause, giving the thread a chance to run something too early if it were going to.
    std::this_thread::sleep_for(5ms);
    EXPECT_TRUE(journal.Take().empty()) << "nothing runs without a flush";
    thread.Flush(2.0);
    EXPECT_EQ(journal.Take(), (Lines{"a at 1", "chain at 1.5", "posted by work, due by now", "b at 2", "c at 2"}));
    EXPECT_TRUE(journal.OnMainThread().empty());
    // The items due at 5.0 and 9.0 are left.
    EXPECT_EQ(thread.Pending(), 2u);
    thread.Flush(1.0);
    EXPECT_TRUE(journal.Take().empty()) << "time never goes back";
    thread.Flush(9.0);
    EXPECT_EQ(journal.Take(), (Lines{"d at 5", "posted by work, later"}));
}

TEST(CallbackThread, CancelDropsTaggedWorkAndWaitsForTheRunningItem) {
    CallbackThread thread(Delivery::Live, 0);
    // The tags are compared by address, so it does not matter that both hold 0.
    const int owner = 0, other = 0;
    std::mutex m;
    std::condition_variable cv;
    bool started = false;
    std::atomic<bool> finished{false};
    std::atomic<int> ran{0};
    thread.Post(
        0,
        [&] {
            {
                std::lock_guard lock(m);
                started = true;
            }
            cv.notify_all();
            std::this_thread::sleep_for(20ms);
            finished = true;
        },
        &owner);
    thread.Post(
        1e300, [&] { ++ran; }, &owner);
    thread.Post(
        1e300, [&] { ++ran; }, &other);
    {
        std::unique_lock lock(m);
        // Cancel must meet the first item while it is running. If it came earlier, the item could
        // be dropped unstarted and finished would stay false.
        ASSERT_TRUE(cv.wait_for(lock, 5s, [&] { return started; }));
    }
    thread.Cancel(&owner);
    EXPECT_TRUE(finished) << "Cancel returned while the owner's work still ran";
    EXPECT_EQ(thread.Pending(), 1u) << "only the other owner's work is left";
    thread.Stop();
    EXPECT_EQ(thread.Pending(), 0u) << "stopping drops what is pending";
    // Posting after Stop is allowed, but the work is not run.
    thread.Post(0, [&] { ++ran; });
    EXPECT_EQ(ran, 0);
}

TEST(CallbackThread, LiveWorkWakesTheThreadAtItsDueTimeByItself) {
    engine::RealClock clock;
    SdkClock sdkClock(clock, 0);
    CallbackThread thread(Delivery::Live, sdkClock.SteadyOffset());
    std::mutex m;
    std::condition_variable cv;
    std::optional<double> ranAt;
    // 20 ms ahead on the real clock, with no flush to help.
    const double due = sdkClock.Now() + 0.02;
    thread.Post(due, [&] {
        std::lock_guard lock(m);
        ranAt = clock.Now();
        cv.notify_all();
    });
    std::unique_lock lock(m);
    ASSERT_TRUE(cv.wait_for(lock, 5s, [&] { return ranAt.has_value(); }));
    // Only running too early is an error, since how late a thread wakes depends on the machine.
    // The wait above gives up after 5 seconds.
    EXPECT_GE(*ranAt, due);
}

class SdkThreads : public AdsFixture {};

TEST_F(SdkThreads, InitialisationAnswersOnTheSdkThreadAndTheExecutorRunsOnTheMain) {
    std::thread::id initThread, executorThread;
    std::vector<std::string> ready;
    sdk().Initialize([&](const InitializationStatus& status) {
        initThread = std::this_thread::get_id();
        for (const auto& [name, s] : status.adapters)
            if (s.initializationState == AdapterState::Ready) ready.push_back(name);
        sdk().RunOnMainThread([&] { executorThread = std::this_thread::get_id(); });
    });
    tw.StepSeconds(0.3);
    // A default id would mean that the callback never ran, and it would also pass the next check.
    EXPECT_NE(initThread, std::thread::id());
    EXPECT_NE(initThread, std::this_thread::get_id());
    EXPECT_EQ(ready, (Lines{"adsdk.ExampleClass", "secondnet.MediationAdapter"}));
    EXPECT_EQ(executorThread, std::this_thread::get_id())
        << "work queued from the SDK thread runs in that frame's main-thread phase";
    EXPECT_TRUE(sdk().initialized());
}

TEST_F(SdkThreads, APlatformGoingAwayJoinsItsThreadsAndDropsWhatWasPending) {
    std::atomic<int> calls{0};
    // A second platform over the fixture's world, owned here so that the test can destroy it. The
    // empty path gives it the default behaviour.
    auto platform = std::make_unique<AdsPlatform>(tw.world(), AdsOptions{{}, Delivery::Pumped});
    LoadAny(platform->sdk(), AdFormat::Interstitial, "unit/a",
            [&](std::shared_ptr<FullScreenAd>, std::optional<AdError>) { ++calls; });
    auto banner = BannerView::Create(platform->sdk(), "unit/b", AdSize::Banner(), AdPosition::Top);
    banner->LoadAd({});
    // No time has passed, so both loads are still waiting out their 300 ms. The second stepped
    // below would have been long enough to deliver them.
    platform.reset();
    tw.StepSeconds(1);
    EXPECT_EQ(calls, 0);
    banner->Show();  // an advert kept past its SDK does nothing rather than dangle
    banner->Destroy();
    EXPECT_EQ(tw->mainThread().Pending(), 0u);
}

}  // namespace
}  // namespace adsdk_test
