/*
 * Brings up both ad networks and the remote configuration for the ads object, and releases the
 * adverts it holds when the object goes. Awake chooses the identifiers, reads the device memory
 * and creates the link; Start then makes the start-up calls if the memory gate allows. Lambdas
 * given to the SDKs hold the link and queue their work onto the main thread. A ready adapter leads
 * to MediationAdapterConsent, which starts the first loads, while the configuration passes from
 * defaults through fetch and activation to DisplayData, which initialises the ads SDK again.
 */
#include "game/ads/Corvane_Admob.h"

#include "engine/device/Application.h"
#include "game/ads/Corvane_Logger.h"
#include "game/ads/Corvane_Logging.h"
#include "game/ads/LogTexts.h"
#include "game/ads/PreferenceManager.h"
#include "game/ads/admobADIDsValue.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/analytics/AnalyticsServices.h"

namespace Corvane_Mediation {

PATROL_REFLECT(Corvane_Admob) {
    type.field("AndroidAdmob_ID", &Corvane_Admob::AndroidAdmob_ID);
    type.field("TestAdmob_ID", &Corvane_Admob::TestAdmob_ID);
    type.field("ADMOB_ID", &Corvane_Admob::ADMOB_ID);
    type.field("banner1_Position", &Corvane_Admob::banner1_Position);
    type.field("banner2_Position", &Corvane_Admob::banner2_Position);
    type.staticField("isSmallBannerLoadedFirst", &Corvane_Admob::isSmallBannerLoadedFirst);
    type.staticField("isSmallBannerLoadedSecond", &Corvane_Admob::isSmallBannerLoadedSecond);
    type.staticField("isMediumBannerLoaded", &Corvane_Admob::isMediumBannerLoaded);
    type.readonly("isAdmobInitialized", &Corvane_Admob::initialized);
    // Logs is atomic, so it is exposed through a getter and setter that load and store it instead
    // of as a plain field.
    type.staticProperty(
        "Logs", [] { return Corvane_Admob::Logs.load(); }, [](bool v) { Corvane_Admob::Logs.store(v); });
    type.staticField("Interstitial_HighEcpm", &Corvane_Admob::Interstitial_HighEcpm);
    type.staticField("VireoAds", &Corvane_Admob::VireoAds);
    // The hook itself is not exposed, only how many callbacks it holds.
    type.staticReadonly("Int_Vireo", [] { return static_cast<int>(Corvane_Admob::Int_Vireo.size()); });
    type.staticField("RewardVideo_High_Ecpm", &Corvane_Admob::RewardVideo_High_Ecpm);
    type.staticField("VireoRewarded", &Corvane_Admob::VireoRewarded);
    type.staticReadonly("RewardVideo_Vireo", [] { return static_cast<int>(Corvane_Admob::RewardVideo_Vireo.size()); });
    type.field("rewardedInterstitialHighECPMLoaded", &Corvane_Admob::rewardedInterstitialHighECPMLoaded);
    type.field("SysRam", &Corvane_Admob::SysRam);
    type.field("TargetRam", &Corvane_Admob::TargetRam);
    type.field("ADSSwitch", &Corvane_Admob::ADSSwitch);
    type.field("Adfor90SecKey", &Corvane_Admob::Adfor90SecKey);
    type.field("ServerAds", &Corvane_Admob::ServerAds);
    type.staticField("Adfor90Sec", &Corvane_Admob::Adfor90Sec);
    type.staticField("isRemoteConfigInitialized", &Corvane_Admob::isRemoteConfigInitialized);
    type.readonly("IsAdAvailable", &Corvane_Admob::IsAdAvailable);
    type.method("InitAdmob", &Corvane_Admob::InitAdmob);
    type.method("MediationAdapterConsent", &Corvane_Admob::MediationAdapterConsent);
    type.method("InitializeAds", &Corvane_Admob::InitializeAds);
    type.method("InitializeRemoteConfig", &Corvane_Admob::InitializeRemoteConfig);
    type.method("FetchDataAsync", &Corvane_Admob::FetchDataAsync);
    type.method("DisplayData", &Corvane_Admob::DisplayData);
    type.method("AdPanel90Sec", &Corvane_Admob::AdPanel90Sec);
    type.method("ShowBanner", &Corvane_Admob::ShowBanner);
    type.method("LoadAd", &Corvane_Admob::LoadAd);
    type.method("ShowAdIfAvailable", &Corvane_Admob::ShowAdIfAvailable);
}

// The test set has a single banner identifier, so both small banners and the big one share it.
admobADIDs SdkTestIdentifiers() {
    const adsdk::AdIds test;
    admobADIDs ids;
    ids.admobAppID = test.appId;
    ids.banner1 = test.banner;
    ids.banner2 = test.banner;
    ids.interstitialID = test.interstitial;
    ids.rewardedVideo = test.rewarded;
    ids.bigBannerID = test.banner;
    ids.rewardInterstitial = test.rewardedInterstitial;
    ids.appOpenID = test.appOpen;
    ids.VireoId = test.secondGameId;
    ids.Vireo_Interstitial_ID = test.secondInterstitial;
    ids.Vireo_RewardedVideo = test.secondRewarded;
    return ids;
}

Corvane_Admob::~Corvane_Admob() = default;

// The statics outlive the ads object, so a second run in the same process would otherwise inherit
// load states, callbacks and flags from the first. The values must match the initialisers in the
// class: the two ECPM flags go back to true, the other flags to false. A new shared static needs a
// line here as well.
void Corvane_Admob::ResetSharedState() {
    rewardADs_Status = rewardInterstitial_Status = interstitial_Status = AdsLoadingStatus::NotLoaded;
    smallBanner_Status = small2ndBanner_Status = bigBanner_Status = AdsLoadingStatus::NotLoaded;
    isSmallBannerLoadedFirst = isSmallBannerLoadedSecond = isMediumBannerLoaded = false;
    Logs.store(false);
    Int_Vireo.Clear();
    RewardVideo_Vireo.Clear();
    Interstitial_HighEcpm = RewardVideo_High_Ecpm = true;
    VireoAds = VireoRewarded = false;
    NotifyReward = nullptr;
    Adfor90Sec = false;
    isRemoteConfigInitialized = false;
}

adsdk::AdsSdk& Corvane_Admob::Sdk() {
    return adsdk::AdsPlatform::Of(world()).sdk();
}

secondnet::SecondNetwork& Corvane_Admob::Second() {
    return adsdk::AdsPlatform::Of(world()).secondNetwork();
}

// Created on first use and shared by every callback afterwards, so a single Cut in OnDestroy
// reaches them all. Awake calls it first, which keeps the creation on the main thread.
const std::shared_ptr<AdmobLink>& Corvane_Admob::Link() {
    if (!link_) link_ = std::make_shared<AdmobLink>(*this, Sdk(), analytics::AnalyticsServices::Of(world()).client());
    return link_;
}

bool Corvane_Admob::NetworkAvailable() {
    // Read twice, once per kind of network, as the platform reports either.
    return engine::Application::internetReachability() == engine::NetworkReachability::ReachableViaCarrierDataNetwork ||
           engine::Application::internetReachability() == engine::NetworkReachability::ReachableViaLocalAreaNetwork;
}

void Corvane_Admob::Awake() {
    engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep);
    world().DontDestroyOnLoad(gameObject());
    // True closes the log gate, so the setting is copied without being inverted.
    Logs.store(disbaleLogMode);
    // Must be settled before Start, because InitializeAds passes an identifier from ADMOB_ID to
    // the second network.
    ADMOB_ID = testingMode ? TestAdmob_ID : AndroidAdmob_ID;
    // Replaces the default of 3072, which would pass the gate on any device while TargetRam is
    // 1536.
    SysRam = engine::SystemInfo::systemMemorySize();
    Link();
}

