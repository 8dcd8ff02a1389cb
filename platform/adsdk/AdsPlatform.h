#pragma once
// The simulated phone's ad stack in one world: the main ads SDK, the second
// network, their shared configuration and screen. A per-world service: the app
// installs it with its data directory; Of() finds it (or makes one with the
// defaults). The game reaches the SDKs through sdk() and secondNetwork(); the
// driver and the window use the rest.
//
//     auto& ads = adsdk::AdsPlatform::Of(world);
//     adsdk::InterstitialAd::Load(ads.sdk(), ads.sdk().ids().interstitial, {}, onLoaded);
//
// On a virtual clock the SDK threads are pumped at the start of every frame, so
// what falls due by then is delivered (on the SDK threads) before that frame's
// main-thread queue runs. On a real clock they wake by themselves.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "platform/adsdk/AdScreen.h"
#include "platform/adsdk/AdsConfig.h"
#include "platform/adsdk/AdsSdk.h"
#include "platform/adsdk/AdsSettings.h"
#include "platform/adsdk/SdkClock.h"
#include "platform/adsdk/SecondNetwork.h"

namespace adsdk {

struct AdsOptions {
    std::filesystem::path dataDirectory{};  // holds ads.json; empty: the defaults
    Delivery delivery = Delivery::Auto;
};

class AdsPlatform final : public engine::System {
public:
    explicit AdsPlatform(engine::World& world, AdsOptions options = {});
    // Joins both SDK threads; what they had not delivered is dropped.
    ~AdsPlatform() override;
    AdsPlatform(const AdsPlatform&) = delete;
    AdsPlatform& operator=(const AdsPlatform&) = delete;

    static AdsPlatform& Of(engine::World& world);
    // Adds the world's one platform; before anything has called Of().
    static AdsPlatform& Install(engine::World& world, AdsOptions options);

    AdsSdk& sdk() { return sdk_; }
    secondnet::SecondNetwork& secondNetwork() { return second_; }

    // --- For the driver and the window -----------------------------------------
    AdsConfig config() const;
    // Applies to requests made from now on. Empty text when applied, else what
    // was wrong (an unknown combination, a negative latency).
    std::string Configure(Network network, AdFormat format, const BehaviourChange& change);
    std::optional<FullScreenView> FullScreen() const;
    std::vector<BannerState> Banners() const;
    // The same into `out`, reusing its storage (no allocation in a steady frame).
    void CopyBanners(std::vector<BannerState>& out) const;
    // The player on the full-screen advert (AdScreen.h); empty text when done.
    std::string ActOnFullScreen(PlayerAction action);
    // The player taps a banner; empty text when done.
    std::string ClickBanner(int slot);
    // Pumped: delivers, on the SDK threads, what is due at the clock's time now.
    void Flush();
    Delivery delivery() const;

    void OnFrameStart(engine::World&) override { Flush(); }

private:
    std::shared_ptr<detail::SdkCore> core_;
    AdsSdk sdk_;
    secondnet::SecondNetwork second_;
};

}  // namespace adsdk
