// The rewarded video (the ads SDK's high tier, the second network after a
// failure to open) and the rewarded interstitial (the ads SDK only).

#include "engine/core/Log.h"
#include "game/ads/CV_appOpenHandler.h"
#include "game/ads/Corvane_Admob.h"
#include "game/ads/Corvane_Logger.h"
#include "game/ads/Corvane_Logging.h"
#include "game/ads/LogTexts.h"
#include "platform/adsdk/AdsPlatform.h"

namespace Corvane_Mediation {

// One stored delegate serves the high tier, the second network and the rewarded interstitial, so
// the last one stored is the one called. An empty delegate is skipped. It stays stored after the
// call.
void Corvane_Admob::GrantReward() {
    if (NotifyReward) NotifyReward();
}

// --- Rewarded video -----------------------------------------------------------------

bool Corvane_Admob::checkRewardAD() {
    // The held video alone decides, without regard to rewardADs_Status or the tier flags.
    return rewardBasedVideo && rewardBasedVideo->CanShowAd();
}

void Corvane_Admob::loadRewardVideoAD() {
    // Unlike loadInterstitialAD this asks neither MemoryGate nor GetAdsStatus, so rewarded videos
    // are still requested when the ads setting is off.
    if (!isAdmobInitialized || !NetworkAvailable()) return;
    if (checkRewardAD() || rewardADs_Status == AdsLoadingStatus::Loading) return;
    if (RewardVideo_High_Ecpm) {
        // Same fallback as for the interstitial: RewardVideo_Vireo.Fire runs this again after a
        // failure to open, when VireoRewarded sends it down the second branch.
        RewardVideo_Vireo.Subscribe([self = engine::Ref<Corvane_Admob>(this)] {
            if (self) self->loadRewardVideoAD();
        });
        Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_LoadRewardedVideo_High_Ecpm);
        rewardADs_Status = AdsLoadingStatus::Loading;
        adsdk::RewardedAd::Load(
            Sdk(), ADMOB_ID.rewardedVideo, {},
            [link = Link()](std::shared_ptr<adsdk::RewardedAd> loaded, std::optional<adsdk::AdError> error) {
                // A failed load frees the slot; left Loading, no later load would pass its guard.
                if (error) {
                    Corvane_Logging::Log("Rewarded ad failed to load an ad with error : " + error->ToString());
                    link->Queue([](Corvane_Admob&) { rewardADs_Status = AdsLoadingStatus::NoInventory; });
                } else if (!loaded) {
                    Corvane_Logging::Log("Unexpected error: Rewarded load event fired with null ad and null error.");
                    link->Queue([](Corvane_Admob&) { rewardADs_Status = AdsLoadingStatus::NoInventory; });
                } else {
                    Corvane_Logging::Log("Rewarded ad loaded with response : " + loaded->GetResponseInfo().ToString());
                    link->Queue([loaded](Corvane_Admob& self) { self.HoldRewarded(loaded); });
                }
            });
    } else if (VireoRewarded) {
        Second().Load(ADMOB_ID.Vireo_RewardedVideo);
    }
}

// Stores the video first, then attaches handlers through the stored pointer, so this object owns
// the video the events belong to. A successful load writes no status; the events of the video do
// that.
void Corvane_Admob::HoldRewarded(std::shared_ptr<adsdk::RewardedAd> loaded) {
    rewardBasedVideo = std::move(loaded);
    SubscribeRewarded(*rewardBasedVideo);
}

