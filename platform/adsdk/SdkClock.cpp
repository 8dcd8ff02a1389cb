/*
 * Gives the SDK engine time on whichever thread asks. A real clock is read directly; for any
 * other, each main-thread read publishes the value other threads see, so their time advances only
 * when the main thread calls Now.
 */
#include "platform/adsdk/SdkClock.h"

#include <chrono>
#include <cmath>

namespace adsdk {

double SdkClock::SteadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// start_ must be declared before steadyOffset_ and published_, which are computed from it.
SdkClock::SdkClock(const engine::Clock& clock, int64_t startUnixMs)
    : clock_(clock),
      threadSafe_(dynamic_cast<const engine::RealClock*>(&clock) != nullptr),
      mainThread_(std::this_thread::get_id()),
      start_(clock.Now()),
      startUnixMs_(startUnixMs),
      steadyOffset_(SteadySeconds() - start_),
      published_(start_) {}

double SdkClock::Now() const {
    if (threadSafe_) return clock_.Now();
    if (!OnMainThread()) return published_.load(std::memory_order_acquire);
    const double now = clock_.Now();
    published_.store(now, std::memory_order_release);
    return now;
}

int64_t SdkClock::UnixMs() const {
    // Clock time 2.25 seconds after the start adds 2250 to startUnixMs_.
    return startUnixMs_ + static_cast<int64_t>(std::llround((Now() - start_) * 1000.0));
}

Delivery SdkClock::Resolve(Delivery delivery) const {
    if (delivery != Delivery::Auto) return delivery;
    return dynamic_cast<const engine::VirtualClock*>(&clock_) ? Delivery::Pumped : Delivery::Live;
}

int64_t SdkClock::SystemUnixMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace adsdk