void Corvane_Admob::Start() {
    // The comparison is strict: with a target of 1536, a device reporting 1536 starts nothing and
    // one reporting 1537 starts everything. The test agrees with MemoryGate, which the app-open
    // handler also consults.
    if (TargetRam < SysRam) {
        InitAdmob();
        InitializeAds();
        InitializeRemoteConfig();
        LoadAd();
    }
}

void Corvane_Admob::OnDestroy() {
    // Cut comes first, so that callbacks caused by the teardown below no longer have an object to
    // work on.
    if (link_) link_->Cut();
    // Stops the SDK threads' deliveries to this object before it goes.
    if (auto* platform = world().GetSystem<adsdk::AdsPlatform>())
        platform->secondNetwork().RemoveListener(static_cast<secondnet::LoadListener*>(this));
    // The held adverts have different types, so each is cast to the common base to share one loop.
    // Slots that never received an advert are null and are skipped.
    for (auto* held :
         {static_cast<adsdk::FullScreenAd*>(Interstitial_High_Ecpm.get()),
          static_cast<adsdk::FullScreenAd*>(rewardBasedVideo.get()),
          static_cast<adsdk::FullScreenAd*>(rewardedInterstitialAd.get()), static_cast<adsdk::FullScreenAd*>(ad.get())})
        if (held) held->Destroy();
    for (auto* view : {SmallBanner_L_Medium_Ecpm.get(), SmallBanner_R_Medium_Ecpm.get(), MediumBannerMediumEcpm.get()})
        if (view) view->Destroy();
}

