/*
 * Simulates a banner's life: Create registers it with the screen, LoadAd queues a delayed result,
 * and showing or loading it may record an impression. State is guarded by the view's mutex, while
 * events are raised from work on the main network's SDK thread with that mutex released. Queued
 * work holds the view alive and carries its address as key, which lets Destroy cancel it. The view
 * holds the core only weakly, so each use first checks that it still exists.
 */
#include "platform/adsdk/BannerView.h"

#include "platform/adsdk/AdsSdk.h"
#include "platform/adsdk/SdkCore.h"

namespace adsdk {
namespace {

std::shared_ptr<BannerView> Make(AdsSdk& sdk, BannerState state) {
    const std::shared_ptr<detail::SdkCore>& core = sdk.core();
    // Must come before construction, since the view copies the slot into a const member.
    state.slot = core->screen.NextBannerSlot();
    auto view = std::make_shared<BannerView>(core, std::move(state));
    core->screen.AddBanner(view);
    return view;
}

}  // namespace

std::shared_ptr<BannerView> BannerView::Create(AdsSdk& sdk, std::string adUnitId, AdSize size, AdPosition position) {
    BannerState s;
    s.adUnitId = std::move(adUnitId);
    s.size = size;
    s.position = position;
    return Make(sdk, std::move(s));
}

std::shared_ptr<BannerView> BannerView::Create(AdsSdk& sdk, std::string adUnitId, AdSize size, int x, int y) {
    BannerState s;
    s.adUnitId = std::move(adUnitId);
    s.size = size;
    s.position = AdPosition::Custom;
    s.x = x;
    s.y = y;
    return Make(sdk, std::move(s));
}

BannerView::BannerView(std::weak_ptr<detail::SdkCore> core, BannerState state)
    : core_(std::move(core)), slot_(state.slot), state_(std::move(state)) {}

// Queues an event step due at once, so the caller never runs handlers itself. Must be called
// without mutex_ held, as the rest of the class does.
void BannerView::Post(detail::SdkCore& core, std::function<void(BannerView&)> step) {
    core.mainThread.Post(
        core.clock.Now(), [self = shared_from_this(), step = std::move(step)] { step(*self); }, this);
}

void BannerView::LoadAd(const AdRequest&) {
    auto core = core_.lock();
    if (!core) return;
    std::string unit;
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        unit = state_.adUnitId;
    }
    // Fill and latency are fixed when the request is made; later settings changes affect only
    // later loads.
    const FormatBehaviour b = core->settings.Behaviour(Network::Main, AdFormat::Banner);
    // The core owns the queue that will hold this work, so a strong reference in it would make the
    // core keep itself alive.
    std::weak_ptr<detail::SdkCore> weak = core;
    core->mainThread.Post(
        core->DueIn(b.latencyMs),
        [self = shared_from_this(), weak, fill = b.fill, unit] {
            auto c = weak.lock();
            if (!c) return;
            // Tested before the fill mode, so an empty unit id fails even when the configuration
            // says Neither. With a valid id, Neither matches no branch and no event is raised.
            if (unit.empty()) {
                self->OnBannerAdLoadFailed.Invoke(
                    {ErrorCode::InvalidRequest, "Invalid request: the ad unit id is empty."});
            } else if (fill == FillMode::Fill) {
                self->Loaded(*c, {c->NextResponseId(), c->ServingAdapter()});
            } else if (fill == FillMode::NoFill) {
                self->OnBannerAdLoadFailed.Invoke({ErrorCode::NoFill, "No fill."});
            }
        },
        this);
}

void BannerView::Loaded(detail::SdkCore& core, ResponseInfo response) {
    {
        std::lock_guard lock(mutex_);
        state_.loaded = true;
        response_ = std::move(response);
        // A new advert earns its own impression, even if the previous one in this view was already
        // counted.
        impressionRecorded_ = false;
    }
    // Raised with the mutex free because a handler may call Show or Hide, which lock it. A handler
    // may also hide or destroy the view, so the next call checks the state afresh.
    OnBannerAdLoaded.Invoke();
    RecordImpressionIfDue(core);
}

// Reached from both Loaded and Show, whichever completes the conditions. A banner loaded while
// hidden records nothing until Show; hiding and showing it again adds nothing.
void BannerView::RecordImpressionIfDue(detail::SdkCore& core) {
    {
        std::lock_guard lock(mutex_);
        if (destroyed_ || !state_.loaded || !state_.visible || impressionRecorded_) return;
        // Set under the same lock as the test, so Show and a load finishing on different threads
        // cannot both record it.
        impressionRecorded_ = true;
    }
    Post(core, [](BannerView& v) { v.OnAdImpressionRecorded.Invoke(); });
    Post(core, [](BannerView& v) { v.OnAdPaid.Invoke(detail::PaidValueOf(AdFormat::Banner)); });
}

void BannerView::Show() {
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        state_.visible = true;
    }
    if (auto core = core_.lock()) RecordImpressionIfDue(*core);
}

void BannerView::Hide() {
    std::lock_guard lock(mutex_);
    state_.visible = false;
}

void BannerView::SetPosition(AdPosition position) {
    std::lock_guard lock(mutex_);
    state_.position = position;
}

void BannerView::SetPosition(int x, int y) {
    std::lock_guard lock(mutex_);
    state_.position = AdPosition::Custom;
    state_.x = x;
    state_.y = y;
}

// The flag is set first, so a second Destroy returns early and LoadAd, Show and Click refuse from
// then on. Handlers are cleared next, and queued work goes last.
void BannerView::Destroy() {
    auto keep = shared_from_this();  // the screen may hold the last reference
    {
        std::lock_guard lock(mutex_);
        if (destroyed_) return;
        destroyed_ = true;
        state_.visible = false;
    }
    OnBannerAdLoaded.Clear();
    OnBannerAdLoadFailed.Clear();
    OnAdPaid.Clear();
    OnAdImpressionRecorded.Clear();
    OnAdClicked.Clear();
    OnAdFullScreenContentOpened.Clear();
    OnAdFullScreenContentClosed.Clear();
    if (auto core = core_.lock()) {
        core->screen.RemoveBanner(*this);
        // Called with mutex_ free: from another thread, Cancel waits for a running step of this
        // view, and that step may need the mutex.
        core->mainThread.Cancel(this);
    }
}

ResponseInfo BannerView::GetResponseInfo() const {
    std::lock_guard lock(mutex_);
    return response_;
}

BannerState BannerView::state() const {
    std::lock_guard lock(mutex_);
    return state_;
}

void BannerView::CopyStateTo(BannerState& out) const {
    std::lock_guard lock(mutex_);
    out = state_;
}

std::string BannerView::Click() {
    auto core = core_.lock();
    {
        // The first failing check gives the answer: destroyed, then not loaded, then hidden. The
        // scope ends before the events are posted.
        std::lock_guard lock(mutex_);
        const std::string which = "banner " + std::to_string(slot_);
        if (destroyed_ || !core) return which + " was destroyed";
        if (!state_.loaded) return which + " has no advert loaded";
        if (!state_.visible) return which + " is hidden";
    }
    Post(*core, [](BannerView& v) { v.OnAdClicked.Invoke(); });
    Post(*core, [](BannerView& v) { v.OnAdFullScreenContentOpened.Invoke(); });
    Post(*core, [](BannerView& v) { v.OnAdFullScreenContentClosed.Invoke(); });
    return {};
}

}  // namespace adsdk
