/*
 * Passes the app-open format and the orientation to the shared loader; the request object is not
 * used.
 */
#include "platform/adsdk/AppOpenAd.h"

namespace adsdk {

void AppOpenAd::Load(AdsSdk& sdk, std::string adUnitId, ScreenOrientation orientation, const AdRequest&,
                     LoadCallback done) {
    detail::LoadAs<AppOpenAd>(sdk, AdFormat::AppOpen, std::move(adUnitId), std::move(done), orientation);
}

}  // namespace adsdk