// --- Ads SDK start ---------------------------------------------------------------

void Corvane_Admob::InitAdmob() {
    // Called from Start and again when the configuration fetch ends, whether it succeeded, failed
    // or is still pending, so what follows from it must tolerate being repeated.
    Corvane_Logger::CV_LogSender(Corvane_AdmobEvents::CV_Initializing);
    Sdk().Initialize([link = Link()](const adsdk::InitializationStatus& status) {
        for (const auto& [className, adapter] : status.adapters) {
            // Each ready adapter is handled on its own; one that is not ready is passed over
            // without holding up the rest.
            if (adapter.initializationState != adsdk::AdapterState::Ready) continue;
            link->LogSender(Corvane_AdmobEvents::CV_Initialized);
            // The class name is copied into the queued step because status is only a reference and
            // may be gone by the time the main thread runs it.
            link->Queue([name = className](Corvane_Admob& self) { self.MediationAdapterConsent(name); });
        }
    });
}

// Adapters are recognised by a piece of their class name, and a name with neither piece starts no
// loads. The initialised flag is set before the loads, so it already reads true while they run.
// Interstitials are not requested here.
void Corvane_Admob::MediationAdapterConsent(std::string AdapterClassname) {
    const auto loadAll = [this] {
        isAdmobInitialized = true;
        loadBanner1();
        loadBanner2();
        loadBigBannerAD();
        loadRewardInt();
        loadRewardVideoAD();
    };
    if (AdapterClassname.find("ExampleClass") != std::string::npos) loadAll();
    if (AdapterClassname.find("MobileAds") != std::string::npos) loadAll();
}

// --- Second network start ----------------------------------------------------------

void Corvane_Admob::InitializeAds() {
    // The network receives this object as a raw listener pointer and calls it on its own thread,
    // so the handlers below must leave main-thread fields alone.
    Second().Initialize(ADMOB_ID.VireoId, testingMode, this);
}

void Corvane_Admob::OnInitializationComplete() {
    // Uses link_ directly instead of Link(), since this runs on the network's thread and must not
    // create the link there; Awake has already made it.
    link_->LogEvent("vireo_advertisement_initialized_done");
}

void Corvane_Admob::OnInitializationFailed(secondnet::InitializationError error, const std::string& message) {
    engine::Debug::Log(std::string("vireo_advertisement_initialization_failed: ") + secondnet::ToString(error) + " - " +
                       message);
}

// --- Remote configuration ----------------------------------------------------------

