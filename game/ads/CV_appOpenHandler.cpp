/*
 * Keeps at most one app-open advert in hand and shows it when the game resumes. Start requests an
 * advert, Hold stores the result with an expiry time and subscribes to its events, and closing the
 * advert or failing to show it requests the next. SDK callbacks never touch the handler directly:
 * they go through Lifeline, which passes the work to the main thread and drops it once the handler
 * is destroyed. Awake must run before the first load, because it creates that Lifeline.
 */
#include "game/ads/CV_appOpenHandler.h"

#include <atomic>

#include "engine/core/Log.h"
#include "game/ads/Corvane_Admob.h"
#include "game/ads/PreferenceManager.h"
#include "platform/adsdk/AdsPlatform.h"

PATROL_REFLECT(CV_appOpenHandler) {
    type.field("_adUnitId", &CV_appOpenHandler::_adUnitId);
    type.field("handler", &CV_appOpenHandler::handler);
    type.staticField("Instance", &CV_appOpenHandler::Instance);
    type.staticField("AdShowing", &CV_appOpenHandler::AdShowing);
    type.readonly("IsAdAvailable", &CV_appOpenHandler::IsAdAvailable);
    type.method("LoadAppOpenAd", &CV_appOpenHandler::LoadAppOpenAd);
    type.method("ShowAppOpenAd", &CV_appOpenHandler::ShowAppOpenAd);
}

// Shared between the handler and its SDK callbacks, so it can outlive the handler. Each queued
// step holds a shared pointer to it, which keeps the alive flag readable even when the step runs
// after OnDestroy.
struct CV_appOpenHandler::Lifeline : std::enable_shared_from_this<Lifeline> {
    explicit Lifeline(CV_appOpenHandler& owner, adsdk::AdsSdk& sdk) : owner(&owner), sdk(sdk) {}
    // Runs `step` on the main thread if the handler still lives.
    template <class Step>
    void Queue(Step step) {
        // An early exit that reads only the atomic flag, since this may run on an SDK thread where
        // owner must not be used.
        if (!alive.load()) return;
        sdk.RunOnMainThread([self = shared_from_this(), step = std::move(step)]() mutable {
            // Checked again because the handler may be destroyed between queuing the step and
            // running it.
            if (CV_appOpenHandler* o = self->owner.get(); o && self->alive.load()) step(*o);
        });
    }

    engine::Ref<CV_appOpenHandler> owner;  // main thread only
    adsdk::AdsSdk& sdk;
    std::atomic<bool> alive{true};
};

CV_appOpenHandler::CV_appOpenHandler() : _adUnitId(adsdk::AdIds{}.appOpen) {}

CV_appOpenHandler::~CV_appOpenHandler() = default;

double CV_appOpenHandler::Now() const {
    return world().time().realtimeSinceStartup;
}

void CV_appOpenHandler::Awake() {
    Instance = this;
    lifeline_ = std::make_shared<Lifeline>(*this, adsdk::AdsPlatform::Of(world()).sdk());
}

void CV_appOpenHandler::Start() {
    LoadAppOpenAd();
}

void CV_appOpenHandler::OnDestroy() {
    // Cleared before the advert is destroyed, so an event raised by that destruction queues no new
    // load.
    if (lifeline_) lifeline_->alive.store(false);
    if (appOpenAd) appOpenAd->Destroy();
}

// Uses the wired facade when it is a Corvane_Admob and otherwise searches the scene for one. With
// neither found the gate fails, so nothing is loaded or shown.
bool CV_appOpenHandler::MemoryGatePasses() const {
    const auto* admob = dynamic_cast<const Corvane_Mediation::Corvane_Admob*>(handler.get());
    if (!admob) admob = engine::FindObjectOfType<Corvane_Mediation::Corvane_Admob>();
    return admob && admob->MemoryGate();
}

