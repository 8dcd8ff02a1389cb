#pragma once
// The analytics side of the simulated phone in one world: the analytics client
// and the second analytics SDK (one sink: analytics.jsonl in the data directory)
// and the remote-configuration client (server: remote_config.json there). A
// per-world service: the app installs it with its data directory; Of() finds it
// (or makes one that keeps events in memory and has no server).
//
// On a virtual clock the remote-configuration thread is pumped at the start of
// every frame, as the ads SDK threads are.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "engine/core/World.h"
#include "platform/adsdk/SdkClock.h"
#include "platform/analytics/AnalyticsClient.h"
#include "platform/analytics/EventLog.h"
#include "platform/analytics/PlayerStats.h"
#include "platform/analytics/RemoteConfig.h"

namespace analytics {

struct AnalyticsOptions {
    std::filesystem::path dataDirectory{};  // empty: events in memory only, no server
    PlayerStatsSettings playerStats{};
    RemoteConfigSettings remoteConfig{};
    adsdk::Delivery delivery = adsdk::Delivery::Auto;
    std::optional<int64_t> startUnixMs{};  // the calendar time now; default: the system's
};

class AnalyticsServices final : public engine::System {
public:
    explicit AnalyticsServices(engine::World& world, AnalyticsOptions options = {});
    AnalyticsServices(const AnalyticsServices&) = delete;
    AnalyticsServices& operator=(const AnalyticsServices&) = delete;

    static AnalyticsServices& Of(engine::World& world);
    // Adds the world's one instance; before anything has called Of().
    static AnalyticsServices& Install(engine::World& world, AnalyticsOptions options);

    AnalyticsClient& client() { return client_; }
    PlayerStats& playerStats() { return playerStats_; }
    RemoteConfig& remoteConfig() { return remoteConfig_; }
    EventLog& events() { return events_; }

    // The driver's `events`: every event sent since the last call.
    std::vector<EventJson> TakeEvents() { return events_.Take(); }
    void Flush() { remoteConfig_.Flush(clock_.Now()); }

    void OnFrameStart(engine::World&) override { Flush(); }

private:
    adsdk::SdkClock clock_;
    EventLog events_;
    AnalyticsClient client_;
    PlayerStats playerStats_;
    RemoteConfig remoteConfig_;
};

}  // namespace analytics
