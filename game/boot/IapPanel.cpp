/*
 * Forwards the panels' button presses: a reward kind goes unchanged to boot::RequestRewardedAd,
 * and hidemedeim hides the big banner when an ads object exists.
 */
#include "game/boot/IapPanel.h"

#include "game/ads/CV_AdsCall.h"
#include "game/boot/RewardedAdRequest.h"

PATROL_REFLECT(IapPanel) {
    type.method("ShowRewardedAd", &IapPanel::ShowRewardedAd);
    type.method("hidemedeim", &IapPanel::hidemedeim);
}

void IapPanel::ShowRewardedAd(int AdType) {
    boot::RequestRewardedAd(AdType);
}

void IapPanel::hidemedeim() {
    if (auto* ads = Corvane_Mediation::CV_AdsCall::FindAds()) ads->hideBigBanner();
}
