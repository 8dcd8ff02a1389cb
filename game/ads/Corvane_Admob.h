#pragma once
// The ads facade's implementation on the one ads object: start-up and remote
// configuration, the interstitial / rewarded-video / rewarded-interstitial
// waterfalls with the second network as fallback, banners, and an app-open
// advert of its own.
//
// Threads: the SDKs call back on their own threads. There a handler only writes
// gated log lines and analytics events (both thread-safe) and queues the rest
// through AdmobLink onto the main thread, where every field and shared static
// of this class is read and written.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "game/ads/AdmobLink.h"
#include "game/ads/CV_AdsCall.h"
#include "game/ads/VireoHook.h"
#include "game/ads/admobADIDs.h"
#include "platform/adsdk/AppOpenAd.h"
#include "platform/adsdk/BannerView.h"
#include "platform/adsdk/InterstitialAd.h"
#include "platform/adsdk/RewardedAd.h"
#include "platform/adsdk/RewardedInterstitialAd.h"
#include "platform/adsdk/SecondNetworkListeners.h"
#include "platform/analytics/RemoteConfig.h"

namespace adsdk {
class AdsSdk;
struct InitializationStatus;
}  // namespace adsdk
namespace secondnet {
class SecondNetwork;
}

namespace Corvane_Mediation {

// The identifiers of the simulated SDKs' test set, as one record.
admobADIDs SdkTestIdentifiers();

class Corvane_Admob : public CV_AdsCall,
                      public secondnet::InitializationListener,
                      public secondnet::LoadListener,
                      public secondnet::ShowListener {
    PATROL_OBJECT(Corvane_Admob, CV_AdsCall);

    using InterstitialVireo = std::function<void()>;
    using RewardVideoVireo = std::function<void()>;

    Corvane_Admob() { disbaleLogMode = true; }
    ~Corvane_Admob() override;

    // Both sets are settings; until an account exists the release set carries
    // the test identifiers too. No identifier is ever logged.
    admobADIDs AndroidAdmob_ID = SdkTestIdentifiers();
    admobADIDs TestAdmob_ID = SdkTestIdentifiers();
    admobADIDs ADMOB_ID;
    int banner1_Position = 0;  // banner anchor, 0 top
    int banner2_Position = 0;
    static inline bool isSmallBannerLoadedFirst = false;
    static inline bool isSmallBannerLoadedSecond = false;
    static inline bool isMediumBannerLoaded = false;

private:
    bool isAdmobInitialized = false;

public:
    std::shared_ptr<adsdk::BannerView> SmallBanner_L_Medium_Ecpm;
    std::shared_ptr<adsdk::BannerView> SmallBanner_R_Medium_Ecpm;
    // True: the gate is closed. Atomic: the SDK threads read it for every line.
    static inline std::atomic<bool> Logs{false};
    std::shared_ptr<adsdk::InterstitialAd> Interstitial_High_Ecpm;
    static inline VireoHook<InterstitialVireo> Int_Vireo;
    static inline bool Interstitial_HighEcpm = true;
    static inline bool VireoAds = false;
    static inline RewardUserDelegate NotifyReward;
    std::shared_ptr<adsdk::RewardedAd> rewardBasedVideo;
    static inline VireoHook<RewardVideoVireo> RewardVideo_Vireo;
    static inline bool RewardVideo_High_Ecpm = true;
    static inline bool VireoRewarded = false;
    std::shared_ptr<adsdk::BannerView> MediumBannerMediumEcpm;
    std::shared_ptr<adsdk::RewardedInterstitialAd> rewardedInterstitialAd;
    bool rewardedInterstitialHighECPMLoaded = false;

private:
    std::shared_ptr<adsdk::AppOpenAd> ad;
    bool isShowingAd = false;
    double loadTime = 0;  // engine clock seconds (the clock the SDK stamps adverts with)

public:
    int SysRam = 3072;
    int TargetRam = 1536;
    std::string ADSSwitch;
    std::string Adfor90SecKey = "Adfor90Sec";
    bool ServerAds = true;
    static inline bool Adfor90Sec = false;
    static inline bool isRemoteConfigInitialized = false;

    // An app-open advert stays usable this long after it loaded.
    static constexpr double kAppOpenLifetimeSeconds = 4 * 3600.0;

    // --- Lifecycle and start-up ---------------------------------------------
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void InitAdmob();
    void MediationAdapterConsent(std::string AdapterClassname);
    void InitializeAds();
    void InitializeRemoteConfig();
    void FetchDataAsync();
    void FetchComplete(analytics::TaskState fetchTask);
    void DisplayData();
    void AdPanel90Sec();
    void ShowBanner();

    // --- Shared rules ----------------------------------------------------------
    bool MemoryGate() const { return SysRam > TargetRam; }
    static bool NetworkAvailable();
    bool initialized() const { return isAdmobInitialized; }

    // --- Facade ------------------------------------------------------------------
    bool checkSmallFirstBannerAD() override;
    void loadBanner1() override;
    void showBanner1() override;
    void hideBanner1() override;
    bool checkSmallSecondBannedAD() override;
    void loadBanner2() override;
    void showBanner2() override;
    void hideBanner2() override;
    bool checkInterstitialAD() override;
    void showInterstitialAD() override;
    void loadInterstitialAD() override;
    bool checkRewardAD() override;
    void loadRewardVideoAD() override;
    void showRewardVideo(RewardUserDelegate _delegate) override;
    bool checkRewardIntAD() override;
    void loadRewardInt() override;
    void showRewardInt(RewardUserDelegate _delegate) override;
    bool checkBigBannerAD() override;
    void loadBigBannerAD() override;
    void showBigBannerAD(int pos) override;
    void hideBigBanner() override;
    void showAppOpenAD() override;
    void userEarnedRewardCallback(const adsdk::Reward& reward);

    // --- App-open ------------------------------------------------------------------
    void LoadAd();
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();
    void RegisterEventHandlers(const std::shared_ptr<adsdk::AppOpenAd>& appOpen);

    // --- Second network listeners (called on the network's thread) -----------
    void OnInitializationComplete() override;
    void OnInitializationFailed(secondnet::InitializationError error, const std::string& message) override;
    void OnAdLoaded(const std::string& placementId) override;
    void OnAdFailedToLoad(const std::string& placementId, secondnet::LoadError error,
                          const std::string& message) override;
    void OnShowFailure(const std::string& placementId, secondnet::ShowError error, const std::string& message) override;
    void OnShowStart(const std::string& placementId) override;
    void OnShowClick(const std::string& placementId) override;
    void OnShowComplete(const std::string& placementId, secondnet::ShowCompletionState state) override;

    // Every shared static back to its value at program start (a new run).
    static void ResetSharedState();

private:
    adsdk::AdsSdk& Sdk();
    secondnet::SecondNetwork& Second();
    const std::shared_ptr<AdmobLink>& Link();
    void OnAdmobInitialized(const adsdk::InitializationStatus& status);
    static void GrantReward();

    // Queued halves of the handlers, on the main thread.
    void HoldInterstitial(std::shared_ptr<adsdk::InterstitialAd> loaded);
    void SubscribeInterstitial(adsdk::InterstitialAd& interstitial);
    void HoldRewarded(std::shared_ptr<adsdk::RewardedAd> loaded);
    void SubscribeRewarded(adsdk::RewardedAd& rewarded);
    void HoldRewardedInterstitial(std::shared_ptr<adsdk::RewardedInterstitialAd> loaded);
    void SubscribeRewardedInterstitial(adsdk::RewardedInterstitialAd& rewarded);
    void SecondLoaded(const std::string& placementId);
    void SecondLoadFailed(const std::string& placementId);
    void SecondShowFailed(const std::string& placementId);
    void SecondShowCompleted(const std::string& placementId, secondnet::ShowCompletionState state);
    static void MarkFullScreenShowing();

    std::shared_ptr<AdmobLink> link_;
};

}  // namespace Corvane_Mediation
