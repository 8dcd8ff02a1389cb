/*
 * Tells whether a network offers a format: Main passes for every format, while Second is held to
 * the two named.
 */
#include "platform/adsdk/AdsConfig.h"

namespace adsdk {

bool Serves(Network network, AdFormat format) {
    return network == Network::Main || format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

}  // namespace adsdk
