// The app-open advert of the ads object: requested at start, shown only when a
// caller asks (showAppOpenAD), requested again after each close or failure.

#include "engine/core/Log.h"
#include "game/ads/Corvane_Admob.h"
#include "platform/adsdk/AdsPlatform.h"

namespace Corvane_Mediation {

// Asks the ads SDK for one advert; the result comes through the callback, which holds the shared
// link instead of this and changes the object only inside Queue. The advert and its loadTime are
// written together, since IsAdAvailable measures age from that stamp.
void Corvane_Admob::LoadAd() {
    engine::Debug::Log("load");
    adsdk::AppOpenAd::Load(
        Sdk(), ADMOB_ID.appOpenID, adsdk::ScreenOrientation::Landscape, {},
        [link = Link()](std::shared_ptr<adsdk::AppOpenAd> loaded, std::optional<adsdk::AdError> error) {
            if (error || !loaded) return;
            link->Queue([loaded](Corvane_Admob& self) {
                self.ad = loaded;
                engine::Debug::Log("App open ad loaded");
                self.loadTime = self.world().time().realtimeSinceStartup;
            });
        });
}

// An advert exactly kAppOpenLifetimeSeconds old already counts as expired, because the comparison
// is strict.
bool Corvane_Admob::IsAdAvailable() const {
    return ad && world().time().realtimeSinceStartup - loadTime < kAppOpenLifetimeSeconds;
}

void Corvane_Admob::showAppOpenAD() {
    if (MemoryGate()) ShowAdIfAvailable();
}

void Corvane_Admob::ShowAdIfAvailable() {
    engine::Debug::Log("show");
    if (!IsAdAvailable() || isShowingAd) return;
    // Attached before Show so that no event of this showing is missed.
    RegisterEventHandlers(ad);
    ad->Show();
}

void Corvane_Admob::RegisterEventHandlers(const std::shared_ptr<adsdk::AppOpenAd>& appOpen) {
    const std::shared_ptr<AdmobLink>& link = Link();
    appOpen->OnAdImpressionRecorded += [link] {
        link->Queue([](Corvane_Admob& self) {
            engine::Debug::Log("Displayed app open ad");
            self.isShowingAd = true;
            engine::Debug::Log("Recorded ad impression");
        });
    };
    appOpen->OnAdFullScreenContentClosed += [link] {
        link->Queue([](Corvane_Admob& self) {
            engine::Debug::Log("Closed app open ad");
            // The used advert is dropped before LoadAd, so if the new request fails IsAdAvailable
            // answers false. Clearing isShowingAd matters as much: while it is true,
            // ShowAdIfAvailable refuses every call.
            self.ad.reset();
            self.isShowingAd = false;
            self.LoadAd();
        });
    };
    appOpen->OnAdFullScreenContentFailed += [link](const adsdk::AdError&) {
        link->Queue([](Corvane_Admob& self) {
            self.ad.reset();
            self.LoadAd();
        });
    };
}

}  // namespace Corvane_Mediation
