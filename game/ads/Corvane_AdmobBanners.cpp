// The two small banners and the medium banner: one view each, created hidden,
// loaded once, then shown and hidden as callers ask. A banner's status is
// never Loading: the second start-up (after the remote configuration) asks
// again for every banner not loaded yet, and the view it replaces is
// destroyed so that it cannot stay on the screen.

#include <exception>

#include "engine/core/Log.h"
#include "game/ads/Corvane_Admob.h"
#include "game/ads/Corvane_Logger.h"
#include "game/ads/Corvane_Logging.h"
#include "game/ads/PreferenceManager.h"
#include "platform/adsdk/AdsPlatform.h"

namespace Corvane_Mediation {

namespace {

// Plain cast with no range check, so the caller must pass a valid anchor; showBigBannerAD tests
// its argument before it comes here.
adsdk::AdPosition Anchor(int position) {
    return static_cast<adsdk::AdPosition>(position);
}

// The amount is printed in micros, undivided: valueMicros 1500000 with currencyCode USD gives
// "Banner view paid 1500000 USD.", which stands for 1.5 dollars.
std::string PaidText(const adsdk::AdValue& value) {
    return "Banner view paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".";
}

// A replaced view would stay on the screen for good: it goes before its successor comes.
void Replace(std::shared_ptr<adsdk::BannerView>& slot, std::shared_ptr<adsdk::BannerView> view) {
    // The new view already exists when this body runs, since arguments are evaluated first. What
    // this order secures is that the old view is destroyed while the slot still points to it; once
    // the slot is overwritten, nothing here could reach it. An empty slot, as on the first load,
    // just takes the new view.
    if (slot) slot->Destroy();
    slot = std::move(view);
}

}  // namespace

// Reports the flag set by the load events, not whether the banner is on the screen: hideBanner1
// leaves it true.
bool Corvane_Admob::checkSmallFirstBannerAD() {
    return isSmallBannerLoadedFirst;
}
bool Corvane_Admob::checkSmallSecondBannedAD() {
    return isSmallBannerLoadedSecond;
}
bool Corvane_Admob::checkBigBannerAD() {
    return isMediumBannerLoaded;
}

// --- First small banner ------------------------------------------------------------

void Corvane_Admob::loadBanner1() {
    if (!PreferenceManager::GetAdsStatus() || !NetworkAvailable()) return;
    // Once a load has succeeded, later calls stop here. After a failure the flag is false, so the
    // next call builds a fresh view and asks again.
    if (isSmallBannerLoadedFirst || smallBanner_Status == AdsLoadingStatus::Loading) return;
    Replace(SmallBanner_L_Medium_Ecpm,
            adsdk::BannerView::Create(Sdk(), ADMOB_ID.banner1, adsdk::AdSize::Banner(), Anchor(banner1_Position)));
    Corvane_Logging::Log("FirstSmallBanner_M_Ecpm");
    adsdk::BannerView& view = *SmallBanner_L_Medium_Ecpm;
    const std::shared_ptr<AdmobLink>& link = Link();
    // The view owns this handler, so it keeps only a weak pointer to the view; a shared one would
    // make a cycle that could keep the view alive for good. The link is copied in, so the handler
    // does not depend on this.
    view.OnBannerAdLoaded += [link, weak = std::weak_ptr<adsdk::BannerView>(SmallBanner_L_Medium_Ecpm)] {
        if (auto loaded = weak.lock())
            Corvane_Logging::Log("Banner view loaded an ad with response : " + loaded->GetResponseInfo().ToString());
        // The closure takes the object but does not use it: status and loaded flag are static
        // state, shared by all instances, and change together when the queue runs the closure.
        link->Queue([](Corvane_Admob&) {
            smallBanner_Status = AdsLoadingStatus::Loaded;
            Corvane_Logging::Log("FirstSmallBanner_M_Loaded_Ecpm");
            isSmallBannerLoadedFirst = true;
        });
    };
    view.OnBannerAdLoadFailed += [link](const adsdk::AdError& error) {
        engine::Debug::LogError("Banner view failed to load an ad with error : " + error.ToString());
        link->Queue([](Corvane_Admob&) {
            smallBanner_Status = AdsLoadingStatus::NoInventory;
            Corvane_Logging::Log("FirstSmallBanner_M_Fail_Ecpm");
            isSmallBannerLoadedFirst = false;
        });
    };
    view.LoadAd({});
    // Keeps the view out of sight until showBanner1 calls Show.
    view.Hide();
}

// Past MemoryGate the banner is hidden first and shown again only if the checks pass, so a call
// made after ads were turned off takes it off the screen. With an empty slot the call only
// requests a banner: loadBanner1 leaves the new view hidden, and another showBanner1 is needed to
// make it visible.
void Corvane_Admob::showBanner1() {
    if (!MemoryGate()) return;
    hideBanner1();
    try {
        if (!PreferenceManager::GetAdsStatus() || !isAdmobInitialized) return;
        if (SmallBanner_L_Medium_Ecpm) {
            Corvane_Logging::Log("FirstSmallBanner_Medium_Ecpm_Show");
            SmallBanner_L_Medium_Ecpm->Hide();
            SmallBanner_L_Medium_Ecpm->Show();
            // The anchor is applied on every show, so a changed banner1_Position takes effect
            // without a new view.
            SmallBanner_L_Medium_Ecpm->SetPosition(Anchor(banner1_Position));
        } else {
            loadBanner1();
        }
    } catch (const std::exception& e) {
        Corvane_Logging::Log(std::string("Small Banner Error: ") + e.what());
    }
}

// Hiding keeps the view and its loaded advert, so a later showBanner1 needs no new request. With
// no view it does nothing and logs nothing.
void Corvane_Admob::hideBanner1() {
    if (!SmallBanner_L_Medium_Ecpm) return;
    SmallBanner_L_Medium_Ecpm->Hide();
    Corvane_Logging::Log("Admob:smallBanner:Hide_M_Ecpm");
}

// --- Second small banner -------------------------------------------------------------

void Corvane_Admob::loadBanner2() {
    if (!PreferenceManager::GetAdsStatus() || !NetworkAvailable()) return;
    // Same rule as for the first banner, but with its own flag and status, so one small banner can
    // fail and be asked for again while the other stays loaded.
    if (isSmallBannerLoadedSecond || small2ndBanner_Status == AdsLoadingStatus::Loading) return;
    Replace(SmallBanner_R_Medium_Ecpm,
            adsdk::BannerView::Create(Sdk(), ADMOB_ID.banner2, adsdk::AdSize::Banner(), Anchor(banner2_Position)));
    Corvane_Logging::Log("SecondSmallBanner_M_Ecpm");
    adsdk::BannerView& view = *SmallBanner_R_Medium_Ecpm;
    const std::shared_ptr<AdmobLink>& link = Link();
    view.OnBannerAdLoaded += [link, weak = std::weak_ptr<adsdk::BannerView>(SmallBanner_R_Medium_Ecpm)] {
        if (auto loaded = weak.lock())
            Corvane_Logging::Log("Banner view loaded an ad with response : " + loaded->GetResponseInfo().ToString());
        link->Queue([](Corvane_Admob&) {
            small2ndBanner_Status = AdsLoadingStatus::Loaded;
            Corvane_Logging::Log("2ndSmallBanner_M_Loaded_Ecpm");
            isSmallBannerLoadedSecond = true;
        });
    };
    view.OnBannerAdLoadFailed += [link](const adsdk::AdError& error) {
        Corvane_Logging::Log("Banner view failed to load an ad with error : " + error.ToString());
        link->Queue([](Corvane_Admob&) {
            small2ndBanner_Status = AdsLoadingStatus::NoInventory;
            isSmallBannerLoadedSecond = false;
            Corvane_Logging::Log("2ndSmallBanner_M_Failed_Ecpm");
        });
    };
    view.LoadAd({});
    view.Hide();
}

// Follows showBanner1 step by step on the second slot, including the first call that only loads
// when no view exists.
void Corvane_Admob::showBanner2() {
    if (!MemoryGate()) return;
    hideBanner2();
    try {
        if (!PreferenceManager::GetAdsStatus() || !isAdmobInitialized) return;
        if (SmallBanner_R_Medium_Ecpm) {
            SmallBanner_R_Medium_Ecpm->Hide();
            SmallBanner_R_Medium_Ecpm->Show();
            SmallBanner_R_Medium_Ecpm->SetPosition(Anchor(banner2_Position));
            Corvane_Logging::Log("SecondBanner_Medium__Ecpm_Show");
        } else {
            loadBanner2();
        }
    } catch (const std::exception& e) {
        Corvane_Logging::Log(std::string("Small Banner Error: ") + e.what());
    }
}

void Corvane_Admob::hideBanner2() {
    if (!SmallBanner_R_Medium_Ecpm) return;
    SmallBanner_R_Medium_Ecpm->Hide();
    Corvane_Logging::Log("Admob:smallBanner:Hide_M_Ecpm");
}

// --- Medium banner -------------------------------------------------------------------

void Corvane_Admob::loadBigBannerAD() {
    if (!PreferenceManager::GetAdsStatus() || !NetworkAvailable()) return;
    if (isMediumBannerLoaded || bigBanner_Status == AdsLoadingStatus::Loading) return;
    if (MediumBannerMediumEcpm) {
        // The slot is emptied before Create, unlike in Replace, so if Create throws it is left
        // null and showBigBannerAD simply returns.
        MediumBannerMediumEcpm->Destroy();
        MediumBannerMediumEcpm.reset();
    }
    Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_MediumBanner_Load_MediumEcpm);
    MediumBannerMediumEcpm = adsdk::BannerView::Create(Sdk(), ADMOB_ID.bigBannerID, adsdk::AdSize::MediumRectangle(),
                                                       adsdk::AdPosition::BottomLeft);
    adsdk::BannerView& view = *MediumBannerMediumEcpm;
    const std::shared_ptr<AdmobLink>& link = Link();
    view.OnBannerAdLoaded += [link, weak = std::weak_ptr<adsdk::BannerView>(MediumBannerMediumEcpm)] {
        if (auto loaded = weak.lock())
            Corvane_Logging::Log("Banner view loaded an ad with response : " + loaded->GetResponseInfo().ToString());
        // Requested once: a second load here would destroy the view that just loaded.
        link->Queue([](Corvane_Admob&) {
            bigBanner_Status = AdsLoadingStatus::Loaded;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_MediumBanner_Loaded_MediumEcpm);
            isMediumBannerLoaded = true;
        });
    };
    view.OnBannerAdLoadFailed += [link](const adsdk::AdError& error) {
        Corvane_Logging::Log("Banner view failed to load an ad with error : " + error.ToString());
        link->Queue([](Corvane_Admob&) {
            bigBanner_Status = AdsLoadingStatus::NotLoaded;
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_MediumBanner_NoInventory_MediumEcpm);
            isMediumBannerLoaded = false;
        });
    };
    view.OnAdPaid += [](const adsdk::AdValue& value) { Corvane_Logging::Log(PaidText(value)); };
    view.OnAdImpressionRecorded += [] { Corvane_Logging::Log("Banner view recorded an impression."); };
    view.OnAdClicked += [] { Corvane_Logging::Log("Banner view was clicked."); };
    view.OnAdFullScreenContentOpened += [link] {
        Corvane_Logging::Log("Banner view full screen content opened.");
        link->Queue([](Corvane_Admob&) {
            Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_MediumBanner_Displayed_MediumEcpm);
        });
    };
    view.OnAdFullScreenContentClosed += [] { Corvane_Logging::Log("Banner view full screen content closed."); };
    view.LoadAd({});
    view.Hide();
}

