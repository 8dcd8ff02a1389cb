/*
 * Ties the big banner to this object's enabled state, finding the ads object anew each time and
 * doing nothing without one.
 */
#include "game/ads/ShowBanner.h"

#include "game/ads/CV_AdsCall.h"

namespace Corvane_Mediation {

PATROL_REFLECT(ShowBanner) {}

namespace {
constexpr int kBottomLeft = 4;
}

void ShowBanner::OnEnable() {
    if (CV_AdsCall* ads = CV_AdsCall::FindAds()) ads->showBigBannerAD(kBottomLeft);
}

void ShowBanner::OnDisable() {
    if (CV_AdsCall* ads = CV_AdsCall::FindAds()) ads->hideBigBanner();
}

}  // namespace Corvane_Mediation
