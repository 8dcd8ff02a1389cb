#pragma once
// Time as the SDK threads see it. The engine's clock is read on the main thread
// only, since the virtual clock of tests and the driver is a plain value the main
// thread moves; every other thread sees the time the main thread read last. A
// real clock is safe anywhere and is read directly.

#include <atomic>
#include <cstdint>
#include <thread>

#include "engine/core/Clock.h"

namespace adsdk {

// How the SDK threads deliver what falls due.
enum class Delivery {
    Auto,    // Pumped on a virtual clock, Live otherwise
    Live,    // the thread wakes by itself at due times (wall-clock waits)
    Pumped,  // due work runs, on the thread, when the main thread calls Flush
};

class SdkClock {
public:
    // The calling thread is taken as the main thread. `startUnixMs` is the
    // calendar time at this moment (unix milliseconds).
    SdkClock(const engine::Clock& clock, int64_t startUnixMs);

    double Now() const;
    int64_t UnixMs() const;
    bool OnMainThread() const { return std::this_thread::get_id() == mainThread_; }
    Delivery Resolve(Delivery delivery) const;
    // Steady-clock seconds minus clock seconds, for the Live threads' waits.
    double SteadyOffset() const { return steadyOffset_; }

    static int64_t SystemUnixMs();
    // The process's steady clock, in seconds.
    static double SteadySeconds();

private:
    const engine::Clock& clock_;
    const bool threadSafe_;
    const std::thread::id mainThread_;
    const double start_;
    const int64_t startUnixMs_;
    const double steadyOffset_;
    mutable std::atomic<double> published_;
};

}  // namespace adsdk
