#pragma once
// A world with the simulated ad stack delivering only when frames run, the
// analytics services in memory, a device with enough memory and the ads object
// built as the first scene builds it. Every shared static of the mediation
// starts as at program start.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "game/ads/AdsObjectBuilder.h"
#include "game/ads/CV_appOpenHandler.h"
#include "game/ads/Corvane_Admob.h"
#include "platform/adsdk/AdsPlatform.h"
#include "platform/analytics/AnalyticsServices.h"
#include "support/TempDir.h"
#include "support/TestWorld.h"

namespace ads_test {

using Corvane_Mediation::AdsLoadingStatus;
using Corvane_Mediation::Corvane_Admob;
using Names = std::vector<std::string>;

inline void ResetMediationStatics() {
    Corvane_Admob::ResetSharedState();
    CV_appOpenHandler::AdShowing = false;
    CV_appOpenHandler::Instance = nullptr;
}

using DataDir = testing_support::TempDir;

class MediationRig {
public:
    explicit MediationRig(adsdk::AdsOptions ads = {{}, adsdk::Delivery::Pumped},
                          analytics::AnalyticsOptions stats = PumpedAnalytics()) {
        ResetMediationStatics();
        platform = &adsdk::AdsPlatform::Install(tw.world(), std::move(ads));
        services = &analytics::AnalyticsServices::Install(tw.world(), std::move(stats));
        services->playerStats().Initialize();
        engine::Device::Of(tw.world()).SetSystemMemorySize(4096);
    }
    virtual ~MediationRig() { ResetMediationStatics(); }
    MediationRig(const MediationRig&) = delete;
    MediationRig& operator=(const MediationRig&) = delete;

    static analytics::AnalyticsOptions PumpedAnalytics() {
        analytics::AnalyticsOptions options;
        options.delivery = adsdk::Delivery::Pumped;
        return options;
    }

    // Builds the ads object with the gate open, unless a test wants it closed.
    Corvane_Admob& Build(bool logsOpen = true) {
        engine::GameObject* go = nullptr;
        tw->Construct([&] {
            go = &Corvane_Mediation::BuildAdsObject(tw.world());
            go->GetComponent<Corvane_Admob>()->disbaleLogMode = !logsOpen;
        });
        admob = go->GetComponent<Corvane_Admob>();
        appOpen = go->GetComponent<CV_appOpenHandler>();
        return *admob;
    }

    // Builds and runs the start-up until the first loads have answered.
    Corvane_Admob& Started(bool logsOpen = true) {
        Build(logsOpen);
        Settle();
        return *admob;
    }

    // Long enough for every configured latency (300 ms) and the queued steps.
    void Settle(double seconds = 1.0) { tw.StepSeconds(seconds); }

    void Configure(adsdk::Network network, adsdk::AdFormat format, adsdk::BehaviourChange change) {
        ASSERT_EQ(platform->Configure(network, format, change), "");
    }
    void Act(adsdk::PlayerAction action) {
        ASSERT_EQ(platform->ActOnFullScreen(action), "");
        Settle(0.1);
    }

    // Analytics client event names since the last call.
    Names TakeEvents() {
        Names names;
        for (const auto& line : services->TakeEvents()) {
            if (line.value("sdk", "") == "analytics")
                names.push_back(line.value("name", ""));
            else if (line.value("sdk", "") == "ad")
                stats.push_back(line);
        }
        return names;
    }
    // Names containing `part`, in order.
    static Names Only(const Names& names, const std::string& part) {
        Names out;
        std::copy_if(names.begin(), names.end(), std::back_inserter(out),
                     [&](const std::string& n) { return n.find(part) != std::string::npos; });
        return out;
    }
    // Log lines containing `part`.
    size_t LinesWith(const std::string& part) const {
        const Names lines = tw.LogTexts();
        return static_cast<size_t>(std::count_if(
            lines.begin(), lines.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
    }
    static size_t Count(const Names& names, const std::string& name) {
        return static_cast<size_t>(std::count(names.begin(), names.end(), name));
    }

    mutable testing_support::TestWorld tw;
    adsdk::AdsPlatform* platform = nullptr;
    analytics::AnalyticsServices* services = nullptr;
    Corvane_Admob* admob = nullptr;
    CV_appOpenHandler* appOpen = nullptr;
    std::vector<analytics::EventJson> stats;  // second analytics SDK ad events seen by TakeEvents
};

class MediationTest : public ::testing::Test, public MediationRig {};

}  // namespace ads_test
