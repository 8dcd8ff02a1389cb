#pragma once
// The main ads SDK of one world: initialisation with adapter statuses, the
// main-thread executor and the consent module. Adverts are loaded through their
// own classes (InterstitialAd::Load(sdk, ...), BannerView::Create(sdk, ...)).
//
// Threads: load results and advert events arrive on the SDK's own thread, never
// on the main thread; RunOnMainThread moves work to the engine's main-thread
// queue. The consent module answers on the main thread (it writes the prefs).

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/adsdk/AdsConfig.h"
#include "platform/adsdk/Consent.h"

namespace adsdk {

namespace detail {
struct SdkCore;
}

enum class AdapterState { NotReady = 0, Ready = 1 };

struct AdapterStatus {
    AdapterState initializationState = AdapterState::NotReady;
    std::string description;
    int latencyMs = 0;
};

struct InitializationStatus {
    // Adapter class name → status, in the configured order.
    std::vector<std::pair<std::string, AdapterStatus>> adapters;
};

class AdsSdk {
public:
    explicit AdsSdk(std::shared_ptr<detail::SdkCore> core);
    AdsSdk(const AdsSdk&) = delete;
    AdsSdk& operator=(const AdsSdk&) = delete;

    using InitializationCallback = std::function<void(const InitializationStatus&)>;
    // Each call answers once, on the SDK thread, after the configured latency.
    void Initialize(InitializationCallback onComplete);
    bool initialized() const;

    // Runs `work` on the main thread in the next frame's main-thread phase.
    void RunOnMainThread(std::function<void()> work);

    ConsentInformation& consent() { return consent_; }
    // The identifiers in force: the test set unless ads.json gives others.
    AdIds ids() const;

    const std::shared_ptr<detail::SdkCore>& core() const { return core_; }

private:
    std::shared_ptr<detail::SdkCore> core_;
    std::shared_ptr<std::atomic<bool>> initialized_;
    ConsentInformation consent_;
};

}  // namespace adsdk