void Corvane_Admob::showBigBannerAD(int pos) {
    // The caller's number becomes an enum value in Anchor, so it is tested here first: 0 and 6
    // pass, while -1 and 7 are logged and dropped before anything changes.
    if (pos < static_cast<int>(adsdk::AdPosition::Top) || pos > static_cast<int>(adsdk::AdPosition::Center)) {
        engine::Debug::LogError("showBigBannerAD: banner anchor " + std::to_string(pos) +
                                " is not one of 0 (top) to 6 (centre)");
        return;
    }
    try {
        if (!PreferenceManager::GetAdsStatus() || !isAdmobInitialized) return;
        // Sent before the null check, so it counts requests to show, not banners that appeared.
        Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_MediumBanner_Show_MediumEcpm);
        // Nothing is loaded from here, unlike showBanner1: loadBigBannerAD must have run earlier.
        if (!MediumBannerMediumEcpm) return;
        MediumBannerMediumEcpm->Hide();
        MediumBannerMediumEcpm->Show();
        MediumBannerMediumEcpm->SetPosition(Anchor(pos));
    } catch (const std::exception& e) {
        Corvane_Logging::Log(std::string("Medium Banner Error: ") + e.what());
    }
}

void Corvane_Admob::hideBigBanner() {
    if (!MediumBannerMediumEcpm) return;
    Corvane_Logging::Log("Admob:mediumBanner:Hide_M_Ecpm");
    MediumBannerMediumEcpm->Hide();
}

}  // namespace Corvane_Mediation
