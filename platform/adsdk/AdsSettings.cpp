/*
 * Keeps one AdsConfig behind a mutex and hands out copies, so a caller on either side works with
 * values that later changes do not touch.
 */
#include "platform/adsdk/AdsSettings.h"

namespace adsdk {

AdsConfig AdsSettings::Snapshot() const {
    std::lock_guard lock(mutex_);
    return config_;
}

FormatBehaviour AdsSettings::Behaviour(Network network, AdFormat format) const {
    std::lock_guard lock(mutex_);
    return config_.For(network, format);
}

std::string AdsSettings::Change(Network network, AdFormat format, const BehaviourChange& change) {
    // Everything is checked before the first write, so a change with a valid fill and a latency of
    // -1 alters nothing. A latency of 0 is accepted.
    if (!Serves(network, format))
        return std::string("the second network has no ") + ToString(format) +
               " adverts (it serves interstitial and rewarded)";
    if (change.latencyMs && *change.latencyMs < 0)
        return "latency_ms must be 0 or more, got " + std::to_string(*change.latencyMs);
    // One lock covers all three fields, so no reader sees a change half applied.
    std::lock_guard lock(mutex_);
    FormatBehaviour& b = config_.For(network, format);
    if (change.fill) b.fill = *change.fill;
    if (change.openFails) b.openFails = *change.openFails;
    if (change.latencyMs) b.latencyMs = *change.latencyMs;
    return {};
}

void AdsSettings::Replace(AdsConfig config) {
    std::lock_guard lock(mutex_);
    config_ = std::move(config);
}

}  // namespace adsdk
