#pragma once
// The state both ad networks of one world share: the configuration, the screen,
// the clock and each network's own callback thread. Adverts hold it weakly, so
// an advert kept after its SDK has gone does nothing rather than dangle.

#include <atomic>
#include <cstdint>
#include <string>

#include "engine/core/World.h"
#include "platform/adsdk/AdScreen.h"
#include "platform/adsdk/AdsSettings.h"
#include "platform/adsdk/CallbackThread.h"
#include "platform/adsdk/SdkClock.h"

namespace adsdk::detail {

struct SdkCore {
    SdkCore(engine::World& world, AdsConfig config, Delivery delivery, int64_t startUnixMs);

    engine::World& world;  // main-thread queue, log, prefs
    SdkClock clock;
    AdsSettings settings;
    AdScreen screen;
    CallbackThread mainThread;    // this SDK's callbacks
    CallbackThread secondThread;  // the second network's callbacks

    double DueIn(int milliseconds) const { return clock.Now() + milliseconds / 1000.0; }
    CallbackThread& ThreadOf(Network network) { return network == Network::Main ? mainThread : secondThread; }
    // The application pause or resume, as the phone sends it around a
    // full-screen advert; it touches game objects, so it goes to the main thread.
    // Posted by the opening show and the closing action themselves, so pauses and
    // resumes keep their order even when the two networks take turns.
    void PostApplicationPause(bool paused);
    std::string NextResponseId();
    // The adapter that serves this SDK's adverts: the first one ready.
    std::string ServingAdapter() const;
    // When a full-screen advert shown now can be closed.
    double ClosableAt(AdFormat format, double openedAt) const;

private:
    std::atomic<uint64_t> responses_{0};
};

// Revenue reported for one impression of `format`.
AdValue PaidValueOf(AdFormat format);

}  // namespace adsdk::detail
