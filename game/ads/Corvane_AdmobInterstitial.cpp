// The interstitial waterfall: the ads SDK's high tier, and the second network
// after a high-tier advert failed to open.

#include "engine/core/Log.h"
#include "game/ads/CV_appOpenHandler.h"
#include "game/ads/Corvane_Admob.h"
#include "game/ads/Corvane_Logger.h"
#include "game/ads/PreferenceManager.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/analytics/AnalyticsServices.h"

namespace Corvane_Mediation {

namespace {
// Each placeholder must occur in format: for a missing one find returns npos and replace throws
// std::out_of_range. With "Interstitial ad paid {0} {1}.", 2500000 and EUR the result is
// "Interstitial ad paid 2500000 EUR."
std::string PaidText(const char* format, const adsdk::AdValue& value) {
    // "{0} {1}." filled with the value in micros and the currency code.
    std::string text = format;
    text.replace(text.find("{0}"), 3, std::to_string(value.valueMicros));
    text.replace(text.find("{1}"), 3, value.currencyCode);
    return text;
}
}  // namespace

// Runs ahead of Show, so the flag is already up when the advert opens. Without a handler instance
// it is left alone.
void Corvane_Admob::MarkFullScreenShowing() {
    if (CV_appOpenHandler::Instance) CV_appOpenHandler::AdShowing = true;
}

bool Corvane_Admob::checkInterstitialAD() {
    return Interstitial_High_Ecpm && Interstitial_High_Ecpm->CanShowAd();
}

// The two flags choose the tier: Interstitial_HighEcpm asks the ads SDK, otherwise VireoAds asks
// the second network, and with both false nothing is requested. A high-tier advert that is ready,
// or a status of Loading, ends the call early whichever flag is set.
void Corvane_Admob::loadInterstitialAD() {
    if (!MemoryGate() || !PreferenceManager::GetAdsStatus() || !isAdmobInitialized || !NetworkAvailable()) return;
    if (checkInterstitialAD() || interstitial_Status == AdsLoadingStatus::Loading) return;
    if (Interstitial_HighEcpm) {
        // Prepares the fallback: if this advert later fails to open, Int_Vireo.Fire calls this
        // method again, by then with VireoAds set. The subscription holds a Ref and tests it
        // before the call, in case the object is gone.
        Int_Vireo.Subscribe([self = engine::Ref<Corvane_Admob>(this)] {
            if (self) self->loadInterstitialAD();
        });
        Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_LoadInterstitial_High_Ecpm);
        // Set before the request, so a second call while it is running stops at the guard above.
        // Both failure paths write NoInventory to open that guard again.
        interstitial_Status = AdsLoadingStatus::Loading;
        adsdk::InterstitialAd::Load(
            Sdk(), ADMOB_ID.interstitialID, {},
            [link = Link()](std::shared_ptr<adsdk::InterstitialAd> loaded, std::optional<adsdk::AdError> error) {
                if (error) {
                    link->LogEvent("Interstitial ad failed to load an ad with error : " + error->ToString());
                    link->Queue([](Corvane_Admob&) { interstitial_Status = AdsLoadingStatus::NoInventory; });
                } else if (!loaded) {
                    link->LogEvent("Unexpected error: Interstitial load event fired with null ad and null error.");
                    link->Queue([](Corvane_Admob&) { interstitial_Status = AdsLoadingStatus::NoInventory; });
                } else {
                    link->LogEvent("Interstitial ad loaded with response : " + loaded->GetResponseInfo().ToString());
                    link->Queue([loaded](Corvane_Admob& self) { self.HoldInterstitial(loaded); });
                }
            });
    } else if (VireoAds) {
        Corvane_Logger::CV_LogEvent("Load_Vireo_Int");
        Second().Load(ADMOB_ID.Vireo_Interstitial_ID, this);
    }
}

void Corvane_Admob::HoldInterstitial(std::shared_ptr<adsdk::InterstitialAd> loaded) {
    // The advert is not shown before it is held, so its events cannot be missed.
    Interstitial_High_Ecpm = std::move(loaded);
    // Handlers are attached once per loaded advert, here and not in showInterstitialAD, so
    // repeated shows do not double them.
    SubscribeInterstitial(*Interstitial_High_Ecpm);
}