// Each queued closure tests RewardVideo_High_Ecpm first, so a late event of this video cannot
// overwrite the state once the second network has the slot.
void Corvane_Admob::SubscribeRewarded(adsdk::RewardedAd& rewarded) {
    const std::shared_ptr<AdmobLink>& link = Link();
    rewarded.OnAdImpressionRecorded += [link] {
        Corvane_Logging::Log("Rewarded ad recorded an impression.");
        link->Queue([](Corvane_Admob&) {
            if (!RewardVideo_High_Ecpm) return;
            RewardVideo_Vireo.RemoveOne();
            rewardADs_Status = AdsLoadingStatus::Loaded;
            VireoRewarded = false;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_RewardedVideo_Loaded_High_Ecpm);
        });
    };
    rewarded.OnAdClicked += [] { Corvane_Logging::Log("Rewarded ad was clicked."); };
    rewarded.OnAdFullScreenContentOpened += [link] {
        Corvane_Logging::Log("Rewarded ad full screen content opened.");
        link->Queue([](Corvane_Admob&) {
            if (!RewardVideo_High_Ecpm) return;
            RewardVideo_Vireo.RemoveOne();
            rewardADs_Status = AdsLoadingStatus::NotLoaded;
            // The high-tier reward is paid here, as the video opens; the callback given to Show
            // only logs.
            GrantReward();
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_RewardedVideo_Displayed_High_Ecpm);
        });
    };
    rewarded.OnAdFullScreenContentClosed += [link] {
        Corvane_Logging::Log("Rewarded ad full screen content closed.");
        link->Queue([](Corvane_Admob& self) {
            if (!RewardVideo_High_Ecpm) return;
            RewardVideo_Vireo.RemoveOne();
            rewardADs_Status = AdsLoadingStatus::NotLoaded;
            Corvane_Logging::Log("Admob:rad:Closed:HCPM");
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_RewardedVideo_Closed_High_Ecpm);
            // Requests the next video at once. The status is set to NotLoaded above because
            // loadRewardVideoAD returns early while it is Loading.
            self.loadRewardVideoAD();
        });
    };
    rewarded.OnAdFullScreenContentFailed += [link](const adsdk::AdError& error) {
        Corvane_Logging::Log("Rewarded ad failed to open full screen content with error : " + error.ToString());
        link->Queue([](Corvane_Admob&) {
            if (!RewardVideo_High_Ecpm) return;
            rewardADs_Status = AdsLoadingStatus::NoInventory;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_RewardedVideo_NoInventory_High_Ecpm);
            // Flags first, Fire last: Fire leads back into loadRewardVideoAD, which reads them.
            // With RewardVideo_High_Ecpm false and VireoRewarded true it heads for Second().Load;
            // fired earlier, it would turn to the high tier again.
            RewardVideo_High_Ecpm = false;
            VireoRewarded = true;
            RewardVideo_Vireo.Fire();
        });
    };
}

void Corvane_Admob::showRewardVideo(RewardUserDelegate _delegate) {
    if (RewardVideo_High_Ecpm) {
        // Stored before Show, since the opened event may pay it as soon as the video appears. It
        // is replaced even when no video is ready and the call ends below.
        NotifyReward = std::move(_delegate);
        Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_ShowRewardedVideo_High_Ecpm);
        if (!checkRewardAD()) return;
        MarkFullScreenShowing();
        Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_RewardedVideo_WillDisplay_High_Ecpm);
        rewardBasedVideo->Show([](const adsdk::Reward& reward) {
            std::string text = "Rewarded ad granted a reward: " + AmountText(reward.amount) + " " + reward.type;
            Corvane_Logging::Log(text);
        });
    } else if (VireoRewarded) {
        MarkFullScreenShowing();
        NotifyReward = std::move(_delegate);
        // The reward here waits for OnShowComplete: SecondShowCompleted calls GrantReward only for
        // a Completed state, so a video that ended in another state pays nothing.
        Second().Show(ADMOB_ID.Vireo_RewardedVideo, this);
    }
}

// --- Rewarded interstitial -----------------------------------------------------------

bool Corvane_Admob::checkRewardIntAD() {
    // Needs both the held advert and its flag: after a dismissal the old pointer is still there,
    // and only the cleared flag says it is used up.
    return rewardedInterstitialAd && rewardedInterstitialHighECPMLoaded;
}

