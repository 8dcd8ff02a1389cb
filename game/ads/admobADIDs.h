#pragma once
// One set of advert identifiers: the ads object holds a release set and a test
// set and picks one when it wakes.

#include <string>

namespace Corvane_Mediation {

struct admobADIDs {
    std::string admobAppID;  // read by no code: the application's manifest carries it
    std::string banner1;
    std::string banner2;
    std::string interstitialID;
    std::string rewardedVideo;
    std::string bigBannerID;
    std::string rewardInterstitial;
    std::string appOpenID;
    std::string VireoId;
    std::string Vireo_Interstitial_ID = "Interstitial_Android";
    std::string Vireo_RewardedVideo = "Rewarded_Android";
};

}  // namespace Corvane_Mediation