// The queued closures test Interstitial_HighEcpm when they run, not when the event arrives, so an
// event handled after the switch to the second network does not undo the tier flags.
void Corvane_Admob::SubscribeInterstitial(adsdk::InterstitialAd& interstitial) {
    const std::shared_ptr<AdmobLink>& link = Link();
    interstitial.OnAdPaid +=
        [link](const adsdk::AdValue& value) { link->LogEvent(PaidText("Interstitial ad paid {0} {1}.", value)); };
    interstitial.OnAdImpressionRecorded += [link] {
        link->LogEvent("Interstitial ad recorded an impression.");
        link->Queue([](Corvane_Admob&) {
            if (!Interstitial_HighEcpm) return;
            interstitial_Status = AdsLoadingStatus::Loaded;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_Interstitial_Loaded_High_Ecpm);
            Int_Vireo.RemoveOne();
            Interstitial_HighEcpm = true;
            VireoAds = false;
        });
    };
    interstitial.OnAdClicked += [link] { link->LogEvent("Interstitial ad was clicked."); };
    interstitial.OnAdFullScreenContentOpened += [link] {
        link->LogEvent("Interstitial ad full screen content opened.");
        link->Queue([](Corvane_Admob&) {
            interstitial_Status = AdsLoadingStatus::NotLoaded;
            if (!Interstitial_HighEcpm) return;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_Interstitial_Displayed_High_Ecpm);
            Int_Vireo.RemoveOne();
        });
    };
    interstitial.OnAdFullScreenContentClosed += [link] {
        link->LogEvent("Interstitial ad full screen content closed.");
        link->Queue([](Corvane_Admob& self) {
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_Interstitial_Closed_High_Ecpm);
            interstitial_Status = AdsLoadingStatus::NotLoaded;
            if (!Interstitial_HighEcpm) return;
            // The shown advert is spent and is destroyed here. No new one is requested; that waits
            // for the next loadInterstitialAD.
            if (self.Interstitial_High_Ecpm) self.Interstitial_High_Ecpm->Destroy();
            Int_Vireo.RemoveOne();
            Interstitial_HighEcpm = true;
            VireoAds = false;
        });
    };
    interstitial.OnAdFullScreenContentFailed += [link](const adsdk::AdError& error) {
        link->LogEvent("Interstitial ad failed to open full screen content with error : " + error.ToString());
        link->Queue([](Corvane_Admob&) {
            if (!Interstitial_HighEcpm) return;
            // The order matters: status and flags must be final before Fire, since Fire runs
            // loadInterstitialAD, which refuses a status of Loading and picks the tier from the
            // flags. Interstitial_HighEcpm goes from true to false and VireoAds becomes true, so
            // the new call, if its guards pass, reaches Second().Load.
            interstitial_Status = AdsLoadingStatus::NoInventory;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_Interstitial_NoInventory_High_Ecpm);
            Interstitial_HighEcpm = false;
            VireoAds = true;
            Int_Vireo.Fire();
        });
    };
}

void Corvane_Admob::showInterstitialAD() {
    if (!MemoryGate() || !PreferenceManager::GetAdsStatus() || !isAdmobInitialized) return;
    auto& stats = analytics::AnalyticsServices::Of(world()).playerStats();
    if (Interstitial_HighEcpm) {
        // Tested before MarkFullScreenShowing, so a call with no ready advert does not report one
        // on the screen.
        if (!checkInterstitialAD()) return;
        MarkFullScreenShowing();
        Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_Interstitial_WillDisplay_High_Ecpm);
        stats.AddAdEvent(analytics::AdAction::Show, analytics::AdType::Interstitial, "Admob", "Admob_Interstitial");
        Interstitial_High_Ecpm->Show();
    } else if (VireoAds) {
        MarkFullScreenShowing();
        Corvane_Logger::CV_LogEvent("vireo_interstitial_loaded");
        stats.AddAdEvent(analytics::AdAction::Show, analytics::AdType::Interstitial, "Vireo", "Vireo_Interstitial");
        // No readiness test comes first: a failure arrives at OnShowFailure, which queues the
        // return of the slot to the high tier.
        Second().Show(ADMOB_ID.Vireo_Interstitial_ID, this);
    }
}

// --- Second network: both formats share the listener -------------------------

void Corvane_Admob::OnAdLoaded(const std::string& placementId) {
    engine::Debug::Log("Enter1");
    // The id is copied into the closure, because the reference may no longer be valid when the
    // queue runs it.
    link_->Queue([placementId](Corvane_Admob& self) { self.SecondLoaded(placementId); });
}

