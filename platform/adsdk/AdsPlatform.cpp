/*
 * Ties one world's ad stack together: it builds a shared core from the loaded configuration and
 * gives the same core to both SDK front ends. Most other calls forward to the core's settings,
 * screen or callback threads, reading the core's clock where a time is needed. Flush drives both
 * networks' threads, and destruction stops them.
 */
#include "platform/adsdk/AdsPlatform.h"

#include <stdexcept>

#include "platform/adsdk/AdsConfigFile.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/SdkCore.h"

namespace adsdk {

AdsPlatform::AdsPlatform(engine::World& world, AdsOptions options)
    : core_(std::make_shared<detail::SdkCore>(world, LoadAdsConfig(options.dataDirectory, world.log()),
                                              options.delivery, SdkClock::SystemUnixMs())),
      sdk_(core_),
      second_(core_) {}

// Stops the threads explicitly because the core is shared: another holder could keep it, and its
// threads, alive after the platform has gone.
AdsPlatform::~AdsPlatform() {
    core_->mainThread.Stop();
    core_->secondThread.Stop();
}

AdsPlatform& AdsPlatform::Of(engine::World& world) {
    if (auto* found = world.GetSystem<AdsPlatform>()) return *found;
    return world.AddSystem(std::make_unique<AdsPlatform>(world));
}

AdsPlatform& AdsPlatform::Install(engine::World& world, AdsOptions options) {
    // Options count only at construction, so a platform already made by Of() cannot take them and
    // a second Install throws.
    if (world.GetSystem<AdsPlatform>())
        throw std::logic_error("AdsPlatform::Install: this world already has an ads platform");
    return world.AddSystem(std::make_unique<AdsPlatform>(world, std::move(options)));
}

AdsConfig AdsPlatform::config() const {
    return core_->settings.Snapshot();
}

std::string AdsPlatform::Configure(Network network, AdFormat format, const BehaviourChange& change) {
    return core_->settings.Change(network, format, change);
}

std::optional<FullScreenView> AdsPlatform::FullScreen() const {
    return core_->screen.FullScreen(core_->clock.Now());
}

std::vector<BannerState> AdsPlatform::Banners() const {
    return core_->screen.Banners();
}

void AdsPlatform::CopyBanners(std::vector<BannerState>& out) const {
    core_->screen.CopyBanners(out);
}

std::string AdsPlatform::ActOnFullScreen(PlayerAction action) {
    return core_->screen.Act(action, core_->clock.Now());
}

std::string AdsPlatform::ClickBanner(int slot) {
    auto view = core_->screen.FindBanner(slot);
    if (!view) return "no banner in slot " + std::to_string(slot);
    return view->Click();
}

void AdsPlatform::Flush() {
    // One reading serves both networks, so they deliver up to the same instant, the main one
    // first.
    const double now = core_->clock.Now();
    core_->mainThread.Flush(now);
    core_->secondThread.Flush(now);
}

Delivery AdsPlatform::delivery() const {
    return core_->mainThread.delivery();
}

}  // namespace adsdk
