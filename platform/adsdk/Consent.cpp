/*
 * Works out whether consent is needed, remembers the answer in the prefs and simulates loading and
 * showing the form. Update, Load and Show hand their outcome to State::AnswerLater, which waits on
 * the SDK thread and finishes on the main thread. One mutex guards the status and the two flags
 * the getters and the delayed steps share. Load yields a form only after an Update that found one,
 * and when the SDK has gone a request ends without calling back.
 */
#include "platform/adsdk/Consent.h"

#include <mutex>

#include "platform/adsdk/SdkCore.h"

namespace adsdk {

// Owned by shared_ptr, so delayed steps and loaded forms can hold it weakly, and copies of a
// ConsentInformation share one state.
struct ConsentInformation::State : std::enable_shared_from_this<ConsentInformation::State> {
    std::weak_ptr<detail::SdkCore> core;
    mutable std::mutex mutex;
    ConsentStatus status = ConsentStatus::Unknown;
    bool updated = false;
    bool formAvailable = false;

    // After `delayMs`, runs `step` on the main thread while the SDK lives.
    // The wait is on the SDK thread, like every other latency of the SDK.
    void AnswerLater(int delayMs, std::function<void(State&, engine::World&)> step) {
        auto sdk = core.lock();
        if (!sdk) return;
        std::weak_ptr<State> weakSelf = weak_from_this();
        sdk->mainThread.Post(sdk->DueIn(delayMs), [weakCore = core, weakSelf, step] {
            // The core is checked again after the wait, since it may have gone while the work was
            // pending.
            auto c = weakCore.lock();
            if (!c) return;
            engine::World& world = c->world;
            world.mainThread().Post([weakSelf, &world, step] {
                // The state may also go while the step is queued for the main thread; the lock
                // keeps it alive for the whole step.
                if (auto s = weakSelf.lock()) step(*s, world);
            });
        });
    }

    // Call it without holding the mutex, which it takes itself and which is not recursive. Unknown
    // is stored as a missing key, which Stored reads back as 0.
    void Remember(engine::World& world, ConsentStatus value) {
        {
            std::lock_guard lock(mutex);
            status = value;
        }
        if (value == ConsentStatus::Unknown)
            world.prefs().DeleteKey(kConsentPrefsKey);
        else
            world.prefs().SetInt(kConsentPrefsKey, static_cast<int>(value));
    }
};

namespace {

ConsentStatus Stored(engine::PrefsStore& prefs) {
    const int value = prefs.GetInt(kConsentPrefsKey, 0);
    // Only 1 to 3 are accepted, so a missing key (0) or a stray value such as 7 gives Unknown.
    return value >= 1 && value <= 3 ? static_cast<ConsentStatus>(value) : ConsentStatus::Unknown;
}

}  // namespace

ConsentInformation::ConsentInformation(const std::shared_ptr<detail::SdkCore>& core)
    : state_(std::make_shared<State>()) {
    state_->core = core;
    state_->status = Stored(core->world.prefs());
}

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdateCallback done) {
    auto core = state_->core.lock();
    if (!core) return;
    // Settings are copied at the call, so a change made during the wait does not affect this
    // answer.
    const ConsentBehaviour config = core->settings.Snapshot().consent;
    const DebugGeography geo = parameters.consentDebugSettings.debugGeography;
    // A debug geography replaces the configured region: EEA gives true and NotEEA false, whatever
    // config.inEea says.
    const bool inEea = geo == DebugGeography::Disabled ? config.inEea : geo == DebugGeography::EEA;
    const bool asks = inEea && !parameters.tagForUnderAgeOfConsent;
    state_->AnswerLater(config.latencyMs, [config, asks, done](State& s, engine::World& world) {
        // A failed update leaves the status and both flags as they were, so the result of an
        // earlier update still counts.
        if (config.updateFails) {
            if (done) done(FormError{1, "Consent information update failed: the network is unreachable"});
            return;
        }
        ConsentStatus next;
        {
            std::lock_guard lock(s.mutex);
            s.updated = true;
            s.formAvailable = asks && config.formAvailable;
            // Earlier consent survives only while consent is still asked: Obtained stays Obtained
            // in the EEA, but becomes NotRequired outside it or for a minor.
            next = s.status == ConsentStatus::Obtained && asks ? ConsentStatus::Obtained
                   : asks                                      ? ConsentStatus::Required
                                                               : ConsentStatus::NotRequired;
        }
        s.Remember(world, next);
        if (done) done(std::nullopt);
    });
}

ConsentStatus ConsentInformation::consentStatus() const {
    std::lock_guard lock(state_->mutex);
    return state_->status;
}

bool ConsentInformation::CanRequestAds() const {
    const ConsentStatus s = consentStatus();
    return s == ConsentStatus::Obtained || s == ConsentStatus::NotRequired;
}

bool ConsentInformation::IsConsentFormAvailable() const {
    std::lock_guard lock(state_->mutex);
    return state_->formAvailable;
}

// Takes effect at once, without the latency; an Update still waiting sets the status and flags
// again when it answers.
void ConsentInformation::Reset() {
    auto core = state_->core.lock();
    {
        std::lock_guard lock(state_->mutex);
        state_->updated = false;
        state_->formAvailable = false;
    }
    if (core) state_->Remember(core->world, ConsentStatus::Unknown);
}

void ConsentForm::Load(ConsentInformation& information, LoadCallback done) {
    const std::shared_ptr<ConsentInformation::State>& state = information.state_;
    auto core = state->core.lock();
    if (!core) return;
    const int latency = core->settings.Snapshot().consent.latencyMs;
    state->AnswerLater(latency, [done](ConsentInformation::State& s, engine::World&) {
        std::optional<FormError> error;
        {
            std::lock_guard lock(s.mutex);
            // Checked when the answer is delivered, not when Load is called, so an Update that
            // answers during the wait counts.
            if (!s.updated)
                error = FormError{2, "Consent information has not been updated: call Update first"};
            else if (!s.formAvailable)
                error = FormError{3, "No consent form is available: consent is not required here"};
        }
        if (!done) return;
        if (error)
            done(nullptr, error);
        else
            done(std::make_shared<ConsentForm>(s.weak_from_this()), std::nullopt);
    });
}

void ConsentForm::Show(ShowCallback done) {
    auto state = state_.lock();
    if (!state) return;
    auto core = state->core.lock();
    if (!core) return;
    // The exchange tests and claims the form in one step, so of two simultaneous shows only one
    // goes ahead.
    if (used_.exchange(true)) {
        state->AnswerLater(0, [done](ConsentInformation::State&, engine::World&) {
            if (done) done(FormError{4, "This consent form has already been shown: load a new one"});
        });
        return;
    }
    const ConsentBehaviour config = core->settings.Snapshot().consent;
    state->AnswerLater(config.answerDelayMs, [config, done](ConsentInformation::State& s, engine::World& world) {
        // A refusal is stored as Required, so CanRequestAds stays false; formAvailable is
        // untouched, so another form can be loaded.
        s.Remember(world, config.answerObtained ? ConsentStatus::Obtained : ConsentStatus::Required);
        if (done) done(std::nullopt);
    });
}

}  // namespace adsdk