void Corvane_Admob::OnAdFailedToLoad(const std::string& placementId, secondnet::LoadError error,
                                     const std::string& message) {
    engine::Debug::Log("Error loading Ad Unit: " + placementId + " - " + secondnet::ToString(error) + " - " + message);
    link_->Queue([placementId](Corvane_Admob& self) { self.SecondLoadFailed(placementId); });
}

void Corvane_Admob::OnShowFailure(const std::string& placementId, secondnet::ShowError error,
                                  const std::string& message) {
    engine::Debug::Log("Error showing Ad Unit " + placementId + ": " + secondnet::ToString(error) + " - " + message);
    link_->Queue([placementId](Corvane_Admob& self) { self.SecondShowFailed(placementId); });
}

void Corvane_Admob::OnShowStart(const std::string&) {}

void Corvane_Admob::OnShowClick(const std::string&) {}

void Corvane_Admob::OnShowComplete(const std::string& placementId, secondnet::ShowCompletionState state) {
    link_->Queue([placementId, state](Corvane_Admob& self) { self.SecondShowCompleted(placementId, state); });
}

// A failed load or show writes NoInventory: the slot has nothing to show.
void Corvane_Admob::SecondLoaded(const std::string& placementId) {
    // With these flags the next showInterstitialAD takes its second branch. An id that matches
    // neither placement changes nothing.
    if (placementId == ADMOB_ID.Vireo_Interstitial_ID) {
        interstitial_Status = AdsLoadingStatus::Loaded;
        VireoAds = true;
        Interstitial_HighEcpm = false;
    } else if (placementId == ADMOB_ID.Vireo_RewardedVideo) {
        rewardADs_Status = AdsLoadingStatus::Loaded;
        RewardVideo_High_Ecpm = false;
        VireoRewarded = true;
    }
}

void Corvane_Admob::SecondLoadFailed(const std::string& placementId) {
    if (placementId == ADMOB_ID.Vireo_Interstitial_ID) {
        interstitial_Status = AdsLoadingStatus::NoInventory;
        // A failed load stays with the second network, so the next loadInterstitialAD asks it
        // again; a failed show goes back to the high tier.
        VireoAds = true;
        Interstitial_HighEcpm = false;
    } else if (placementId == ADMOB_ID.Vireo_RewardedVideo) {
        rewardADs_Status = AdsLoadingStatus::NoInventory;
        RewardVideo_High_Ecpm = false;
        VireoRewarded = true;
        engine::Debug::Log("Ad_Failed");
    }
}

void Corvane_Admob::SecondShowFailed(const std::string& placementId) {
    if (placementId == ADMOB_ID.Vireo_Interstitial_ID) {
        interstitial_Status = AdsLoadingStatus::NoInventory;
        VireoAds = false;
        Interstitial_HighEcpm = true;
    } else if (placementId == ADMOB_ID.Vireo_RewardedVideo) {
        rewardADs_Status = AdsLoadingStatus::NoInventory;
        RewardVideo_High_Ecpm = true;
        VireoRewarded = false;
    }
}

// An interstitial is finished in whatever state it ended, but a rewarded video counts only when
// Completed: any other state pays nothing and leaves its flags alone.
void Corvane_Admob::SecondShowCompleted(const std::string& placementId, secondnet::ShowCompletionState state) {
    if (placementId == ADMOB_ID.Vireo_Interstitial_ID) {
        interstitial_Status = AdsLoadingStatus::NotLoaded;
        Interstitial_HighEcpm = true;
        VireoAds = false;
        engine::Debug::Log("Ad_completed");
    } else if (placementId == ADMOB_ID.Vireo_RewardedVideo && state == secondnet::ShowCompletionState::Completed) {
        engine::Debug::Log("Vireo Ads Rewarded Ad Completed");
        // The flags change before GrantReward because that runs the caller's code, which may ask
        // for another video.
        RewardVideo_High_Ecpm = true;
        VireoRewarded = false;
        GrantReward();
        engine::Debug::Log("Ad_completed");
        // This request can move the slot back: when it loads, SecondLoaded sets VireoRewarded to
        // true again, and the next showRewardVideo plays the second network's video.
        Second().Load(ADMOB_ID.Vireo_RewardedVideo, this);
    }
}

}  // namespace Corvane_Mediation
