/*
 * Simulates an ad network whose answers to listeners are all posted to the core's second thread
 * with a due time. An accepted Initialize records when it will complete, and Load uses that time
 * so that it does not answer earlier. A load that fills puts its placement in the ready set; Show
 * takes it out again and opens the advert on the core's screen. The flags and the ready set live
 * in State, shared by callers and posted calls under one mutex, which is released before a
 * listener is called.
 */
#include "platform/adsdk/SecondNetwork.h"

#include <algorithm>

#include "platform/adsdk/SdkCore.h"

namespace secondnet {
namespace {

using adsdk::AdFormat;
using adsdk::FillMode;
using adsdk::Network;

// Calls for one listener are tagged with its whole object, so RemoveListener
// finds them whichever of its listener interfaces they were made through.
template <class Listener>
const void* KeyOf(Listener* listener) {
    // The cast gives the address of the most derived object: an object with both LoadListener and
    // ShowListener bases has different base addresses but one key. The object must still be alive;
    // a null listener gives a null key.
    return dynamic_cast<const void*>(listener);
}

std::string Quoted(const std::string& placementId) {
    return "'" + placementId + "'";
}

}  // namespace

SecondNetwork::SecondNetwork(std::shared_ptr<adsdk::detail::SdkCore> core)
    : core_(std::move(core)), state_(std::make_shared<State>()) {}

void SecondNetwork::Initialize(std::string gameId, bool testMode, InitializationListener* listener) {
    const adsdk::AdsConfig config = core_->settings.Snapshot();
    // The outcome is settled here, at the call, and only its delivery waits. An empty game id is
    // reported even when the settings also ask for a failure.
    std::optional<std::pair<InitializationError, std::string>> failure;
    if (gameId.empty())
        failure.emplace(InitializationError::InvalidArgument, "Initialize: the game id is empty");
    else if (config.secondNetworkInitializationFails)
        failure.emplace(InitializationError::InternalError,
                        "Initialization failed: the ad server could not be reached");
    const double due = core_->DueIn(config.initializationLatencyMs);
    {
        std::lock_guard lock(state_->mutex);
        state_->testMode = testMode;
        // Only the first accepted call sets the completion time, so a repeated Initialize does not
        // hold loads back further. A failed call leaves the flag alone, so a later attempt can
        // still be accepted.
        if (!failure && !state_->initializeAccepted) {
            state_->initializeAccepted = true;
            state_->initializedAt = due;
        }
    }
    // Posted calls hold the state weakly: a pending one neither keeps it alive nor touches it once
    // the network is gone.
    std::weak_ptr<State> state = state_;
    core_->secondThread.Post(
        due,
        [state, listener, failure] {
            if (!failure) {
                // The flag is set before the listener hears of it, so a Show made from
                // OnInitializationComplete passes its check. The lock ends with this block because
                // the mutex is not recursive: a listener calling isInitialized would otherwise
                // deadlock.
                if (auto s = state.lock()) {
                    std::lock_guard lock(s->mutex);
                    s->initialized = true;
                }
            }
            if (!listener) return;
            if (failure)
                listener->OnInitializationFailed(failure->first, failure->second);
            else
                listener->OnInitializationComplete();
        },
        KeyOf(listener));
}

bool SecondNetwork::isInitialized() const {
    std::lock_guard lock(state_->mutex);
    return state_->initialized;
}

bool SecondNetwork::testMode() const {
    std::lock_guard lock(state_->mutex);
    return state_->testMode;
}

// Reads the identifiers in force at each call, so changed settings count from the next Load or
// Show. Should both formats have the same identifier, it is an interstitial.
std::optional<AdFormat> SecondNetwork::FormatOf(const std::string& placementId) const {
    const adsdk::AdIds ids = core_->settings.Snapshot().ids;
    if (placementId == ids.secondInterstitial) return AdFormat::Interstitial;
    if (placementId == ids.secondRewarded) return AdFormat::Rewarded;
    return std::nullopt;
}

void SecondNetwork::Load(std::string placementId) {
    Load(std::move(placementId), nullptr);
}

void SecondNetwork::Load(std::string placementId, LoadListener* listener) {
    const std::optional<AdFormat> format = FormatOf(placementId);
    adsdk::FormatBehaviour b;
    // An unknown placement keeps the default behaviour, whose latency then times the refusal.
    if (format) b = core_->settings.Behaviour(Network::Second, *format);
    double due = core_->DueIn(b.latencyMs);
    bool started = false;
    {
        std::lock_guard lock(state_->mutex);
        started = state_->initializeAccepted;
        // With initialization due at 5.0 s, a load that would answer at 3.2 s answers at 5.0 s
        // instead.
        if (started) due = std::max(due, state_->initializedAt);
    }
    std::weak_ptr<State> state = state_;
    // Whether Initialize was accepted is captured at the call: a load made before Initialize fails
    // even if Initialize follows before the answer is due.
    core_->secondThread.Post(
        due,
        [state, listener, placementId, started, known = format.has_value(), fill = b.fill] {
            auto fail = [&](LoadError error, const std::string& message) {
                if (listener) listener->OnAdFailedToLoad(placementId, error, message);
            };
            if (!started) return fail(LoadError::InitializeFailed, "Load needs a successful Initialize first");
            if (!known)
                return fail(LoadError::InvalidArgument, "Placement " + Quoted(placementId) + " is not configured");
            if (fill == FillMode::NoFill)
                return fail(LoadError::NoFill, "No fill for placement " + Quoted(placementId));
            // This mode gives no answer at all: the listener hears nothing and the placement does
            // not become ready.
            if (fill == FillMode::Neither) return;
            if (auto s = state.lock()) {
                std::lock_guard lock(s->mutex);
                // Marked ready before OnAdLoaded, so the listener may call Show from it. Being a
                // set, it holds a placement once: two loads without a show between them still
                // allow one show.
                s->ready.insert(placementId);
            }
            if (listener) listener->OnAdLoaded(placementId);
        },
        KeyOf(listener));
}

bool SecondNetwork::IsReady(const std::string& placementId) const {
    std::lock_guard lock(state_->mutex);
    return state_->ready.count(placementId) > 0;
}

void SecondNetwork::ShowFailed(const std::string& placementId, ShowListener* listener, ShowError error,
                               std::string message) {
    // Posted as due now instead of called directly, so the listener hears of the failure on the
    // network's thread, like every other answer.
    core_->secondThread.Post(
        core_->clock.Now(),
        [listener, placementId, error, message = std::move(message)] {
            if (listener) listener->OnShowFailure(placementId, error, message);
        },
        KeyOf(listener));
}

void SecondNetwork::Show(std::string placementId, ShowListener* listener) {
    const std::optional<AdFormat> format = FormatOf(placementId);
    bool initialized = false;
    bool ready = false;
    {
        std::lock_guard lock(state_->mutex);
        initialized = state_->initialized;
        ready = state_->ready.count(placementId) > 0;
    }
    // The order of these checks picks the error reported: an unknown placement shown before
    // initialization gives NotInitialized, not InvalidArgument.
    if (!initialized)
        return ShowFailed(placementId, listener, ShowError::NotInitialized,
                          "Show called before initialization completed");
    if (!format)
        return ShowFailed(placementId, listener, ShowError::InvalidArgument,
                          "Placement " + Quoted(placementId) + " is not configured");
    if (!ready)
        return ShowFailed(placementId, listener, ShowError::NotReady,
                          "Placement " + Quoted(placementId) + " is not ready");

    adsdk::detail::SdkCore& core = *core_;
    const void* key = KeyOf(listener);
    // The screen is reached through the core and is handed these callbacks, so a strong pointer
    // inside them could keep the core alive through its own member.
    std::weak_ptr<adsdk::detail::SdkCore> weakCore = core_;
    adsdk::AdScreen::Presentation p;
    p.network = Network::Second;
    p.format = *format;
    p.placement = placementId;
    p.openedAt = core.clock.Now();
    p.closableAt = core.ClosableAt(*format, p.openedAt);
    p.clicked = [weakCore, listener, placementId, key] {
        if (auto c = weakCore.lock())
            c->secondThread.Post(
                c->clock.Now(),
                [listener, placementId] {
                    if (listener) listener->OnShowClick(placementId);
                },
                key);
    };
    // Runs when the advert closes; `finished` decides between Completed and Skipped. It also lifts
    // the application pause that a successful Show posts, so the two must stay paired.
    p.ended = [weakCore, listener, placementId, key](bool finished) {
        auto c = weakCore.lock();
        if (!c) return;
        const auto state = finished ? ShowCompletionState::Completed : ShowCompletionState::Skipped;
        c->secondThread.Post(
            c->clock.Now(),
            [listener, placementId, state] {
                if (listener) listener->OnShowComplete(placementId, state);
            },
            key);
        c->PostApplicationPause(false);
    };

    const bool openFails = core.settings.Behaviour(Network::Second, *format).openFails;
    {
        std::lock_guard lock(state_->mutex);
        state_->ready.erase(placementId);  // a placement's advert plays once, or fails once
    }
    if (openFails)
        return ShowFailed(placementId, listener, ShowError::VideoPlayerError,
                          "The video of placement " + Quoted(placementId) + " could not be played");
    // The placement goes back into the ready set on refusal, so it can be shown later without
    // another Load.
    if (!core.screen.Open(std::move(p))) {
        {
            std::lock_guard lock(state_->mutex);
            state_->ready.insert(placementId);  // it never played
        }
        return ShowFailed(placementId, listener, ShowError::AlreadyShowing, "Another advert is already showing");
    }
    core.secondThread.Post(
        core.clock.Now(),
        [listener, placementId] {
            if (listener) listener->OnShowStart(placementId);
        },
        key);
    // Reached only once the screen has accepted the advert; pausing on a failed show would leave
    // no `ended` call to resume the application.
    core.PostApplicationPause(true);
}

void SecondNetwork::Forget(const void* listenerObject) {
    // Calls made without a listener carry the null key. Passing null on could cancel them too, and
    // with them a load that has yet to mark its placement ready.
    if (listenerObject) core_->secondThread.Cancel(listenerObject);
}

}  // namespace secondnet
