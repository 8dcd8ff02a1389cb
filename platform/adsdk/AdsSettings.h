#pragma once
// The configuration in force, shared by the SDK threads and the main thread.
// Run-time changes (the driver's `ads` command) apply to requests made after
// them; a request in flight keeps what it was made with.

#include <mutex>
#include <optional>
#include <string>

#include "platform/adsdk/AdsConfig.h"

namespace adsdk {

// Fields left empty keep their value. Initialised so `{.latencyMs = 0}` reads clean.
struct BehaviourChange {
    std::optional<FillMode> fill{};
    std::optional<bool> openFails{};
    std::optional<int> latencyMs{};
};

class AdsSettings {
public:
    explicit AdsSettings(AdsConfig config) : config_(std::move(config)) {}

    AdsConfig Snapshot() const;
    FormatBehaviour Behaviour(Network network, AdFormat format) const;
    // Empty text when applied, else what was wrong (nothing is changed then).
    std::string Change(Network network, AdFormat format, const BehaviourChange& change);
    void Replace(AdsConfig config);

private:
    mutable std::mutex mutex_;
    AdsConfig config_;
};

}  // namespace adsdk
