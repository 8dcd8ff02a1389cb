/*
 * Loads interstitials through the shared LoadAs path; the request argument is not used.
 */
#include "platform/adsdk/InterstitialAd.h"

namespace adsdk {

void InterstitialAd::Load(AdsSdk& sdk, std::string adUnitId, const AdRequest&, LoadCallback done) {
    detail::LoadAs<InterstitialAd>(sdk, AdFormat::Interstitial, std::move(adUnitId), std::move(done));
}

}  // namespace adsdk
