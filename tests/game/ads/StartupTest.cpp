/*
 * Runs the mediation's start-up under different device, adapter, remote and file conditions and
 * checks which formats come alive. The table-driven tests build a new MediationRig per case, since
 * memory size, data files and inspector-like fields have to be in place before start-up reads
 * them. Results are read from the analytics events, the banners on the platform, the log and the
 * fields of the ads object. Taking events empties the list, so each count covers only what
 * happened since the previous take.
 */
#include <gtest/gtest.h>

#include "MediationFixture.h"

namespace ads_test {
namespace {

class StartupTest : public MediationTest {};

TEST(StartupRuns, MemoryGateIsStrictlyAboveTheThreshold) {
    struct Case {
        int megabytes;
        bool advertising;
    };
    // The two sizes sit on either side of the limit: 1536 MB is refused and 1537 MB is accepted,
    // so a change from above to at least would fail the first case.
    for (const Case c : {Case{1536, false}, Case{1537, true}}) {
        SCOPED_TRACE(c.megabytes);
        MediationRig rig;
        // The size must be set before Started, which is when the gate reads it into SysRam.
        engine::Device::Of(rig.tw.world()).SetSystemMemorySize(c.megabytes);
        rig.Started();
        const Names events = rig.TakeEvents();
        EXPECT_EQ(MediationRig::Count(events, "CV_AdmobInitializing") > 0, c.advertising);
        EXPECT_EQ(rig.platform->Banners().empty(), !c.advertising);
        EXPECT_EQ(rig.tw.LogContains("load"), c.advertising) << "the app-open request";
        EXPECT_EQ(rig.admob->SysRam, c.megabytes);
        // An explicit request is held back by the same gate, so low memory blocks later loads and
        // not just the automatic ones at start-up.
        rig.admob->loadInterstitialAD();
        rig.Settle();
        EXPECT_EQ(MediationRig::Count(rig.TakeEvents(), "CV_Admob_iAd_LoadRequest_H_Ecpm"), c.advertising ? 1u : 0u);
    }
}

TEST(StartupRuns, WakeKeepsTheObjectAndChoosesTheIdentifierSet) {
    for (bool testing : {true, false}) {
        SCOPED_TRACE(testing ? "testing" : "release");
        MediationRig rig;
        engine::GameObject* go = nullptr;
        // The fields are set inside the Construct callback that also builds the object, so
        // start-up already finds the chosen mode and the marked banner identifier.
        rig.tw->Construct([&] {
            go = &Corvane_Mediation::BuildAdsObject(rig.tw.world());
            auto& ads = *go->GetComponent<Corvane_Admob>();
            ads.testingMode = testing;
            ads.TestAdmob_ID.banner1 = "test/banner-of-the-test-set";
        });
        rig.admob = go->GetComponent<Corvane_Admob>();
        rig.Settle();
        EXPECT_EQ(go->scene().handle, engine::World::kKeptScene);
        EXPECT_EQ(rig.platform->secondNetwork().testMode(), testing);
        const auto banners = rig.platform->Banners();
        ASSERT_FALSE(banners.empty());
        // The marked identifier exists only in the test set, so finding it on the first banner
        // shows which set was used.
        EXPECT_EQ(banners.front().adUnitId == "test/banner-of-the-test-set", testing);
        EXPECT_EQ(engine::Device::Of(rig.tw.world()).sleepTimeout(), engine::SleepTimeout::NeverSleep);
    }
}

TEST(StartupRuns, OnlyAReadyMatchingAdapterStartsTheFormats) {
    struct Case {
        const char* adapters;
        bool initialised;
        bool ready;
    };
    // Ready and matching are separate conditions. The last adapter is ready but has another class
    // name, so its events are still sent while no format is started.
    const Case cases[] = {
        {R"([{"class": "adsdk.ExampleClass", "ready": true}])", true, true},
        {R"([{"class": "google.MobileAds", "ready": true}])", true, true},
        {R"([{"class": "adsdk.ExampleClass", "ready": false}])", false, false},
        {R"([{"class": "other.Adapter", "ready": true}])", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.adapters);
        DataDir dir;
        dir.Write("ads.json", std::string(R"({"initialization": {"adapters": )") + c.adapters + "}}");
        MediationRig rig({dir.path(), adsdk::Delivery::Pumped});
        rig.Started();
        const Names events = rig.TakeEvents();
        EXPECT_EQ(rig.admob->initialized(), c.initialised);
        // A ready adapter is reported twice because the SDK starts twice, yet the load requests
        // below are counted once: the second start must not load the formats again.
        EXPECT_EQ(MediationRig::Count(events, "CV_AdmobInitialized"), c.ready ? 2u : 0u)
            << "per ready adapter, once per start-up";
        EXPECT_EQ(MediationRig::Count(events, "CV_Admob_rAd_LoadRequest_H_Ecpm"), c.initialised ? 1u : 0u);
        EXPECT_EQ(MediationRig::Count(events, "CV_Admob_riAd_LoadRequest_H_Ecpm"), c.initialised ? 1u : 0u);
        EXPECT_EQ(rig.platform->Banners().size(), c.initialised ? 3u : 0u);
    }
}

TEST(StartupRuns, RemoteSwitchesAreReadOnceAndTheSdkStartsAgainWhateverTheFetch) {
    struct Case {
        const char* serverFile;  // null: no server
        bool adfor90Sec;
        const char* line;
    };
    // The cases are no server, a file with the switch, a file without it and a file that cannot be
    // parsed. In each one the SDK must start twice, so a failed fetch does not hold up the second
    // start.
    const Case cases[] = {
        {nullptr, false, "Fetch failed for unknown reason"},
        {R"({"Adfor90Sec": true, "AdsOn": false})", true, "Current Data:"},
        {R"({"Adfor90Sec": false})", false, "Current Data:"},
        {"{ not json", false, "remote_config.json"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverFile ? c.serverFile : "no server");
        DataDir dir;
        if (c.serverFile) dir.Write("remote_config.json", c.serverFile);
        auto options = MediationRig::PumpedAnalytics();
        options.dataDirectory = dir.path();
        MediationRig rig({{}, adsdk::Delivery::Pumped}, options);
        rig.Build();
        // Names the remote key that feeds ServerAds. It is set before Settle lets the fetch
        // finish, because the value is looked up under this name afterwards.
        rig.admob->ADSSwitch = "AdsOn";
        rig.Settle(2);
        EXPECT_EQ(MediationRig::Count(rig.TakeEvents(), "CV_AdmobInitializing"), 2u);
        EXPECT_TRUE(Corvane_Admob::isRemoteConfigInitialized);
        EXPECT_EQ(Corvane_Admob::Adfor90Sec, c.adfor90Sec);
        EXPECT_EQ(rig.LinesWith(c.line), 1u);
        // Tells parsable files from the broken one by their first two characters. The second file
        // has no AdsOn key, and ServerAds is still expected to be false, so a key missing from
        // fetched data reads as false rather than keeping the default.
        if (c.serverFile && *c.serverFile == '{' && c.serverFile[1] == '"')
            EXPECT_FALSE(rig.admob->ServerAds) << "the key named by ADSSwitch";
        else
            EXPECT_TRUE(rig.admob->ServerAds) << "defaults kept";
        rig.Settle();  // the game keeps running
    }
}

TEST(StartupRuns, BadAdsFileGetsOneLineAndTheDefaults) {
    DataDir dir;
    // A number stands where the fill setting is expected, which makes the file invalid although
    // its JSON is well formed.
    dir.Write("ads.json", R"({"networks": {"main": {"interstitial": {"fill": 7}}}})");
    MediationRig rig({dir.path(), adsdk::Delivery::Pumped});
    rig.Started();
    size_t lines = 0;
    // Only error lines naming the file are counted, so unrelated log output cannot change the
    // result.
    for (const auto& line : rig.tw.TakeLog())
        if (line.level == engine::LogLevel::Error && line.text.find("ads.json") != std::string::npos) ++lines;
    EXPECT_EQ(lines, 1u);
    EXPECT_TRUE(rig.admob->initialized()) << "defaults in force";
    rig.admob->loadInterstitialAD();
    rig.Settle();
    EXPECT_TRUE(rig.admob->checkInterstitialAD());
}

TEST_F(StartupTest, NetworkGateRefusesLoadsWithoutReachability) {
    Started();
    // The connection is lost after a normal start-up, so the refusal comes from a check made at
    // each load and not from a failed initialisation.
    engine::Device::Of(tw.world()).SetInternetReachability(engine::NetworkReachability::NotReachable);
    admob->loadInterstitialAD();
    Settle();
    EXPECT_EQ(MediationRig::Count(TakeEvents(), "CV_Admob_iAd_LoadRequest_H_Ecpm"), 0u);
    // A mobile data connection is enough for the gate, and the refused request has left nothing
    // behind that blocks this one.
    engine::Device::Of(tw.world()).SetInternetReachability(engine::NetworkReachability::ReachableViaCarrierDataNetwork);
    admob->loadInterstitialAD();
    Settle();
    EXPECT_EQ(MediationRig::Count(TakeEvents(), "CV_Admob_iAd_LoadRequest_H_Ecpm"), 1u);
}

}  // namespace
}  // namespace ads_test
