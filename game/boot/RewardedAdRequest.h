#pragma once
// The one way the game starts a rewarded advert for a reward kind: set
// Data_KT::AdType, then, if an ads object exists, show a rewarded advert whose
// callback grants the kind and logs "RewardGiven". Without an ads object only
// the kind is set.

namespace boot {

void RequestRewardedAd(int adType);

}  // namespace boot
