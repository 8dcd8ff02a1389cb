#pragma once
// Shows an app-open advert of its own when the game returns to the foreground,
// unless the pause came from one of the mediation's full-screen adverts, and
// hides the small banners while it is on screen. Requests its first advert
// when it starts (nothing else would). Load results and advert events are
// handled on the main thread.

#include <memory>
#include <string>

#include "game/ads/CV_AdsCall.h"
#include "platform/adsdk/AppOpenAd.h"

namespace Corvane_Mediation {
class CV_AdsCall;
}

class CV_appOpenHandler : public engine::Behaviour {
    PATROL_OBJECT(CV_appOpenHandler, engine::Behaviour);

    CV_appOpenHandler();
    ~CV_appOpenHandler() override;

    std::string _adUnitId;
    engine::Ref<Corvane_Mediation::CV_AdsCall> handler;
    static inline engine::Ref<CV_appOpenHandler> Instance;
    // Set just before a full-screen advert of the mediation shows; the next resume consumes it.
    static inline bool AdShowing = false;

    static constexpr double kLifetimeSeconds = 4 * 3600.0;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool pause) override;
    void LoadAppOpenAd();
    bool IsAdAvailable() const;
    void ShowAppOpenAd();
    void RegisterEventHandlers(const std::shared_ptr<adsdk::AppOpenAd>& ad);

private:
    void Hold(std::shared_ptr<adsdk::AppOpenAd> ad);
    double Now() const;
    // The ads object's device-memory gate: below it the run has no advertising.
    bool MemoryGatePasses() const;

    std::shared_ptr<adsdk::AppOpenAd> appOpenAd;
    double _expireTime = 0;  // engine clock seconds
    // Handlers on the SDK thread hold this, not the object; cut when it goes.
    struct Lifeline;
    std::shared_ptr<Lifeline> lifeline_;
};
