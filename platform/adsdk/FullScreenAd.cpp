/*
 * Carries out the loads and the single show common to the full-screen formats. LoadFullScreen
 * decides the outcome on the SDK thread after the latency; Present claims the advert, opens the
 * screen and queues the events. Every event goes through Post, which tags it with the advert so
 * that Destroy can cancel it. The mutex guards only shown_ and destroyed_, and is released before
 * handlers or other components are called.
 */
#include "platform/adsdk/FullScreenAd.h"

#include "platform/adsdk/AdsSdk.h"
#include "platform/adsdk/SdkCore.h"

namespace adsdk {
namespace detail {

void LoadFullScreen(AdsSdk& sdk, AdFormat format, std::string adUnitId,
                    std::function<void(std::optional<AdOrigin>, std::optional<AdError>)> made) {
    const std::shared_ptr<SdkCore>& core = sdk.core();
    const FormatBehaviour b = core->settings.Behaviour(Network::Main, format);
    std::weak_ptr<SdkCore> weak = core;
    core->mainThread.Post(
        core->DueIn(b.latencyMs), [weak, b, format, unit = std::move(adUnitId), made = std::move(made)] {
            auto c = weak.lock();
            if (!c) return;
            // The id is checked on the SDK thread, so even an invalid request is answered through
            // the callback after the usual latency.
            if (unit.empty()) {
                made(std::nullopt, AdError{ErrorCode::InvalidRequest, "Invalid request: the ad unit id is empty."});
                return;
            }
            switch (b.fill) {
                case FillMode::Fill:
                    made(AdOrigin{weak, format, unit, {c->NextResponseId(), c->ServingAdapter()}, c->clock.Now()},
                         std::nullopt);
                    break;
                case FillMode::NoFill:
                    made(std::nullopt, AdError{ErrorCode::NoFill, "No fill."});
                    break;
                case FillMode::Neither:
                    // The callback must cope with this case: no advert and no error.
                    made(std::nullopt, std::nullopt);
                    break;
            }
        });
}

}  // namespace detail

namespace {

// Both the reward on offer and the payout in Present read this, so they cannot differ.
const Reward kReward{"coins", 10};

}  // namespace

const Reward& FullScreenAd::RewardOnOffer() {
    return kReward;
}

// Another advert on screen is not considered, so a show may still fail after this returns true.
bool FullScreenAd::CanShowAd() const {
    std::lock_guard lock(mutex_);
    return !shown_ && !destroyed_ && !origin_.core.expired();
}

void FullScreenAd::Destroy() {
    {
        std::lock_guard lock(mutex_);
        destroyed_ = true;
    }
    OnAdPaid.Clear();
    OnAdImpressionRecorded.Clear();
    OnAdClicked.Clear();
    OnAdFullScreenContentOpened.Clear();
    OnAdFullScreenContentClosed.Clear();
    OnAdFullScreenContentFailed.Clear();
    // Done last and outside the mutex: Cancel may wait for a running handler, and that handler may
    // need the mutex, for instance through CanShowAd.
    if (auto core = origin_.core.lock()) core->mainThread.Cancel(this);
}

void FullScreenAd::Post(detail::SdkCore& core, std::function<void(FullScreenAd&)> step) {
    // The shared pointer keeps the advert alive until delivery; the last argument must remain the
    // key Destroy cancels with.
    core.mainThread.Post(
        core.clock.Now(), [self = shared_from_this(), step = std::move(step)] { step(*self); }, this);
}

void FullScreenAd::Fail(detail::SdkCore& core, AdError error) {
    Post(core, [error = std::move(error)](FullScreenAd& ad) { ad.OnAdFullScreenContentFailed.Invoke(error); });
}

void FullScreenAd::Present(std::function<void(const Reward&)> rewarded) {
    auto core = origin_.core.lock();
    if (!core) return;
    bool reused = false;
    {
        // Test and claim share one lock, so of two simultaneous shows only one gets past here.
        std::lock_guard lock(mutex_);
        reused = shown_ || destroyed_;
        shown_ = true;
    }
    if (reused) {
        Fail(*core, {ErrorCode::AdReused, "The ad has already been shown or was destroyed."});
        return;
    }
    // shown_ stays set on this path, so showing the advert again reports AdReused.
    if (core->settings.Behaviour(Network::Main, format()).openFails) {
        Fail(*core, {ErrorCode::PresentationFailed, "The ad failed to present full screen content."});
        return;
    }

    std::weak_ptr<detail::SdkCore> weakCore = core;
    auto self = shared_from_this();
    AdScreen::Presentation p;
    p.network = Network::Main;
    p.format = format();
    p.placement = adUnitId();
    p.openedAt = core->clock.Now();
    p.closableAt = core->ClosableAt(format(), p.openedAt);
    // The presentation owns the advert but refers to the core weakly, because the core owns the
    // screen that receives it.
    p.clicked = [self, weakCore] {
        if (auto c = weakCore.lock()) self->Post(*c, [](FullScreenAd& ad) { ad.OnAdClicked.Invoke(); });
    };
    p.ended = [self, weakCore, rewarded](bool finished) {
        auto c = weakCore.lock();
        if (!c) return;
        // Posted before the closed event, so the reward arrives first; an interstitial passes no
        // callback and pays nothing.
        self->Post(*c, [finished, rewarded](FullScreenAd& ad) {
            if (finished && IsRewarded(ad.format()) && rewarded) rewarded(kReward);
        });
        self->Post(*c, [](FullScreenAd& ad) { ad.OnAdFullScreenContentClosed.Invoke(); });
        c->PostApplicationPause(false);
    };
    if (!core->screen.Open(std::move(p))) {
        {
            std::lock_guard lock(mutex_);
            shown_ = false;  // it never showed, so it may be shown later
        }
        Fail(*core, {ErrorCode::AdAlreadyShowing, "Another full-screen ad is already showing."});
        return;
    }
    // Sent only once the screen has opened, so a refused show never pauses the game.
    core->PostApplicationPause(true);
    // Separate items keep the order opened, impression, paid, and let a handler that destroys the
    // advert drop the rest.
    Post(*core, [](FullScreenAd& ad) { ad.OnAdFullScreenContentOpened.Invoke(); });
    Post(*core, [](FullScreenAd& ad) { ad.OnAdImpressionRecorded.Invoke(); });
    Post(*core, [](FullScreenAd& ad) { ad.OnAdPaid.Invoke(detail::PaidValueOf(ad.format())); });
}

}  // namespace adsdk