void Corvane_Admob::InitializeRemoteConfig() {
    // No in-app defaults are supplied. The fetch starts from the completion callback, so it cannot
    // overtake this step.
    analytics::AnalyticsServices::Of(world()).remoteConfig().SetDefaultsAsync({}, [link = Link()] {
        link->Queue([](Corvane_Admob& self) {
            Corvane_Logging::Log("RemoteConfig configured and ready!");
            isRemoteConfigInitialized = true;
            self.FetchDataAsync();
        });
    });
}

void Corvane_Admob::FetchDataAsync() {
    Corvane_Logging::Log("Fetching data...");
    analytics::AnalyticsServices::Of(world()).remoteConfig().FetchAsync(0, [link = Link()](analytics::TaskState state) {
        link->Queue([state](Corvane_Admob& self) { self.FetchComplete(state); });
    });
}

// The task state only selects a log line. What happens next depends on lastFetchStatus, so a
// cancelled or faulted task still goes through the second switch.
void Corvane_Admob::FetchComplete(analytics::TaskState fetchTask) {
    switch (fetchTask) {
        case analytics::TaskState::Canceled:
            Corvane_Logging::Log("Fetch canceled.");
            break;
        case analytics::TaskState::Faulted:
            Corvane_Logging::Log("Fetch encountered an error.");
            break;
        case analytics::TaskState::Completed:
            Corvane_Logging::Log("Fetch completed successfully!");
            break;
    }
    analytics::RemoteConfig& config = analytics::AnalyticsServices::Of(world()).remoteConfig();
    const analytics::ConfigInfo info = config.Info();
    switch (info.lastFetchStatus) {
        case analytics::LastFetchStatus::Success:
            // Fetched values take effect only once activated, so DisplayData waits for this
            // callback. The result flag is ignored and the values are read either way. The fetch
            // time is copied because info is a local that is gone by then.
            config.ActivateAsync([link = Link(), fetchTime = info.fetchTimeMs](bool) {
                link->Queue([fetchTime](Corvane_Admob& self) {
                    Corvane_Logging::Log("Remote data loaded and ready (last fetch time " + DateTimeText(fetchTime) +
                                         ").");
                    self.DisplayData();
                });
            });
            break;
        case analytics::LastFetchStatus::Failure:
            // Without fresh values the ads SDK is still initialised, and ServerAds and Adfor90Sec
            // keep what they held before.
            InitAdmob();
            if (info.lastFetchFailureReason == analytics::FetchFailureReason::Throttled)
                Corvane_Logging::Log("Fetch throttled until " + DateTimeText(info.throttledEndTimeMs));
            else if (info.lastFetchFailureReason == analytics::FetchFailureReason::Error)
                Corvane_Logging::Log("Fetch failed for unknown reason");
            break;
        case analytics::LastFetchStatus::Pending:
            Corvane_Logging::Log("Latest Fetch call still pending.");
            InitAdmob();
            break;
    }
}

// Copies both switches out of the configuration before initialising the ads SDK again, so loads
// started by that initialisation run with the new values in place.
void Corvane_Admob::DisplayData() {
    Corvane_Logging::Log("Current Data:");
    const analytics::RemoteConfig& config = analytics::AnalyticsServices::Of(world()).remoteConfig();
    ServerAds = config.GetValue(ADSSwitch).BooleanValue();
    Adfor90Sec = config.GetValue(Adfor90SecKey).BooleanValue();
    InitAdmob();
}

void Corvane_Admob::AdPanel90Sec() {
    // The HUD is reached by name: it lives in the gameplay scene, not in this layer.
    const engine::TypeInfo* hud = engine::TypeRegistry::Find("UiManagerObject_CV");
    if (!hud) return;
    // The call goes by method name, so renaming ShowRewardedPanel in the HUD would not cause a
    // compile error here. When the type is registered but no live HUD exists, nothing happens.
    if (engine::Component* live = world().FindComponent(*hud, 0, false)) hud->Call(*live, "ShowRewardedPanel", {});
}

// Forwards to the first small banner only; the second and the big banner are not affected.
void Corvane_Admob::ShowBanner() {
    showBanner1();
}

}  // namespace Corvane_Mediation