void CV_appOpenHandler::LoadAppOpenAd() {
    if (!MemoryGatePasses() || !Corvane_Mediation::PreferenceManager::GetAdsStatus()) return;
    // The held advert is given up before the new request goes out, so none is available until the
    // result arrives.
    if (appOpenAd) {
        appOpenAd->Destroy();
        appOpenAd.reset();
    }
    engine::Debug::Log("Loading the app open ad.");
    adsdk::AppOpenAd::Load(
        adsdk::AdsPlatform::Of(world()).sdk(), _adUnitId, adsdk::ScreenOrientation::Landscape, {},
        [line = lifeline_](std::shared_ptr<adsdk::AppOpenAd> ad, std::optional<adsdk::AdError> error) {
            if (!ad || error) {
                engine::Debug::LogError("app open ad failed to load an ad with error : " +
                                        (error ? error->ToString() : std::string()));
                // Nothing is queued on failure: appOpenAd stays empty and no retry is scheduled
                // here.
                return;
            }
            engine::Debug::Log("App open ad loaded with response : " + ad->GetResponseInfo().ToString());
            line->Queue([ad](CV_appOpenHandler& self) { self.Hold(ad); });
        });
}

// Main thread only. If two requests overlap, both results arrive here and the later one wins. The
// expiry counts from this moment: an advert held at second 100 expires at 100 + 14400 = 14500, and
// at exactly 14500 it is already unavailable.
void CV_appOpenHandler::Hold(std::shared_ptr<adsdk::AppOpenAd> ad) {
    if (appOpenAd) appOpenAd->Destroy();  // a later request's advert replaces it
    _expireTime = Now() + kLifetimeSeconds;
    appOpenAd = std::move(ad);
    RegisterEventHandlers(appOpenAd);
}

bool CV_appOpenHandler::IsAdAvailable() const {
    return appOpenAd && appOpenAd->CanShowAd() && Now() < _expireTime;
}

void CV_appOpenHandler::ShowAppOpenAd() {
    if (!MemoryGatePasses() || !Corvane_Mediation::PreferenceManager::GetAdsStatus()) return;
    if (!appOpenAd || !appOpenAd->CanShowAd()) {
        engine::Debug::LogError("App open ad is not ready yet.");
        return;
    }
    // Both small banners are hidden before the advert opens; the closed event brings them back.
    if (handler) {
        handler->hideBanner1();
        handler->hideBanner2();
    }
    engine::Debug::Log("Showing app open ad.");
    appOpenAd->Show();
}

void CV_appOpenHandler::OnApplicationPause(bool pause) {
    if (pause) return;
    // Read and cleared on every resume, even when no advert is ready, so one mediation advert
    // suppresses just one resume.
    const bool afterMediationAdvert = AdShowing;
    AdShowing = false;
    if (!afterMediationAdvert && IsAdAvailable()) ShowAppOpenAd();
}

void CV_appOpenHandler::RegisterEventHandlers(const std::shared_ptr<adsdk::AppOpenAd>& ad) {
    ad->OnAdPaid += [](const adsdk::AdValue& value) {
        engine::Debug::Log("App open ad paid " + std::to_string(value.valueMicros) + " " + value.currencyCode + ".");
    };
    ad->OnAdImpressionRecorded += [] { engine::Debug::Log("App open ad recorded an impression."); };
    ad->OnAdClicked += [] { engine::Debug::Log("App open ad was clicked."); };
    ad->OnAdFullScreenContentOpened += [] { engine::Debug::Log("App open ad full screen content opened."); };
    // Captures the Lifeline rather than this, because the event may fire on an SDK thread or after
    // the handler is gone. The next advert is requested here because the one just shown is used
    // up.
    ad->OnAdFullScreenContentClosed += [line = lifeline_] {
        line->Queue([](CV_appOpenHandler& self) {
            self.LoadAppOpenAd();
            if (self.handler) {
                self.handler->showBanner1();
                self.handler->showBanner2();
            }
            engine::Debug::Log("App open ad full screen content closed.");
        });
    };
    ad->OnAdFullScreenContentFailed += [line = lifeline_](const adsdk::AdError& error) {
        engine::Debug::LogError("App open ad failed to open full screen content with error : " + error.ToString());
        line->Queue([](CV_appOpenHandler& self) { self.LoadAppOpenAd(); });
    };
}