void Corvane_Admob::loadRewardInt() {
    if (!isAdmobInitialized || !NetworkAvailable()) return;
    // This format has no second network, so a failed request just leaves NoInventory, which the
    // guard accepts on the next call.
    if (checkRewardIntAD() || rewardInterstitial_Status == AdsLoadingStatus::Loading) return;
    Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_LoadRewardedInterstitialAd_H_ECPM);
    rewardInterstitial_Status = AdsLoadingStatus::Loading;
    adsdk::RewardedInterstitialAd::Load(
        Sdk(), ADMOB_ID.rewardInterstitial, {},
        [link = Link()](std::shared_ptr<adsdk::RewardedInterstitialAd> loaded, std::optional<adsdk::AdError> error) {
            // The error is tested first; without one, a null advert is still treated as a failure,
            // so HoldRewardedInterstitial can rely on a real pointer when it dereferences it.
            if (error) {
                Corvane_Logging::Log("Rewarded interstitial ad failed to load an ad with error : " + error->ToString());
                link->Queue([](Corvane_Admob&) { rewardInterstitial_Status = AdsLoadingStatus::NoInventory; });
            } else if (!loaded) {
                Corvane_Logging::Log(
                    "Unexpected error: Rewarded interstitial load event fired with null ad and null error.");
                link->Queue([](Corvane_Admob&) { rewardInterstitial_Status = AdsLoadingStatus::NoInventory; });
            } else {
                Corvane_Logging::Log("Rewarded interstitial ad loaded with response : " +
                                     loaded->GetResponseInfo().ToString());
                link->Queue([loaded](Corvane_Admob& self) { self.HoldRewardedInterstitial(loaded); });
            }
        });
}

void Corvane_Admob::HoldRewardedInterstitial(std::shared_ptr<adsdk::RewardedInterstitialAd> loaded) {
    rewardedInterstitialAd = std::move(loaded);
    rewardedInterstitialHighECPMLoaded = true;
    SubscribeRewardedInterstitial(*rewardedInterstitialAd);
}

void Corvane_Admob::SubscribeRewardedInterstitial(adsdk::RewardedInterstitialAd& rewarded) {
    const std::shared_ptr<AdmobLink>& link = Link();
    rewarded.OnAdImpressionRecorded += [] { Corvane_Logging::Log("Rewarded interstitial ad recorded an impression."); };
    rewarded.OnAdClicked += [] { Corvane_Logging::Log("Rewarded interstitial ad was clicked."); };
    rewarded.OnAdFullScreenContentOpened += [link] {
        Corvane_Logging::Log("Rewarded interstitial ad has presented.");
        link->Queue([](Corvane_Admob&) {
            rewardInterstitial_Status = AdsLoadingStatus::NotLoaded;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_RewardedInterstitialAdDisplayed_H_ECPM);
        });
    };
    rewarded.OnAdFullScreenContentClosed += [link] {
        Corvane_Logging::Log("Rewarded interstitial ad has dismissed presentation.");
        link->Queue([](Corvane_Admob& self) {
            // Cleared first, together with the status, or loadRewardInt at the end would stop at
            // its guard and no next advert would be requested.
            self.rewardedInterstitialHighECPMLoaded = false;
            rewardInterstitial_Status = AdsLoadingStatus::NotLoaded;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_RewardedInterstitialAdClosed_H_ECPM);
            GrantReward();
            self.loadRewardInt();
        });
    };
    rewarded.OnAdFullScreenContentFailed += [link](const adsdk::AdError&) {
        link->Queue([](Corvane_Admob& self) {
            // With the advert still showable, only the status changes: flag and pointer stay, so
            // checkRewardIntAD remains true and the next showRewardInt tries the same advert.
            rewardInterstitial_Status = AdsLoadingStatus::NotLoaded;
            Corvane_Logging::Log("Admob:riad:FailedToShow:HCPM");
            // The advert is tried again while it can still be shown; one the SDK
            // has used up would fail every later show, so a fresh one is asked for.
            if (self.rewardedInterstitialAd && !self.rewardedInterstitialAd->CanShowAd()) {
                // The flag goes from true to false, so checkRewardIntAD is false, and the status
                // is already NotLoaded; loadRewardInt therefore passes both tests and, if
                // initialized and online, sends a new request.
                self.rewardedInterstitialHighECPMLoaded = false;
                self.loadRewardInt();
            }
        });
    };
}

void Corvane_Admob::showRewardInt(RewardUserDelegate _delegate) {
    // The delegate is replaced before the readiness test, so a call that shows nothing still
    // leaves the new delegate in place.
    NotifyReward = std::move(_delegate);
    Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_ShowRewardedInterstitialAd_H_ECPM);
    if (!checkRewardIntAD()) return;
    MarkFullScreenShowing();
    // The earned-reward callback does nothing: the reward is paid on dismissal.
    rewardedInterstitialAd->Show([](const adsdk::Reward&) {});
}

void Corvane_Admob::userEarnedRewardCallback(const adsdk::Reward&) {}

}  // namespace Corvane_Mediation
