/*
 * Answers initialisation through the SDK thread, passes work to the engine's main-thread queue and
 * reads identifiers from the shared settings.
 */
#include "platform/adsdk/AdsSdk.h"

#include "platform/adsdk/SdkCore.h"

namespace adsdk {

AdsSdk::AdsSdk(std::shared_ptr<detail::SdkCore> core)
    : core_(std::move(core)), initialized_(std::make_shared<std::atomic<bool>>(false)), consent_(core_) {}

void AdsSdk::Initialize(InitializationCallback onComplete) {
    // One snapshot supplies both the adapters and the latency, so a change made meanwhile cannot
    // mix two configurations.
    const AdsConfig config = core_->settings.Snapshot();
    InitializationStatus status;
    for (const AdapterConfig& a : config.adapters) {
        status.adapters.emplace_back(a.className, AdapterStatus{a.ready ? AdapterState::Ready : AdapterState::NotReady,
                                                                a.description, config.initializationLatencyMs});
    }
    // Captures the shared flag and not this, so the queued work does not depend on the AdsSdk
    // object.
    core_->mainThread.Post(core_->DueIn(config.initializationLatencyMs),
                           [flag = initialized_, status = std::move(status), done = std::move(onComplete)] {
                               // Set before the callback, so a callback that asks initialized()
                               // gets true.
                               flag->store(true);
                               if (done) done(status);
                           });
}

bool AdsSdk::initialized() const {
    return initialized_->load();
}

void AdsSdk::RunOnMainThread(std::function<void()> work) {
    if (work) core_->world.mainThread().Post(std::move(work));
}

AdIds AdsSdk::ids() const {
    return core_->settings.Snapshot().ids;
}

}  // namespace adsdk
