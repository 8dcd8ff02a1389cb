/*
 * Builds one world's analytics objects around a shared clock and event log and registers them as a
 * system of that world. Of creates the system with default options if there is none, after which
 * Install throws, so custom options must be installed first.
 */
#include "platform/analytics/AnalyticsServices.h"

#include <stdexcept>

namespace analytics {
namespace {

// An empty directory must stay an empty path: a bare file name would point into the working
// directory.
std::filesystem::path In(const std::filesystem::path& dir, const char* name) {
    return dir.empty() ? std::filesystem::path() : dir / name;
}

}  // namespace

// The clock and event log are declared before the members that keep references to them.
AnalyticsServices::AnalyticsServices(engine::World& world, AnalyticsOptions options)
    : clock_(world.clock(), options.startUnixMs.value_or(adsdk::SdkClock::SystemUnixMs())),
      events_(In(options.dataDirectory, kEventFileName), world.log(), clock_),
      client_(events_, world.log()),
      playerStats_(events_, world.log(), std::move(options.playerStats)),
      remoteConfig_(In(options.dataDirectory, kRemoteConfigFileName), options.remoteConfig, clock_, options.delivery,
                    world.log()) {}

AnalyticsServices& AnalyticsServices::Of(engine::World& world) {
    if (auto* found = world.GetSystem<AnalyticsServices>()) return *found;
    return world.AddSystem(std::make_unique<AnalyticsServices>(world));
}

AnalyticsServices& AnalyticsServices::Install(engine::World& world, AnalyticsOptions options) {
    if (world.GetSystem<AnalyticsServices>())
        throw std::logic_error("AnalyticsServices::Install: this world already has analytics services");
    return world.AddSystem(std::make_unique<AnalyticsServices>(world, std::move(options)));
}

}  // namespace analytics
